// Money saved on every change and shown with two decimals; the removal sweeps, which find an object's
// keys by substring, remove exactly one object's keys and refuse an empty identifier.
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "store_core/save/SaveGameData.h"
#include "tests/store_core/StoreFixture.h"

namespace storetest {
namespace {

using game::SaveGameData;
using plat::Vec3;
using Strings = std::vector<std::string>;

class MoneyTest : public StoreTest {};

TEST_F(MoneyTest, DeductingPastZeroSavesAndShowsANegativeBalance) {
  // The marker and the balance have to be stored before load_store(), because the scene reads them
  // as it starts; without the marker it would start as a first run.
  save().save("Tutorial", true);
  save().save("Balance", 10.0f);
  load_store();
  step();
  EXPECT_EQ(scene_.balance->text, "10.00$");

  // 10 - 22.5 = -12.5: the balance is not clamped at zero. The save is checked before any frame
  // runs, so the call itself must write it; the text is checked only after a step.
  SaveGameData::DeductBalance(22.5f);
  EXPECT_EQ(*SaveGameData::Balance, -12.5f);
  EXPECT_EQ(save().load<float>("Balance"), -12.5f);
  step();
  EXPECT_EQ(scene_.balance->text, "-12.50$");

  // Adding starts from the negative balance: -12.5 + 712.5 = 700.
  SaveGameData::AddBalance(712.5f);
  EXPECT_EQ(save().load<float>("Balance"), 700.0f);
  step();
  EXPECT_EQ(scene_.balance->text, "700.00$");

  // The balance survives the day's reload and is read back from the save.
  reload_store();
  step();
  EXPECT_EQ(*SaveGameData::Balance, 700.0f);
  EXPECT_EQ(scene_.balance->text, "700.00$");
}

TEST_F(MoneyTest, TheSaversWriteTheirKeysWithTheirTypes) {
  *SaveGameData::StoreLevel = 2;
  *SaveGameData::canColor = true;
  *SaveGameData::shopExpand = true;
  *SaveGameData::shopExpandLV2 = false;
  *SaveGameData::bigBoxData = Strings{"C"};
  *SaveGameData::prefabData = Strings{"B"};
  *SaveGameData::shelfData = Strings{"F"};
  SaveGameData::SaveStoreLevel();
  SaveGameData::SaveCanColor();
  SaveGameData::SaveExpand();
  SaveGameData::SaveExpandLV2();
  SaveGameData::SaveBigBoxList();
  SaveGameData::SavePrefabList();
  SaveGameData::SaveShelfList();
  EXPECT_EQ(save().load<int>("StoreLevel"), 2);
  EXPECT_EQ(save().load<bool>("CanColor"), true);
  EXPECT_EQ(save().load<bool>("ShopExpanded"), true);
  // load gives an optional, so a key that was never written would compare unequal to false. This
  // shows that false is stored too, not left out.
  EXPECT_EQ(save().load<bool>("ShopExpandedLV2"), false);
  EXPECT_EQ(save().load<Strings>("bigBoxData"), Strings{"C"});
  EXPECT_EQ(save().load<Strings>("prefabData"), Strings{"B"});
  EXPECT_EQ(save().load<Strings>("shelfData"), Strings{"F"});
}

// Two fixtures, two boxes and the store's own keys, as a day's play leaves them.
class SweepTest : public StoreTest {
 protected:
  // The identifiers of a pair differ only in their last digit, so a sweep that matched on less
  // than the whole identifier would take the neighbour's keys as well and fail the counts below.
  const std::string F1 = "0000000a-0000-4000-8000-000000000001";
  const std::string F2 = "0000000a-0000-4000-8000-000000000002";
  const std::string B1 = "0000000b-0000-4000-8000-000000000001";
  const std::string B2 = "0000000b-0000-4000-8000-000000000002";

