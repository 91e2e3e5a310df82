// The computer's catalogue pages, card locks, steppers and the order basket, on the store of StoreTest
// with a computer screen built in code.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/ordering/BasketOrderData.h"
#include "store_core/ordering/ButtonDisabler.h"
#include "store_core/ordering/ItemSpecification.h"
#include "store_core/ordering/UpdateTotalBalance.h"
#include "store_core/save/SaveGameData.h"
#include "tests/store_core/ordering/ComputerFixture.h"

namespace storetest {
namespace {

using Strings = std::vector<std::string>;

class Catalogue : public ComputerTest {};

TEST_F(Catalogue, PagesListTheirCategoryByTierInCatalogueOrderOnceBuilt) {
  rows() = {row("A", "Snacks", 1, 2), row("Cola", "Beverages", 1, 1), row("B", "Snacks", 1, 1),
            row("C", "Snacks", 1, 2), row("Shelf Unit", "Furnitures", 99.99f, 1)};
  pageCategories_ = {"Snacks", "Furnitures", "Frozen"};
  load_store();
  step(20);  // 0.2 s after the pages start (frame 1): not yet
  EXPECT_EQ(page("Snacks"), Strings{});
  step(1);
  EXPECT_EQ(page("Snacks"), (Strings{"B", "A", "C"}));
  EXPECT_EQ(page("Furnitures"), Strings{"Shelf Unit"});
  EXPECT_EQ(page("Frozen"), Strings{});
  step(50);
  EXPECT_EQ(page("Snacks").size(), 3u) << "pages are built once";

  // The card carries its row: texts, picture and fields.
  game::ItemSpecification* a = card("A");
  EXPECT_EQ(a->ItemName->text, "A");
  EXPECT_EQ(a->ItemDescription->text, "A of the test");
  EXPECT_EQ(a->ItemType->text, "Snacks");
  EXPECT_EQ(a->ItemPrice->text, "$1");
  EXPECT_EQ(card("Shelf Unit")->ItemPrice->text, "$99.99");
  EXPECT_EQ(a->ItemImage->sprite, "sprites/A.png");
  EXPECT_EQ(a->Tier, 2);
  EXPECT_EQ(a->price, 1.0f);
}

TEST_F(Catalogue, CardsAreLockedBelowTheirTierEachTimeTheyShow) {
  rows() = {row("T1", "Snacks", 1, 1), row("T3", "Snacks", 1, 3), row("T4", "Snacks", 1, 4),
            row("Shelf Unit", "Furnitures", 99.99f, 1), row("Big Shelf", "Furnitures", 300, 5)};
  save().save("StoreLevel", 3);
  open_store();
  struct Case {
    const char* id;
    bool locked;
    const char* background;
    bool adding, simple;
  };
  const Case cases[] = {
      {"T1", false, "card_goods.png", true, false},
      {"T3", false, "card_goods.png", true, false},
      {"T4", true, "card_locked.png", false, false},
      {"Shelf Unit", false, "card_locked.png", false, true},
      {"Big Shelf", true, "card_locked.png", false, false},
  };
  for (const Case& c : cases) {
    game::ItemSpecification* s = card(c.id);
    ASSERT_NE(s, nullptr) << c.id;
    EXPECT_EQ(s->LevelLock->active_self(), c.locked) << c.id;
    EXPECT_EQ(s->myImage->sprite, c.background) << c.id;
    EXPECT_EQ(s->Adding->active_self(), c.adding) << c.id;
    EXPECT_EQ(s->SimpleAdding->active_self(), c.simple) << c.id;
  }
  EXPECT_EQ(card("T4")->LevelLockTier->text, "等级 4");
  EXPECT_EQ(card("T3")->LevelLockTier->text, "等级 3");

  // A level-up shows at the next opening of the screen.
  game::SaveGameData::StoreLevel = 4;
  EXPECT_TRUE(card("T4")->LevelLock->active_self());
  pc_.root->set_active(false);
  pc_.root->set_active(true);
  EXPECT_FALSE(card("T4")->LevelLock->active_self());
  EXPECT_TRUE(card("T4")->Adding->active_self());
}

TEST_F(Catalogue, TierOneIsNeverLockedAlsoAtLevelZero) {
  struct Case {
    int tier, level;
    bool locked;
  };
  const Case cases[] = {{1, 0, false}, {1, 1, false}, {2, 0, true},  {2, 1, true},
                        {2, 2, false}, {4, 3, true},  {4, 4, false}, {0, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(game::ItemSpecification::locked(c.tier, c.level), c.locked) << c.tier << " at " << c.level;
}

TEST_F(Catalogue, TheStepperRunsFromZeroToTwelve) {
  open_store();
  game::ItemSpecification* chips = card("Chips");
  EXPECT_FALSE(chips->BasketOrder->active_self());
  chips->Decrease();
  EXPECT_EQ(chips->amount, 0.0f);
  EXPECT_FALSE(chips->BasketOrder->active_self());
  chips->Increase();
  EXPECT_EQ(chips->amount, 1.0f);
  EXPECT_TRUE(chips->BasketOrder->active_self()) << "the add control shows from 0 to 1";
  for (int i = 0; i < 15; ++i) chips->Increase();
  EXPECT_EQ(chips->amount, 12.0f);
  step();
  EXPECT_EQ(chips->amountField->text(), "12");
  chips->amountField->set_text("5");  // typing has no lasting effect
  step();
  EXPECT_EQ(chips->amountField->text(), "12");
  for (int i = 0; i < 11; ++i) chips->Decrease();
  EXPECT_TRUE(chips->BasketOrder->active_self());
  chips->Decrease();
  EXPECT_EQ(chips->amount, 0.0f);
  EXPECT_FALSE(chips->BasketOrder->active_self());
  EXPECT_EQ(plays(7), 1 + 1 + 15 + 12);
}

// A goods line's quantity counts boxes of eight: quantity 3 at 2.5 costs 60 (not 7.5), quantity 0 is
// one box at 20; a furniture line costs its price once.
TEST_F(Catalogue, LinePricesCountBoxesOfEight) {
  open_store();
  game::ItemSpecification* chips = card("Chips");
  for (int i = 0; i < 3; ++i) chips->Increase();
  chips->CreateList();
  chips->amount = 0;
  chips->CreateList();
  card("Shelf Unit")->CreateList();
  const auto l = lines();
  ASSERT_EQ(l.size(), 3u);
  struct Want {
    float price, quantity;
    const char *name, *shown;
  };
  const Want want[] = {
      {60.0f, 3, "Chips x3", "$60"}, {20.0f, 1, "Chips x1", "$20"}, {99.99f, 1, "Shelf Unit x1", "$99.99"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(l[i]->Price, want[i].price) << i;
    EXPECT_EQ(l[i]->Quanity, want[i].quantity) << i;
    EXPECT_EQ(l[i]->ItemName->text, want[i].name) << i;
    EXPECT_EQ(l[i]->ItemCalculatedPrice->text, want[i].shown) << i;
  }
  EXPECT_EQ(l[0]->boxes(), 3);
  EXPECT_EQ(l[1]->boxes(), 1);
  EXPECT_EQ(pc_.basket->totalBalance, 60.0f + 20.0f + 99.99f);
  EXPECT_EQ(pc_.total->text, "<color=#14EE00>$</color>179.99");
  EXPECT_EQ(pc_.count->text, "3");
  EXPECT_EQ(plays(9), 3);
  EXPECT_EQ(pc_.glow->current_state(), "ScaleGlow");
  EXPECT_EQ(chips->amount, 0.0f) << "adding leaves the card's amount as it was";

  // The float32 product in the order written: 12 boxes at 1.49.
  chips->price = 1.49f;
  chips->amount = 12;
  float price = 0, quantity = 0;
  chips->line_price(price, quantity);
  EXPECT_EQ(price, 1.49f * 8.0f * 12.0f);
}

TEST_F(Catalogue, TheBasketHoldsFiveLinesAndTakesOneMoreAfterARemoval) {
  open_store();
  game::ItemSpecification* chips = card("Chips");
  for (int i = 0; i < 5; ++i) chips->CreateList();  // the same card makes a line each time
  EXPECT_EQ(lines().size(), 5u);
  chips->CreateList();
  EXPECT_EQ(lines().size(), 5u);
  EXPECT_EQ(toasts().back(), "每个订单最多 5 件商品");
  EXPECT_EQ(pc_.count->text, "5");

  lines()[1]->RemoveOrder();
  EXPECT_EQ(pc_.count->text, "4");
  EXPECT_EQ(pc_.total->text, "<color=#14EE00>$</color>80.00");
  step();  // the removed line is gone at the end of the frame
  chips->CreateList();
  EXPECT_EQ(lines().size(), 5u);
  EXPECT_EQ(pc_.content->child_count(), 5u);

  // Emptying: a total of 0.00 and a count of 0; the buttons stay until the panel is closed.
  pc_.toggle->Enabler();
  step();
  EXPECT_TRUE(pc_.orderButton->active_self());
  pc_.basket->RemoveTotal();
  step();
  EXPECT_EQ(pc_.total->text, "<color=#14EE00>$</color>0.00");
  EXPECT_EQ(pc_.count->text, "0");
  EXPECT_EQ(pc_.content->child_count(), 0u);
  EXPECT_TRUE(pc_.orderButton->active_self());
  EXPECT_TRUE(pc_.emptyButton->active_self());
  pc_.toggle->Enabler();
  EXPECT_FALSE(pc_.basketPanel->active_self());
  EXPECT_FALSE(pc_.orderButton->active_self());
  pc_.toggle->Enabler();
  EXPECT_TRUE(pc_.basketPanel->active_self());
  EXPECT_FALSE(pc_.orderButton->active_self()) << "an empty basket opens without its buttons";
}

// The line list is class-wide, but a new day's basket starts empty: no line of yesterday's scene is
// counted, totalled or ordered.
TEST_F(Catalogue, ANewDaysBasketHoldsNoLineOfYesterday) {
  open_store();
  card("Chips")->CreateList();
  card("Shelf Unit")->CreateList();
  ASSERT_EQ(game::UpdateTotalBalance::currentBasketItems->size(), 2u);
  reload_store();
  step(30);
  EXPECT_TRUE(game::UpdateTotalBalance::currentBasketItems->empty());
  card("Chips")->CreateList();
  EXPECT_EQ(pc_.count->text, "1");
  EXPECT_EQ(pc_.basket->totalBalance, 20.0f);
}

}  // namespace
}  // namespace storetest
