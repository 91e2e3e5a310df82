// The restore at each start of the store scene: what is copied from which template with which identity,
// under which point, in which frame; the first run; money read before the boxes; broken entries skipped;
// a damaged save file read as a first run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/save/SqliteSaveBackend.h"
#include "platform/ui/Text.h"
#include "store_core/save/SaveGameData.h"
#include "tests/save/TempFolder.h"
#include "tests/store_core/StoreFixture.h"

namespace storetest {
namespace {

using game::SaveGameData;
using plat::Vec3;
using Strings = std::vector<std::string>;

bool near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-4f; }

const Birth* born(const std::string& id) {
  for (const Birth& b : births())
    if (b.id == id) return &b;
  return nullptr;
}

// ---- first run ---------------------------------------------------------------------------------------

class FirstRunTest : public StoreTest {};

TEST_F(FirstRunTest, ShowsTheNamingPanelWritesTheMarkerAndFinishesInTheFirstFrame) {
  load_store();
  scene_.wall1->set_active(false);
  scene_.wall2->set_active(false);
  step();

  EXPECT_EQ(scene_.shopName->text, "My Shop");
  EXPECT_TRUE(scene_.namePanel->active_self());
  ASSERT_TRUE(save().exists("Tutorial"));
  EXPECT_EQ(save().load<bool>("Tutorial"), false);  // stored as a bool, with the value false
  EXPECT_FALSE(*SaveGameData::Tutorial);
  EXPECT_EQ(*SaveGameData::StoreLevel, 1);
  EXPECT_EQ(*SaveGameData::Balance, 0.0f);
  EXPECT_TRUE(scene_.wall1->active_self());
  EXPECT_TRUE(scene_.wall2->active_self());
  EXPECT_TRUE(scene_.save->loadedStuff);
  EXPECT_EQ(scene_.balance->text, "0.00$");  // the balance text runs from the first frame
  EXPECT_TRUE(births().empty());
  EXPECT_EQ(log_containing("starts as on a first run"), 1u);
  // The marker is the only key a first run writes.
  EXPECT_EQ(save().keys(), Strings{"Tutorial"});

  // The next day (a reload in the same run) skips the panel.
  reload_store();
  step();
  EXPECT_TRUE(*SaveGameData::Tutorial);
  EXPECT_FALSE(scene_.namePanel->active_self());
}

// ---- money, level and flags are read before the boxes -----------------------------------------------

class MoneyFirstTest : public StoreTest {};

TEST_F(MoneyFirstTest, APaymentWhileBoxesComeBackAddsToTheStoredBalance) {
  save().save("Tutorial", true);
  save().save("Balance", 500.0f);
  save().save("StoreLevel", 4);
  save().save("ShopExpanded", true);
  save().save("prefabData", Strings{"B1", "B2", "B3"});
  load_store();
  step();  // frame 1: the first box; balance, level and flag are already read
  EXPECT_EQ(*SaveGameData::Balance, 500.0f);
  EXPECT_EQ(*SaveGameData::StoreLevel, 4);
  EXPECT_TRUE(*SaveGameData::shopExpand);
  EXPECT_FALSE(scene_.save->loadedStuff);

  SaveGameData::AddBalance(250.0f);  // e.g. an ad reward at 0.01 s
  EXPECT_EQ(save().load<float>("Balance"), 750.0f);

  step(60);  // past the last box (0.6 s)
  EXPECT_TRUE(scene_.save->loadedStuff);
  EXPECT_EQ(*SaveGameData::Balance, 750.0f);
  step();
  EXPECT_EQ(scene_.balance->text, "750.00$");
}

// ---- the shop colour ----------------------------------------------------------------------------------

class ColourTest : public StoreTest {};

TEST_F(ColourTest, TheStoredColourIsAppliedOnlyOnceBought) {
  for (bool bought : {false, true}) {
    SCOPED_TRACE(bought ? "bought" : "not bought");
    shopPaint_.color = plat::Color{1, 1, 1, 1};
    save().save("Tutorial", true);
    save().save("CanColor", bought);
    save().save("ShopColor", plat::Color{0.2f, 0.4f, 0.6f, 1.0f});
    if (bought)
      reload_store();
    else
      load_store();
    step();
    EXPECT_EQ(*SaveGameData::canColor, bought);
    EXPECT_EQ(shopPaint_.color.g, bought ? 0.4f : 1.0f);
  }
}

// A kind stored as another type: the store's one error says so, the object is skipped, the rest comes.
class WrongKindTest : public StoreTest {};

TEST_F(WrongKindTest, AKindOfTheWrongTypeGivesOneErrorEach) {
  expect_errors(2);  // one for each of the two kinds
  save().save("Tutorial", true);
  save().save("shelfData", Strings{"W1"});
  save().save("W1myType", 5);
  save().save("bigBoxData", Strings{"C9"});
  save().save("C9myType", true);
  save().save("Balance", 12.0f);
  load_store();
  step(200);
  EXPECT_EQ(log_containing("'W1myType' in 'save.zqs' holds a value of type int, not string"), 1u);
  EXPECT_EQ(log_containing("restore: skipped 'W1' of \"shelfData\": its kind is not a text"), 1u);
  EXPECT_EQ(log_containing("restore: skipped 'C9' of \"bigBoxData\": its kind is not a text"), 1u);
  EXPECT_EQ(*SaveGameData::Balance, 12.0f);
}

// ---- a prepared save folder, end to end on the SQLite store --------------------------------------------

// Writes a save folder with a separate store, as an earlier run of the game would have left it.
struct PreparedFolder {
  TempFolder folder;
  explicit PreparedFolder(const std::function<void(plat::SaveStore&)>& write) {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder.path()));
    write(store);
  }
};

