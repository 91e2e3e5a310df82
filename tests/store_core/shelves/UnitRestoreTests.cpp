// Shelf units: the restore of a placed unit from the save (every price source, unknown and empty items,
// a bar that remembers its restock item with nothing on it, the item poses), the registration of a new
// unit, and the customer's pick that empties a bar.
#include <string>
#include <vector>

#include "platform/nav/NavService.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Text.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "tests/store_core/shelves/ShelvesFixture.h"

namespace shelvestest {
namespace {

using game::SaveGameData;
using plat::Vec3;
using Strings = std::vector<std::string>;
constexpr std::string_view kShelf = game::SaveKeys::kShelfSlotFile;

bool near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-4f; }
bool identity(const plat::Quat& q) { return std::abs(std::abs(q.w) - 1.0f) < 1e-5f; }
std::string tag_text(game::SlotData* s) { return s->myPriceSetParent01->priceText->text; }

class UnitRestore : public ShelvesWorld {
 protected:
  // A fridge "F1" stored with no pose: three bars covering every branch of the restore.
  void write_fridge() {
    plat::SaveStore& s = save();
    s.save("Tutorial", true);
    s.save("shelfData", Strings{"F1"});
    s.save("F1myType", "Fridge");
    s.save("F1Bar01_S01", "Cola", kShelf);  // its own price
    s.save("F1Bar01_S01_currentPrice", 3.5f, kShelf);
    s.save("F1Bar01_S02", "Cola", kShelf);  // the bar's price
    s.save("F1Bar01_globalPrice", 2.0f, kShelf);
    s.save("F1Bar01_S03", "Ghost", kShelf);  // an item the catalogue does not have
    s.save("F1Bar01_S04", "", kShelf);       // taken by a customer before a restocker's slot saving
    s.save("F1Bar01npcHeld", "Cola", kShelf);
    s.save("F1Bar02_S01", "Milk", kShelf);     // the catalogue's default price
    s.save("F1Bar03npcHeld", "Milk", kShelf);  // nothing on the bar, but restockers still bring milk
  }
};

// The restore places every unit in one frame and each moves to its stored place a moment later: walkable
// space is rebuilt once, after they stand, not for each unit nor at each step.
TEST_F(UnitRestore, WalkableSpaceIsRebuiltOnceAfterTheUnitsStand) {
  plat::SaveStore& s = save();
  s.save("Tutorial", true);
  s.save("shelfData", Strings{"U1", "U2", "U3"});
  for (int i = 1; i <= 3; ++i) {
    const std::string id = "U" + std::to_string(i);
    s.save(id + "myType", "Shelf - Single");
    s.save(id + "pos", Vec3(3.0f * static_cast<float>(i), 0, 6));
  }
  load_store();
  plat::NavService* nav = plat::NavService::current();
  ASSERT_NE(nav, nullptr);
  step();
  const std::uint64_t first = nav->mesh_version();
  std::vector<int> rebuilt_at;
  for (int f = 0; f < 100; ++f) {
    const std::uint64_t before = nav->mesh_version();
    step();
    if (nav->mesh_version() != before) {
      rebuilt_at.push_back(f);
      for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(near(unit("U" + std::to_string(i))->transform().position(), Vec3(3.0f * i, 0, 6)))
            << "rebuilt before U" << i << " stood at its place";
    }
  }
  EXPECT_EQ(rebuilt_at.size(), 1u);
  EXPECT_EQ(nav->mesh_version(), first + 1);
  EXPECT_FALSE(nav->held());
}

TEST_F(UnitRestore, EveryBranchInOneStep) {
  write_fridge();
  load_store();
  run_for(0.2);  // the restore copies the unit in the first frame; it restores itself 0.2 s after it starts
  game::ShelfDataHolder* f = unit("F1");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->instiatedItem);
  EXPECT_TRUE(shop->CurrentShopItems.empty());
  step(2);

  // No stored pose: the world origin, no rotation.
  EXPECT_TRUE(near(f->transform().position(), Vec3(0)));
  EXPECT_TRUE(identity(f->transform().rotation()));

  struct SlotCase {
    int bar, slot;
    const char* item;  // "" for an empty slot
    float price;
  };
  const SlotCase cases[] = {
      {0, 0, "Cola", 3.5f}, {0, 1, "Cola", 2.0f},  {0, 2, "", 0.0f},
      {0, 3, "", 0.0f},     {1, 0, "Milk", 1.49f}, {2, 0, "", 0.0f},
  };
  for (const SlotCase& c : cases) {
    game::SlotData* s = slot(bar(f, c.bar), c.slot);
    SCOPED_TRACE(s->object().name());
    const bool stocked = *c.item != '\0';
    EXPECT_EQ(s->Occupied, stocked);
    EXPECT_EQ(s->CurrentPrice, c.price);
    ASSERT_EQ(s->ClassList.size(), stocked ? 1u : 0u);
    if (!stocked) {
      EXPECT_FALSE(s->myValue);
      continue;
    }
    const game::ItemClass& r = s->ClassList.front();
    EXPECT_EQ(r.ItemID, c.item);
    EXPECT_EQ(r.CurrentPrice, c.price);
    EXPECT_EQ(r.DefaultPrice, std::string(c.item) == "Cola" ? 1.29f : 1.49f);
    EXPECT_EQ(r.TolerancePrice, std::string(c.item) == "Cola" ? 2.59f : 2.99f);
    ASSERT_TRUE(s->myValue);
    EXPECT_EQ(s->myValue->parent(), &s->object());
    EXPECT_TRUE(near(s->myValue->transform().local_scale(), Vec3(1)));
  }
  // The pool holds the stocked slots in restore order, nothing else.
  ASSERT_EQ(shop->CurrentShopItems.size(), 3u);
  EXPECT_EQ(shop->CurrentShopItems[0].get(), slot(bar(f, 0), 0));
  EXPECT_EQ(shop->CurrentShopItems[1].get(), slot(bar(f, 0), 1));
  EXPECT_EQ(shop->CurrentShopItems[2].get(), slot(bar(f, 1), 0));