  SweepTest() {
    save().save("Balance", 99.0f);
    save().save("StoreLevel", 2);
    for (const auto& f : {F1, F2}) {
      save().save(f + "myType", "Fridge");
      save().save(f + "pos", Vec3(1, 0, 2));
      save().save(f + "rot", plat::Quat(1, 0, 0, 0));
      // This key goes to the slot file, so each fixture has three keys in the default file and one
      // here.
      save().save(f + "Bar01_S01", "Cola", "shelfSlot.zqs");
    }
    for (const auto& b : {B1, B2}) {
      save().save(b + "pos", Vec3(0, 0, 1));
      save().save(b + "BoxSlot01", "Cola", "slotData.zqs");
      save().save(b + "BoxSlot02", "Cola", "slotData.zqs");
    }
    *SaveGameData::shelfData = Strings{F1, F2};
    *SaveGameData::prefabData = Strings{B1, B2};
    // The savers put the lists in the store, so a test can tell a sweep that updates only the list
    // in memory from one that also saves it.
    SaveGameData::SaveShelfList();
    SaveGameData::SavePrefabList();
  }
  // Matches key names, not values: an identifier held inside the stored "shelfData" list is not
  // counted and needs its own check.
  std::vector<std::string> keys_with(const std::string& id, const char* file = "save.zqs") {
    std::vector<std::string> out;
    for (const auto& k : save().keys(file))
      if (k.find(id) != std::string::npos) out.push_back(k);
    return out;
  }
};

TEST_F(SweepTest, AFixtureSweepRemovesExactlyThatFixturesKeysAndListEntry) {
  EXPECT_TRUE(SaveGameData::sweep_fixture_keys(F1));
  EXPECT_TRUE(keys_with(F1).empty());
  // The three are myType, pos and rot.
  EXPECT_EQ(keys_with(F2).size(), 3u);
  EXPECT_EQ(SaveGameData::shelfData.get(), Strings{F2});
  EXPECT_EQ(save().load<Strings>("shelfData"), Strings{F2});
  EXPECT_EQ(save().load<float>("Balance"), 99.0f);
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(save().load<Strings>("prefabData"), (Strings{B1, B2}));
  // The slot keys are the bar erase's business, not the sweep's.
  EXPECT_EQ(keys_with(F1, "shelfSlot.zqs").size(), 1u);
  EXPECT_EQ(log_lines(F1 + "myType"), 1u);
  EXPECT_EQ(log_containing(F1 + "   THIS IS THE DELETE VALUE"), 1u);
}

TEST_F(SweepTest, ABoxSweepCoversBothFilesAndTheList) {
  EXPECT_TRUE(SaveGameData::sweep_box_keys(B1));
  EXPECT_TRUE(keys_with(B1, "slotData.zqs").empty());
  EXPECT_TRUE(keys_with(B1).empty());
  // Two slot keys in this file and one "pos" key in the default file: the other box keeps all it
  // had.
  EXPECT_EQ(keys_with(B2, "slotData.zqs").size(), 2u);
  EXPECT_EQ(keys_with(B2).size(), 1u);
  EXPECT_EQ(save().load<Strings>("prefabData"), Strings{B2});
  EXPECT_EQ(save().load<Strings>("shelfData"), (Strings{F1, F2}));
  EXPECT_EQ(save().load<float>("Balance"), 99.0f);
  EXPECT_EQ(log_lines(B1 + "BoxSlot01"), 1u);
}

TEST_F(SweepTest, AnEmptyIdentifierIsRefusedAndNothingIsDeleted) {
  // One error for each of the two refused calls.
  expect_errors(2);
  // An empty identifier is a substring of every key, so a sweep that accepted it would match the
  // whole file, balance and level included. Both files are captured, as the box sweep works on
  // both.
  const auto before_default = save().keys();
  const auto before_slots = save().keys("slotData.zqs");
  EXPECT_FALSE(SaveGameData::sweep_fixture_keys(""));
  EXPECT_FALSE(SaveGameData::sweep_box_keys(""));
  EXPECT_EQ(save().keys(), before_default);
  EXPECT_EQ(save().keys("slotData.zqs"), before_slots);
  EXPECT_EQ(SaveGameData::shelfData->size(), 2u);
  EXPECT_EQ(SaveGameData::prefabData->size(), 2u);
  EXPECT_EQ(log_containing("empty identifier"), 2u);
}

}  // namespace
}  // namespace storetest