void write_store_of_day_five(plat::SaveStore& s) {
  s.save("Tutorial", false);
  s.save("ShopName", "Corner Grocer");
  s.save("Balance", 523.5f);
  s.save("StoreLevel", 3);
  s.save("ShopExpanded", true);
  s.save("ShopExpandedLV2", false);
  s.save("CanColor", false);
  s.save("ShopColor", plat::Color{0.9f, 0.1f, 0.1f, 1.0f});
  s.save("bigBoxData", Strings{"C1", "C2"});
  s.save("C1myType", "Fridge");
  s.save("C2myType", "Restocker");
  s.save("prefabData", Strings{"B1", "B2", "B3", "B4", "B5"});
  s.save("B2pos", Vec3(1.5f, 0.2f, 3.0f));
  s.save("B4pos", Vec3(-2.0f, 0.2f, 6.5f));
  s.save("shelfData", Strings{"F1", "F2", "F3", "NOKIND", "F4", "F5", "BOGUS", "F6", "F7"});
  const std::pair<const char*, const char*> kinds[] = {
      {"F1", "Shelf - Single"}, {"F2", "Shelving - Prefab"}, {"F3", "Fridge"},    {"F4", "Freezer"},
      {"F5", "SideCashier"},    {"F6", "VendingMachine04"},  {"F7", "Restocker"}, {"BOGUS", "Shelf-Single"}};
  for (auto [id, kind] : kinds) s.save(std::string(id) + "myType", kind);
}

class SqliteRestoreTest : public PreparedFolder, public StoreTest {
 protected:
  SqliteRestoreTest()
      : PreparedFolder(write_store_of_day_five), StoreTest(StoreOptions{folder.path().string()}) {}
};

