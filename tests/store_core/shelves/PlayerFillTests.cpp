// The player's fill of a bar from the carried box, item by item with one flight at a time, its refusals
// and toasts, the prices of new and reused slot records, the keys it writes, and the bar erase.
#include <string>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/boxes/SlotListener.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Vosk_CameraController.h"
#include "store_core/player/Vosk_PlayerControllerDemo.h"
#include "store_core/prices/ChangeItemPrice.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/AnimateObject.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "tests/store_core/shelves/ShelvesFixture.h"

namespace shelvestest {
namespace {

using plat::Vec3;
using Strings = std::vector<std::string>;
constexpr std::string_view kShelf = game::SaveKeys::kShelfSlotFile;
constexpr std::string_view kBoxes = game::SaveKeys::kSlotDataFile;

class PlayerFill : public ShelvesWorld {
 protected:
  void SetUp() override {
    load_store();
    step();
    shelf = place_unit("Shelf - Single", "U1");
    run_for(0.3);
  }
  // Fills `b` from the held box; runs until the fill and the last flight are over (the last item
  // lands after the fill has ended). Returns the most flights seen at once.
  int fill(game::ShelfData* b) {
    int most = 0;
    b->StartFillShelfCoroutine();
    for (int i = 0; i < 1000 && (b->playerUse || hub->itemLerp); ++i) {
      most = std::max(most, flights());
      step();
    }
    EXPECT_FALSE(b->playerUse);
    return most;
  }
  game::BoxDataHolder* held_box(const std::string& id, const std::string& item, int amount) {
    game::BoxDataHolder* b = deliver_box(id, item, amount);
    run_for(0.15);
    hold(b);
    return b;
  }
  game::ShelfDataHolder* shelf = nullptr;
};

TEST_F(PlayerFill, ABoxOfEightOnAnEmptyBarOfFive) {
  game::BoxDataHolder* b = held_box("B1", "Cola", 8);
  game::ShelfData* bar0 = bar(shelf, 0);
  const std::size_t placing = sounds(2) + sounds(3);
  const std::size_t clicks = sounds(6);

  bar0->StartFillShelfCoroutine();
  EXPECT_EQ(sounds(6), clicks + 1);
  // The controls are off and the fill prompt hidden while the fill runs; the first item is already up.
  EXPECT_FALSE(hub->playerController->enabled());
  EXPECT_FALSE(hub->cameraController->enabled());
  EXPECT_FALSE(fillPrompt->active_self());
  EXPECT_TRUE(hub->moveProgress);
  EXPECT_TRUE(hub->itemLerp);
  EXPECT_EQ(flights(), 1);

  // One flight at a time; slots join the pool only at the end.
  int most = 0;
  std::vector<int> landings;  // the frame of each landing, counted by the placing sounds
  for (int frame = 0; frame < 1000 && (bar0->playerUse || hub->itemLerp); ++frame) {
    const std::size_t before = sounds(2) + sounds(3);
    step();
    most = std::max(most, flights());
    if (bar0->playerUse) {
      EXPECT_TRUE(shop->CurrentShopItems.empty());
    }
    if (sounds(2) + sounds(3) > before) landings.push_back(frame);
  }
  EXPECT_EQ(most, 1);
  ASSERT_EQ(landings.size(), 5u);
  EXPECT_EQ(sounds(2) + sounds(3), placing + 5);
  for (std::size_t i = 1; i < landings.size(); ++i) EXPECT_GE(landings[i] - landings[i - 1], 37);

  EXPECT_EQ(toast_texts(), Strings{"添加项目 x5"});
  // The bar was empty: the price panel opens for the bar's tag.
  EXPECT_EQ(hub->globalPriceChange.get(), bar0->itemPriceChange.get());
  EXPECT_FALSE(hub->moveProgress);
  EXPECT_TRUE(hub->playerController->enabled());
  EXPECT_TRUE(hub->cameraController->enabled());
  EXPECT_EQ(b->activeOccupiedSlot, 3);
  EXPECT_EQ(b->infoCanvasCount->text, "x3");
  EXPECT_EQ(bar0->ItemCurrentlyOccupy, 5);
  EXPECT_EQ(bar0->currentItemHeld, "Cola");
  EXPECT_EQ(bar0->npcItemHeld, "Cola");
  ASSERT_EQ(shop->CurrentShopItems.size(), 5u);

  run_for(0.25);  // the last item grows to full size
  for (int i = 0; i < 5; ++i) {
    game::SlotData* s = slot(bar0, i);
    SCOPED_TRACE(s->object().name());
    EXPECT_EQ(shop->CurrentShopItems[i].get(), s);
    ASSERT_TRUE(s->Occupied && s->myValue);
    plat::GameObject* item = s->myValue.get();
    EXPECT_EQ(item->parent(), &s->object());
    EXPECT_LT(glm::length(item->transform().local_position()), 1e-4f);
    EXPECT_LT(std::abs(std::abs(item->transform().local_rotation().w) - 1.0f), 1e-5f);
    EXPECT_LT(glm::length(item->transform().local_scale() - Vec3(1)), 1e-4f);
    // One dust effect per landing, under the slot.
    int dust = 0;
    for (plat::GameObject* c : s->object().children()) dust += c->name() == "DustSmall";
    EXPECT_EQ(dust, 1);
    EXPECT_EQ(s->ClassList.front().CurrentPrice, 1.29f);  // the catalogue price: nothing priced yet
  }
  EXPECT_EQ(slot(bar0, 0)->myPriceSetParent01->priceText->text, "1.29$");

  // Keys: the five slots with their prices, the bar's price and restock item; the box keeps three.
  EXPECT_EQ(keys_of("U1", kShelf),
            (Strings{"U1Bar01_globalPrice", "U1Bar01_S01_currentPrice", "U1Bar01_S01", "U1Bar01npcHeld",
                     "U1Bar01_S02_currentPrice", "U1Bar01_S02", "U1Bar01_S03_currentPrice", "U1Bar01_S03",
                     "U1Bar01_S04_currentPrice", "U1Bar01_S04", "U1Bar01_S05_currentPrice", "U1Bar01_S05"}));
  EXPECT_EQ(save().load<std::string>("U1Bar01_S05", kShelf), "Cola");
  EXPECT_EQ(save().load<float>("U1Bar01_globalPrice", kShelf), 1.29f);
  EXPECT_EQ(save().load<std::string>("U1Bar01npcHeld", kShelf), "Cola");
  EXPECT_EQ(keys_of("B1", kBoxes), (Strings{"B1BoxSlot06", "B1BoxSlot07", "B1BoxSlot08"}));

  // The same box on the now full bar: nothing moves, and no price panel (the bar held items).
  hub->globalPriceChange = nullptr;
  EXPECT_EQ(fill(bar0), 0);
  EXPECT_EQ(toasts("货架已满"), 1u);
  EXPECT_EQ(b->activeOccupiedSlot, 3);
  EXPECT_EQ(hub->globalPriceChange.get(), nullptr);
}

TEST_F(PlayerFill, WhatTheBoxOrTheBarRefuses) {
  // An unaccepted category on an empty bar: nothing placed, the price panel still asked for, which
  // refuses for a tag without items.
  held_box("M1", "Milk", 8);
  EXPECT_EQ(fill(bar(shelf, 1)), 0);
  EXPECT_EQ(toast_texts(), (Strings{"THIS ITEM CANT BE PLACED HERE",
                                    std::string(game::ChangeItemPrice::kFillFirst) + std::string(6, '\0')}));
  EXPECT_EQ(bar(shelf, 1)->currentItemHeld, "");
  EXPECT_EQ(hub->globalPriceChange.get(), nullptr);
  EXPECT_EQ(hub->GlobalBoxData->activeOccupiedSlot, 8);

  // An empty box.
  held_box("E1", "Cola", 0);
  fill(bar(shelf, 1));
  EXPECT_EQ(toasts("空盒子"), 1u);
}

TEST_F(PlayerFill, RequestsRefusedBeforeTheFillStarts) {
  bar(shelf, 0)->currentItemHeld = "Cola";  // the bar holds cola
  struct Case {
    const char* name;
    const char* boxItem;
    bool fillRuns;
    bool stocker;
    const char* toast;  // nullptr: no toast
  };
  const Case cases[] = {
      {"AnotherItem", "Chips", false, false, "需要相同的物品!"},
      {"BlankBoxItem", "  ", false, false, nullptr},
      {"APlayerFillRuns", "Cola", true, false, nullptr},
      {"ARestockerUsesTheBar", "Cola", false, true, "AN EMPLOYEE USING THIS SHELF! PLEASE WAIT!"},
  };
  game::BoxDataHolder* b = held_box("B1", "Cola", 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b->secretItemId = c.boxItem;
    hub->moveProgress = c.fillRuns;
    bar(shelf, 0)->stockerUse = c.stocker;
    const std::size_t clicks = sounds(6);
    const std::size_t shown = toast_texts().size();
    bar(shelf, 0)->StartFillShelfCoroutine();
    EXPECT_EQ(sounds(6), clicks + 1);  // the click is heard even when refused
    EXPECT_EQ(toast_texts().size(), shown + (c.toast ? 1 : 0));
    if (c.toast) {
      EXPECT_EQ(toast_texts().back(), c.toast);
    }
    EXPECT_FALSE(bar(shelf, 0)->playerUse);
    EXPECT_EQ(hub->moveProgress, c.fillRuns);
    EXPECT_FALSE(hub->itemLerp);
  }
  hub->moveProgress = false;
  bar(shelf, 0)->stockerUse = false;
}

TEST_F(PlayerFill, ReusedRecordsKeepTheirPricesAndNewOnesTakeTheFirstPriceOnTheBar) {
  game::ShelfData* bar0 = bar(shelf, 0);
  held_box("B1", "Cola", 3);
  fill(bar0);
  const float prices[] = {2.5f, 3.0f, 3.5f};
  for (int i = 0; i < 3; ++i) {
    slot(bar0, i)->CurrentPrice = prices[i];
    slot(bar0, i)->SaveCurrentPrice();  // as the price panel does
  }
  // Customers take the first two items: the records stay with an empty item and their prices.
  for (int i = 0; i < 2; ++i) {
    game::SlotData* s = slot(bar0, i);
    auto& pool = shop->CurrentShopItems;
    pool.erase(std::find(pool.begin(), pool.end(), plat::Ref<game::SlotData>(s)));
    s->Occupied = false;
    s->DeleteSlotPriceNPC();
    s->ClassList.front().ItemID.clear();
    s->ClassList.front().DefaultPrice = s->ClassList.front().TolerancePrice = 0;
    plat::destroy(s->myValue.get());
    bar0->ItemCurrentlyOccupy -= 1;
  }
  step();

  game::BoxDataHolder* b = held_box("B2", "Cola", 8);
  fill(bar0);
  EXPECT_EQ(toasts("添加项目 x4"), 1u);
  EXPECT_EQ(b->activeOccupiedSlot, 4);
  const float expected[] = {2.5f, 3.0f, 3.5f, 2.5f, 2.5f};
  for (int i = 0; i < 5; ++i) {
    game::SlotData* s = slot(bar0, i);
    SCOPED_TRACE(s->object().name());
    EXPECT_EQ(s->CurrentPrice, expected[i]);
    ASSERT_EQ(s->ClassList.size(), 1u);
    EXPECT_EQ(s->ClassList.front().ItemID, "Cola");
    EXPECT_EQ(s->ClassList.front().CurrentPrice, expected[i]);
    EXPECT_EQ(s->ClassList.front().TolerancePrice, 2.59f);
    EXPECT_EQ(save().load<float>("U1" + s->object().name() + "_currentPrice", kShelf), expected[i]);
  }
}

TEST_F(PlayerFill, EraseThrowsTheItemsAwayAndADestroyErasesSilently) {
  game::ShelfData* bar0 = bar(shelf, 0);
  held_box("B1", "Cola", 3);
  fill(bar0);
  ASSERT_EQ(shop->CurrentShopItems.size(), 3u);
  plat::GameObject* firstItem = slot(bar0, 0)->myValue.get();
  ASSERT_NE(firstItem, nullptr);

  bar0->RemoveShelfContent();
  step();
  EXPECT_EQ(toasts("SHELF ERASED!"), 1u);
  EXPECT_TRUE(hud->active_self());
  EXPECT_TRUE(hub->playerController->enabled());
  EXPECT_TRUE(shop->CurrentShopItems.empty());
  EXPECT_EQ(bar0->ItemCurrentlyOccupy, 0);
  EXPECT_EQ(bar0->currentItemHeld, "");
  EXPECT_EQ(bar0->npcItemHeld, "Cola");
  for (int i = 0; i < 3; ++i) {
    game::SlotData* s = slot(bar0, i);
    EXPECT_FALSE(s->Occupied);
    EXPECT_TRUE(s->ClassList.empty());
    EXPECT_EQ(s->CurrentPrice, 0.0f);
    EXPECT_FALSE(s->myValue);
  }
  EXPECT_EQ(keys_of("U1", kShelf), (Strings{"U1Bar01_globalPrice", "U1Bar01npcHeld"}));

  // Erased as part of a unit's removal: no toast, and the controls stay off for the removal.
  held_box("B2", "Cola", 2);
  fill(bar0);
  hub->shelfDestroy = true;
  bar0->RemoveShelfContent();
  step();
  EXPECT_EQ(toasts("SHELF ERASED!"), 1u);
  EXPECT_FALSE(hud->active_self());
  EXPECT_FALSE(hub->playerController->enabled());
  EXPECT_FALSE(hub->cameraController->enabled());
  EXPECT_TRUE(shop->CurrentShopItems.empty());
  hub->shelfDestroy = false;
}

TEST_F(PlayerFill, AnItemErasedInFlightGivesTheFlightBack) {
  game::ShelfData* bar0 = bar(shelf, 0);
  held_box("B1", "Cola", 8);
  bar0->StartFillShelfCoroutine();
  step(10);
  ASSERT_TRUE(hub->itemLerp);
  hub->moveProgress = false;  // let the erase run as if from the other prompt
  bar0->RemoveShelfContent();
  step();
  EXPECT_FALSE(hub->itemLerp);
  // The fill goes on with its next items instead of waiting for ever (the erased one counts as placed).
  for (int i = 0; i < 1000 && bar0->playerUse; ++i) step();
  EXPECT_FALSE(bar0->playerUse);
  EXPECT_EQ(toasts("添加项目 x6"), 1u);
  EXPECT_EQ(bar0->ItemCurrentlyOccupy, 5);
}

}  // namespace
}  // namespace shelvestest