  // Both tags of a slot show its price; a bar's tag shows the last slot priced on it.
  EXPECT_EQ(tag_text(slot(bar(f, 0), 0)), "2.00$");
  EXPECT_EQ(tag_text(slot(bar(f, 1), 0)), "1.49$");

  struct BarCase {
    int bar;
    const char* held;
    const char* restock;
    int count;
  };
  for (const BarCase& c :
       {BarCase{0, "Cola", "Cola", 2}, BarCase{1, "Milk", "Milk", 1}, BarCase{2, "", "Milk", 0}}) {
    SCOPED_TRACE(c.bar);
    EXPECT_EQ(bar(f, c.bar)->currentItemHeld, c.held);
    EXPECT_EQ(bar(f, c.bar)->npcItemHeld, c.restock);
    EXPECT_EQ(bar(f, c.bar)->ItemCurrentlyOccupy, c.count);
  }

  // Poses: a drink stands upright at height 1.3; a fridge item keeps the slot's own leaning pose.
  game::SlotData* drink = slot(bar(f, 0), 0);
  EXPECT_TRUE(near(drink->transform().local_position(), Vec3(-0.9f, 1.3f, 0)));
  EXPECT_TRUE(identity(drink->transform().local_rotation()));
  game::SlotData* milk = slot(bar(f, 1), 0);
  EXPECT_TRUE(near(milk->transform().local_position(), Vec3(-0.9f, 1.2f, 0)));
  EXPECT_NEAR(milk->transform().local_euler().x, 345.0f, 1e-3f);  // -15 degrees

  // The restore leaves the list and the keys alone, also the unknown item's.
  EXPECT_EQ(SaveGameData::shelfData.get(), Strings{"F1"});
  EXPECT_EQ(save().load<std::string>("F1Bar01_S03", kShelf), "Ghost");
  EXPECT_FALSE(save().exists("F1pos"));
}

TEST_F(UnitRestore, TheLastPickEmptiesTheBarAndTheTakenSlotKeepsItsPrice) {
  write_fridge();
  load_store();
  run_for(0.3);
  game::ShelfData* colaBar = bar(unit("F1"), 0);
  game::SlotData* first = slot(colaBar, 0);
  game::SlotData* second = slot(colaBar, 1);
  for (game::SlotData* s : {first, second}) {
    SCOPED_TRACE(s->object().name());
    s->someoneDesire = true;
    s->Occupied = false;  // a customer's pick clears the slot first
    s->DeleteSlotPriceNPC();
    EXPECT_FALSE(s->someoneDesire);
    EXPECT_FALSE(save().exists("F1" + s->object().name(), kShelf));
    // Still "Cola" after the first pick (another slot holds one), empty after the last.
    EXPECT_EQ(colaBar->currentItemHeld, s == first ? "Cola" : "");
  }
  EXPECT_EQ(colaBar->npcItemHeld, "Cola");
  EXPECT_EQ(save().load<float>("F1Bar01_S01_currentPrice", kShelf), 3.5f);
}

// A new unit registers itself the moment it is made (the frame it is placed in), so a kill right after
// the placement finds it saved; a later turn is not saved by that.
TEST_F(UnitRestore, ANewUnitRegistersItselfAndSoDoesARestoredOneWithoutAList) {
  load_store();
  step();
  game::ShelfDataHolder* u = place_unit("Shelf - Single", "S1", Vec3(3, 0, 4), Vec3(0, 90, 0));
  EXPECT_EQ(save().load<Strings>("shelfData"), Strings{"S1"});
  u->transform().set_euler_angles(Vec3(0, 180, 0));
  run_for(0.25);
  EXPECT_EQ(SaveGameData::shelfData.get(), Strings{"S1"});
  EXPECT_EQ(save().load<Strings>("shelfData"), Strings{"S1"});
  EXPECT_EQ(save().load<std::string>("S1myType"), "Shelf - Single");
  EXPECT_TRUE(near(*save().load<Vec3>("S1pos"), Vec3(3, 0, 4)));
  EXPECT_NEAR(plat::to_euler(*save().load<plat::Quat>("S1rot")).y, 90.0f, 1e-3f);

  // A copy marked restored registers too while no list is stored (here: the list is gone).
  save().remove("shelfData");
  SaveGameData::shelfData->clear();
  game::ShelfDataHolder* t = unitTemplates_[3]->get<game::ShelfDataHolder>();
  t->UniqueID = "Z1";
  t->instiatedItem = false;
  world().instantiate(*t, Vec3(-3, 0, 4), plat::Quat(1, 0, 0, 0));
  run_for(0.25);
  EXPECT_EQ(save().load<Strings>("shelfData"), Strings{"Z1"});
  EXPECT_EQ(save().load<std::string>("Z1myType"), "Freezer");
}

}  // namespace
}  // namespace shelvestest