TEST_F(SqliteRestoreTest, RebuildsEveryKindFromItsTemplateWithItsIdentityAndTiming) {
  // "NOKIND" has no kind key; "BOGUS" names a crate kind, which no fixture has: both skipped, logged.
  expect_errors(2);
  // Draws, in order: the two crates, the three boxes without "pos", the seven fixtures.
  for (int v : {2, 0, 1, 2, 0, 0, 1, 2, 0, 1, 2, 0}) host_->engine().random().force_next_int(v);
  load_store();
  step();  // frame 1

  // Frame 1: name, money and flags, both crates and the first box.
  EXPECT_EQ(scene_.shopName->text, "Corner Grocer");
  EXPECT_FALSE(scene_.namePanel->active_self());
  EXPECT_EQ(*SaveGameData::Balance, 523.5f);
  EXPECT_EQ(*SaveGameData::StoreLevel, 3);
  EXPECT_EQ(SaveGameData::bigBoxData.get(), (Strings{"C1", "C2"}));
  struct Expect {
    const char* id;
    const char* object;
    const char* parent;
    Vec3 position;
    std::uint64_t frame;
  };
  const Vec3 crate2 = scene_.crateSlots[2]->transform().position();
  const Vec3 crate0 = scene_.crateSlots[0]->transform().position();
  const Vec3 s0 = scene_.slots[0]->transform().position();
  const Vec3 s1 = scene_.slots[1]->transform().position();
  const Vec3 s2 = scene_.slots[2]->transform().position();
  const Expect expected[] = {
      {"C1", "Crate - Fridge", "CrateSpot2", crate2, 1},
      {"C2", "Crate - Restocker", "CrateSpot0", crate0, 1},
      {"B1", "StockBox", "", s1, 1},
      {"B2", "StockBox", "", Vec3(1.5f, 0.2f, 3.0f), 21},
      {"B3", "StockBox", "", s2, 41},
      {"B4", "StockBox", "", Vec3(-2.0f, 0.2f, 6.5f), 61},
      {"B5", "StockBox", "", s0, 81},
      {"F1", "Shelf - Single", "Delivery0", s0, 101},
      {"F2", "Shelving - Prefab", "Delivery1", s1, 101},
      {"F3", "Fridge", "Delivery2", s2, 101},
      {"F4", "Freezer", "Delivery0", s0, 101},
      {"F5", "SideCashier", "Delivery1", s1, 101},
      {"F6", "VendingMachine04", "Delivery2", s2, 101},
      {"F7", "Restocker", "Delivery0", s0, 101},
  };

  step(99);  // frame 100: everything but the fixtures
  EXPECT_FALSE(scene_.save->loadedStuff);
  EXPECT_EQ(scene_.balance->text, "----");  // left as the scene has it until the restore ends
  EXPECT_TRUE(scene_.wall1->active_self());
  EXPECT_EQ(births().size(), 7u);
  step();  // frame 101 = 1.0 s after the start: fixtures, colour, walls, loadedStuff
  EXPECT_TRUE(scene_.save->loadedStuff);
  step();
  EXPECT_EQ(scene_.balance->text, "523.50$");

  ASSERT_EQ(births().size(), std::size(expected));
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.id);
    const Birth* b = born(e.id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->object, e.object);
    EXPECT_FALSE(b->flag);  // restored, not new
    EXPECT_EQ(b->parent, e.parent);
    EXPECT_TRUE(near(b->position, e.position));
    EXPECT_EQ(b->frame, e.frame);
  }
  EXPECT_EQ(born("NOKIND"), nullptr);
  EXPECT_EQ(born("BOGUS"), nullptr);
  EXPECT_EQ(log_containing("'NOKIND'"), 1u);
  EXPECT_EQ(log_containing("'BOGUS'"), 1u);

  // The lists are the stored ones, broken entries included (nothing is lost).
  EXPECT_EQ(SaveGameData::shelfData->size(), 9u);
  EXPECT_EQ(SaveGameData::prefabData->size(), 5u);
  EXPECT_TRUE(*SaveGameData::shopExpand);
  EXPECT_FALSE(scene_.wall1->active_self());  // bought
  EXPECT_TRUE(scene_.wall2->active_self());   // not bought
  EXPECT_FALSE(*SaveGameData::canColor);
  EXPECT_EQ(shopPaint_.color.r, 1.0f);  // the stored colour waits for the purchase
}

// ---- a save file that cannot be read ---------------------------------------------------------------------

class DamagedSaveTest : public PreparedFolder, public StoreTest {
 protected:
  DamagedSaveTest()
      : PreparedFolder([](plat::SaveStore&) {}), StoreTest(StoreOptions{folder.path().string()}) {
    folder.write("save.zqs", std::string(4096, 'x'));
  }
};

TEST_F(DamagedSaveTest, StartsAsOnAFirstRunAndSaysSo) {
  expect_errors(1);  // the save store's own message about the file it set aside
  load_store();
  step();
  EXPECT_EQ(log_containing("save.zqs.damaged-1"), 1u);
  EXPECT_EQ(log_containing("starts as on a first run"), 1u);
  EXPECT_TRUE(scene_.namePanel->active_self());
  EXPECT_EQ(scene_.shopName->text, "My Shop");
  EXPECT_EQ(*SaveGameData::StoreLevel, 1);
  EXPECT_TRUE(scene_.save->loadedStuff);
  EXPECT_TRUE(folder.has("save.zqs.damaged-1"));
}

}  // namespace
}  // namespace storetest
