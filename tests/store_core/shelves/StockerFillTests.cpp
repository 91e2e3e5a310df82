// The restocker's fill of a bar, driven by a stand-in for the restocker's work cycle: the prices it gives,
// the hand-off back to the restocker, the claims it gives back, a save that holds every item exactly once
// from the moment the fill ends (also across a day restart a frame later), the box's timed saving, and a
// player fill and a restocker fill side by side.
#include <string>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/boxes/SlotListener.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "tests/save/TempFolder.h"
#include "tests/store_core/StandIns.h"
#include "tests/store_core/shelves/ShelvesFixture.h"

namespace shelvestest {
namespace {

using plat::Vec3;
using Strings = std::vector<std::string>;
constexpr std::string_view kShelf = game::SaveKeys::kShelfSlotFile;
constexpr std::string_view kBoxes = game::SaveKeys::kSlotDataFile;
constexpr float kColaByRestocker = 2.59f - 1.0f;  // the tolerance price less one

// What the restocker's work cycle does around a fill: it claims the bar, its unit and the box, takes
// them out of the lists, fetches the box holding the search lock, hands it to the bar and waits.
struct StandInRestocker {
  storetest::StandInEmployee* ai = nullptr;  // the restocker's component, which the fill hands off to

  void choose(game::ShelfData* bar, game::BoxDataHolder* box, game::ShopVariable* shop,
              game::GlobalVariables* hub) {
    hub->stockerProgress = true;
    bar->stockerUse = true;
    bar->holder->currentlyNoDestroy = true;
    box->NPCHolding = true;
    auto drop = [](auto& list, auto* what) {
      list.erase(std::remove_if(list.begin(), list.end(), [what](const auto& r) { return r.get() == what; }),
                 list.end());
    };
    drop(shop->CurrentActiveShelfs, bar);
    drop(shop->CurrentBoxInScene, box);
    box->NPC_Pick();
  }
};

class StockerFill : public ShelvesWorld {
 protected:
  explicit StockerFill(WorldOptions o = {}) : ShelvesWorld(std::move(o)) {}
  void SetUp() override {
    load_store();
    step();
    plat::GameObject* r = world().create("Restocker");
    stocker.ai = r->add<storetest::StandInEmployee>();
    stocker.ai->kind = "Restocker";
    stocker.ai->UniqueID = "R1";
    shelf = place_unit("Shelf - Single", "U1");
    crate = deliver_box("B1", "Cola", 8);
    run_for(0.3);
  }
  bool listed(game::ShelfData* b) const {
    for (const auto& r : shop->CurrentActiveShelfs)
      if (r.get() == b) return true;
    return false;
  }
  // Items the save holds for unit U1 and box B1, by item.
  int saved_on_shelf(const std::string& item) {
    int n = 0;
    for (const std::string& k : keys_of("U1Bar", kShelf))
      if (k.find("_S") != std::string::npos && k.find("_currentPrice") == std::string::npos &&
          save().load<std::string>(k, kShelf) == item)
        ++n;
    return n;
  }
  int saved_in_box() { return static_cast<int>(keys_of("B1", kBoxes).size()); }
  // Runs the fill until it has placed everything and its toast is up.
  void fill_until_toast(game::ShelfData* b, const std::string& toast) {
    stocker.choose(b, crate, shop, hub);
    b->NPC_FILL(crate, stocker.ai);
    for (int i = 0; i < 2000 && toasts(toast) == 0; ++i) step();
    ASSERT_EQ(toasts(toast), 1u);
  }

