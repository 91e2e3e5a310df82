// Tapping props at the register and scanning the counter items: the tap's tests, the role table, the
// scan's bookkeeping (receipt, total, the day's margin), the payment choice and the start-up total.
#include <gtest/gtest.h>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/props/InteractObject.h"
#include "customers_checkout_staff/register/BasketSellData.h"
#include "customers_checkout_staff/register/BasketTotalPrice.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "customers_checkout_staff/register/InputBank.h"
#include "customers_checkout_staff/register/Occupy.h"
#include "customers_checkout_staff/register/SaleSettlement.h"
#include "customers_checkout_staff/register/TapToBlowUp.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"
#include "store_core/day/DayFinalizerData.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "tests/customers_checkout_staff/register/RegisterFixture.h"

namespace registertest {
namespace {

using game::BasketTotalPrice;
using game::NPC;

class Scan : public RegisterWorld {
 protected:
  // The player at the register and a served customer with these items on the counter.
  NPC* served(const std::vector<Item>& items) {
    player_enters();
    NPC* npc = customer(items);
    const std::size_t n = items.size();
    EXPECT_TRUE(run_until([this, n] { return counter[n - 1]->child_count() == 1; }));
    step();  // the last item's receiver starts
    return npc;
  }
  plat::GameObject* item(int i) { return counter[static_cast<std::size_t>(i)]->child(0); }
};

TEST_F(Scan, EachItemScansOnceAndBooksItsPriceAndMargin) {
  game::DayFinalizerData::ProfitValue = 1.0f;
  NPC* npc = served({{"Cola", 2.5f, 1.29f}, {"Milk", 1.49f, 1.49f}, {"Chips", 0.5f, 0.99f}});
  plat::random().force_next_float(0.75f);  // card
  plat::GameObject* first = item(0);
  tap(*first);
  EXPECT_TRUE(shop->SellProgress);
  EXPECT_TRUE(hub->InteractProgress);
  EXPECT_FALSE(leave->active_self());
  EXPECT_EQ(hub->ScannedCount, 1);  // counted at the tap
  // A second item tapped during the slide, and the first tapped again, do nothing.
  tap(*item(1));
  EXPECT_EQ(hub->ScannedCount, 1);
  ASSERT_TRUE(run_until([this] { return !shop->SellProgress; }));
  tap(*first);
  EXPECT_EQ(hub->ScannedCount, 1);
  EXPECT_FLOAT_EQ(BasketTotalPrice::Value, 2.5f);
  ASSERT_EQ(receipt->child_count(), 1u);
  const auto* row = receipt->child(0)->get<game::BasketSellData>();
  EXPECT_EQ(row->ItemUI->text, "Cola");
  EXPECT_EQ(row->PriceUI->text, "$2.50");
  step();
  EXPECT_EQ(totalLabel->text, "2.50$");
  EXPECT_TRUE(leave->active_self());

  scan_all();
  EXPECT_FLOAT_EQ(BasketTotalPrice::Value, 2.5f + 1.49f + 0.5f);
  EXPECT_EQ(receipt->child_count(), 3u);
  // Only the price above its default adds to the margin; equal and lower prices add nothing.
  EXPECT_FLOAT_EQ(game::DayFinalizerData::ProfitValue, 1.0f + (2.5f - 1.29f));
  EXPECT_EQ(hub->BasketCount, 0);
  EXPECT_EQ(hub->ScannedCount, 0);
  ASSERT_TRUE(run_until([npc] { return npc->BankCard->active_self(); }, 1.0));
  EXPECT_FALSE(npc->CashHandy->active_self());
}

TEST_F(Scan, TheTapMustHitThePropsOwnObject) {
  served({{"Cola", 2.5f, 1.29f}});
  // A child's collider in front of the item takes the tap: nothing happens.
  plat::GameObject* child = world().create("Sticker", item(0));
  child->transform().set_local_position(plat::Vec3(0, 0.2f, 0));
  child->add<plat::BoxCollider>()->set_size(plat::Vec3(0.1f, 0.1f, 0.1f));
  step();
  tap(*item(0));
  EXPECT_EQ(hub->ScannedCount, 0);
  EXPECT_FALSE(shop->SellProgress);
  plat::destroy(child);
  step();
  tap(*item(0));
  EXPECT_EQ(hub->ScannedCount, 1);
}

TEST_F(Scan, TapsAreIgnoredOutsideCashierModeAndWhileBusy) {
  served({{"Cola", 2.5f, 1.29f}});
  shop->currentlyCashierMode = false;
  tap(*item(0));
  shop->currentlyCashierMode = true;
  hub->InteractProgress = true;
  tap(*item(0));
  hub->InteractProgress = false;
  EXPECT_EQ(hub->ScannedCount, 0);
  EXPECT_EQ(toast_texts().size(), 0u);
}

TEST_F(Scan, ThePaymentChoiceWithAFixedDraw) {
  struct Case {
    float price;
    float r;
    bool card;
  };
  const Case cases[] = {{20.0f, 0.75f, true},
                        {20.0f, 0.5f, false},
                        {99.99f, 0.2f, false},
                        {100.0f, 0.2f, true},
                        {150.0f, 0.0f, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.price);
    SCOPED_TRACE(k.r);
    NPC* npc = customer({{"Thing", k.price, 1.0f}});
    player_enters();
    ASSERT_TRUE(run_until([this] { return counter[0]->child_count() == 1; }));
    step();
    plat::random().force_next_float(k.r);
    scan_all();
    ASSERT_TRUE(
        run_until([npc] { return npc->BankCard->active_self() || npc->CashHandy->active_self(); }, 1.0));
    EXPECT_EQ(npc->BankCard->active_self(), k.card);
    EXPECT_EQ(npc->CashHandy->active_self(), !k.card);
    game::InputBank::cardPaymentActive = true;
    game::SaleSettlement::settle(game::SaleSettlement::Payment::Card, *terminal);
    step();
  }
}

TEST_F(Scan, ScanItemOutsideCashierModeAsksForTheRegister) {
  plat::GameObject* thing = world().create("Thing");
  auto* prop = thing->add<game::InteractObject>();
  prop->CheckoutItem = true;
  prop->ScanItem();
  EXPECT_FALSE(hub->InteractProgress);
  step();
  ASSERT_EQ(toast_texts().size(), 1u);
  EXPECT_EQ(toast_texts()[0], "ENTER CASHIER TO SCAN ITEM!");
}

TEST_F(Scan, TheRegisterScreenStartsAtZero) {
  // A total left over from yesterday's scene is not billed to today's first customer.
  BasketTotalPrice::Value = 12.5f;
  plat::GameObject* label = world().create("Total2");
  label->add<plat::Text>();
  label->add<BasketTotalPrice>();
  step(2);
  EXPECT_FLOAT_EQ(BasketTotalPrice::Value, 0.0f);
  EXPECT_EQ(label->get<plat::Text>()->text, "0.00$");
}

}  // namespace
}  // namespace registertest