  StandInRestocker stocker;
  game::ShelfDataHolder* shelf = nullptr;
  game::BoxDataHolder* crate = nullptr;
};

TEST_F(StockerFill, NewRecordsAtTolerancePriceLessOneAndEverythingSavedWhenItEnds) {
  game::ShelfData* bar0 = bar(shelf, 0);
  fill_until_toast(bar0, "已添加库存商品 x5");

  // The fill has ended in this step: the restocker has its box back, the claims are gone, and the save
  // already holds every item exactly once, with the per-slot prices.
  EXPECT_EQ(stocker.ai->handOffs, 1);
  EXPECT_FALSE(bar0->stockerUse);
  EXPECT_FALSE(shelf->currentlyNoDestroy);
  EXPECT_EQ(crate->activeOccupiedSlot, 3);
  EXPECT_EQ(crate->infoCanvasCount->text, "x3");
  EXPECT_EQ(saved_on_shelf("Cola"), 5);
  EXPECT_EQ(saved_in_box(), 3);
  for (int i = 0; i < 5; ++i) {
    game::SlotData* s = slot(bar0, i);
    EXPECT_EQ(s->CurrentPrice, kColaByRestocker) << i;
    EXPECT_EQ(s->ClassList.front().CurrentPrice, kColaByRestocker) << i;
    EXPECT_EQ(save().load<float>("U1" + s->object().name() + "_currentPrice", kShelf), kColaByRestocker) << i;
  }
  EXPECT_EQ(save().load<float>("U1Bar01_globalPrice", kShelf), kColaByRestocker);
  EXPECT_EQ(slot(bar0, 0)->myPriceSetParent01->priceText->text, "1.59$");
  EXPECT_EQ(save().load<std::string>("U1Bar01npcHeld", kShelf), "Cola");
  EXPECT_EQ(shop->CurrentShopItems.size(), 5u);

  // The box's saving runs a second per slot; meanwhile a claimed box says so, an unclaimed one is free.
  EXPECT_TRUE(crate->saveProgress);
  EXPECT_TRUE(crate->destroyerRoutine.running());
  crate->PickUp();
  EXPECT_EQ(toasts("Save in progress, please wait!"), 1u);
  EXPECT_FALSE(crate->heldbyPlayer);

  // The bar goes back on the restockers' list once the search lock is free.
  step(5);
  EXPECT_FALSE(listed(bar0));
  hub->stockerProgress = false;
  step();
  EXPECT_TRUE(listed(bar0));
  EXPECT_FALSE(bar0->noMatch);

  // Through the timed savings the save never holds an item twice or loses one.
  for (int i = 0; i < 300; ++i) {
    step();
    ASSERT_EQ(saved_on_shelf("Cola") + saved_in_box(), 8) << "frame " << i;
  }
  run_for(6.0);
  EXPECT_FALSE(crate->saveProgress);
  EXPECT_FALSE(crate->destroyerRoutine.running());
  EXPECT_EQ(saved_in_box(), 3);
  EXPECT_EQ(stocker.ai->handOffs, 1);
}

TEST_F(StockerFill, AnotherItemThanTheBarsRestockItemRepricesReusedRecords) {
  struct Case {
    const char* name;
    const char* restockItem;  // the bar's restock item before the fill
    float reused;             // what the records left by customers (priced 5) end with
  };
  // New records always take the tolerance price less one: 2.59 - 1 for cola.
  const Case cases[] = {{"SameItem", "Cola", 5.0f}, {"AnotherItem", "Chips", kColaByRestocker}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::ShelfData* b = bar(shelf, n);
    game::BoxDataHolder* colaBox = deliver_box("C" + std::to_string(n++), "Cola", 8);
    run_for(0.15);
    b->npcItemHeld = c.restockItem;
    for (int i = 0; i < 3; ++i) {
      game::ItemClass taken;  // what a customer's pick leaves behind
      taken.CurrentPrice = 5.0f;
      slot(b, i)->ClassList = {taken};
      slot(b, i)->CurrentPrice = 5.0f;
    }
    const std::size_t before = toasts("已添加库存商品 x5");
    stocker.choose(b, colaBox, shop, hub);
    b->NPC_FILL(colaBox, stocker.ai);
    for (int i = 0; i < 2000 && toasts("已添加库存商品 x5") == before; ++i) step();
    hub->stockerProgress = false;
    step();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(b, i)->CurrentPrice, i < 3 ? c.reused : kColaByRestocker) << i;
    EXPECT_FALSE(b->noMatch);
    EXPECT_EQ(b->npcItemHeld, "Cola");
  }
}

TEST_F(StockerFill, AnUnacceptedBoxPlacesNothingAndStillHandsBack) {
  game::ShelfDataHolder* fridge = place_unit("Fridge", "U2", Vec3(4, 0, 3));
  run_for(0.3);
  crate->secretItemId = "Chips";
  for (const auto& l : crate->slotListeners) l->ClassList.front().ItemID = "Chips";
  game::ShelfData* b = bar(fridge, 0);
  stocker.choose(b, crate, shop, hub);
  b->NPC_FILL(crate, stocker.ai);
  // No flight to wait for: the fill ends in the step that started it.
  EXPECT_EQ(stocker.ai->handOffs, 1);
  EXPECT_TRUE(toast_texts().empty());
  EXPECT_EQ(crate->activeOccupiedSlot, 8);
  EXPECT_FALSE(b->stockerUse);
  EXPECT_FALSE(fridge->currentlyNoDestroy);
  EXPECT_EQ(saved_in_box(), 8);
  hub->stockerProgress = false;
}

TEST_F(StockerFill, APlayerFillAndARestockerFillNeverFlyTwoItemsAtOnce) {
  game::BoxDataHolder* mine = deliver_box("B2", "Cola", 8, Vec3(-3, 0.3f, 0));
  run_for(0.15);
  hold(mine);
  game::ShelfData* playerBar = bar(shelf, 1);
  game::ShelfData* stockerBar = bar(shelf, 2);
  stocker.choose(stockerBar, crate, shop, hub);
  stockerBar->NPC_FILL(crate, stocker.ai);  // its first item is in the air now
  playerBar->StartFillShelfCoroutine();
  int most = 0;
  for (int i = 0; i < 3000 && (playerBar->playerUse || toasts("已添加库存商品 x5") == 0 || hub->itemLerp);
       ++i) {
    step();
    most = std::max(most, flights());
  }
  EXPECT_EQ(most, 1);
  EXPECT_EQ(toasts("添加项目 x5"), 1u);
  EXPECT_EQ(toasts("已添加库存商品 x5"), 1u);
  // Each item landed in the slot it was booked for.
  for (game::ShelfData* b : {playerBar, stockerBar})
    for (int i = 0; i < 5; ++i) {
      game::SlotData* s = slot(b, i);
      ASSERT_TRUE(s->myValue) << s->object().path();
      EXPECT_EQ(s->myValue->parent(), &s->object()) << s->object().path();
    }
  hub->stockerProgress = false;
}

// ---- a day restart right after the fill, on the SQLite store ----------------------------------------------

struct SaveFolder {
  TempFolder folder;
};

class StockerFillOnDisk : public SaveFolder, public StockerFill {
 protected:
  StockerFillOnDisk() : StockerFill(WorldOptions{folder.path().string()}) {}
};

TEST_F(StockerFillOnDisk, ARestartAFrameAfterTheFillFindsEveryItemOnceAtTheRestockersPrice) {
  // The bar held chips priced 5 that customers took: their slot price keys are still in the file.
  game::ShelfData* b = bar(shelf, 0);
  b->npcItemHeld = "Chips";
  for (int i = 0; i < 3; ++i) {
    game::ItemClass taken;
    taken.CurrentPrice = 5.0f;
    slot(b, i)->ClassList = {taken};
    slot(b, i)->CurrentPrice = 5.0f;
    save().save("U1" + slot(b, i)->object().name() + "_currentPrice", 5.0f, kShelf);
  }
  fill_until_toast(b, "已添加库存商品 x5");
  reload_store();  // the next day starts at the end of the next frame
  run_for(1.0);
  game::ShelfDataHolder* u = unit("U1");
  game::BoxDataHolder* restored = box("B1");
  ASSERT_NE(u, nullptr);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(bar(u, 0)->ItemCurrentlyOccupy, 5);
  EXPECT_EQ(restored->activeOccupiedSlot, 3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(bar(u, 0), i)->CurrentPrice, kColaByRestocker) << i;
  EXPECT_EQ(shop->CurrentShopItems.size(), 5u);
}

}  // namespace
}  // namespace shelvestest
