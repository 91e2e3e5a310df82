// Props through the Interact button: the aim's view of a prop, every role flag in and out of cashier mode
// with and without a cash payment (a refusal never leaves the busy flag set), doors, the open sign and
// the computer.
#include <gtest/gtest.h>

#include <memory>
#include "customers_checkout_staff/props/InteractObject.h"
#include "customers_checkout_staff/register/CashRegisterHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Interactable.h"
#include "store_core/tools/InventoryClass.h"
#include "store_core/tools/InventoryHandler.h"
#include "tests/customers_checkout_staff/register/RegisterFixture.h"
#include "tests/support/LogCheckedTest.h"

namespace proptest {
namespace {

class Props : public testsupport::LogCheckedTest {
 protected:
  // A bare engine is enough here: the aim's view of a prop is read straight from the component,
  // with no store or register around it.
  plat::Engine engine;
};

TEST_F(Props, APropMarkedNoDetectHidesFromTheAim) {
  auto* prop = engine.world().create("Door")->add<game::InteractObject>();
  // Looked up by its base type, as code that knows nothing of props would find it; the flag set
  // later on the prop must show through this pointer.
  game::Interactable* seen = prop->object().get<game::Interactable>();
  ASSERT_EQ(seen, prop);
  EXPECT_FALSE(seen->hidden_from_aim());
  prop->NoDetect = true;
  EXPECT_TRUE(seen->hidden_from_aim());
}

class PropRoad : public registertest::RegisterWorld {
 protected:
  // The prop comes back with no role set. Tests set the role flag before the next step, because
  // the role already matters when the prop starts: a sign closes the store then.
  game::InteractObject* prop(const std::string& name) {
    plat::GameObject* g = world().create(name);
    auto* p = g->add<game::InteractObject>();
    return p;
  }
  // The 0.05 s after the press is enough for an immediate result to show, yet far shorter than a
  // door's 0.4 s turn, so a test can look at a prop or press it again in mid-turn.
  void press(game::InteractObject* p) {
    p->Interact();
    run_for(0.05);
  }
  // Gives an empty string when there is no toast, which is how a silent refusal is written in the
  // table of cases.
  std::string last_toast() const {
    const auto t = toast_texts();
    return t.empty() ? std::string() : t.back();
  }
};

TEST_F(PropRoad, RefusalsLeaveTheBusyFlagClear) {
  using Flag = bool game::InteractObject::*;
  // One row is one press: the role flag to set through a member pointer, the two shop states to
  // press in, and the toast expected. A null flag leaves the prop without a role.
  struct Case {
    const char* name;
    Flag flag;
    bool cashier, payment;
    const char* toast;  // "" for a silent refusal
  };
  const Case cases[] = {
      {"cash finish outside", &game::InteractObject::CheckCashAmount, false, false, ""},
      {"cash finish no payment", &game::InteractObject::CheckCashAmount, true, false, ""},
      {"cash finish change owed", &game::InteractObject::CheckCashAmount, true, true, "无效金额!"},
      {"compartment outside", &game::InteractObject::DollarBill, false, false, "ENTER CASH REGISTER!"},
      {"piece outside", &game::InteractObject::ChargebackBill, false, true, ""},
      {"piece no payment", &game::InteractObject::ChargebackBill, true, false, ""},
      {"drawer outside", &game::InteractObject::CashRegister, false, false, ""},
      {"drawer no payment", &game::InteractObject::CashRegister, true, false, "NO CUSTOMER NEARBY!"},
      {"card outside", &game::InteractObject::BankCard, false, false, ""},
      {"cash outside", &game::InteractObject::CashHandy, false, false, "ENTER CASH REGISTER!"},
      {"item outside", &game::InteractObject::CheckoutItem, false, false, "ENTER CASHIER TO SCAN ITEM!"},
      {"no flag", nullptr, true, true, ""},
  };
  // One cent of change is still owed, so the "change owed" row is refused even though cashier mode
  // and the payment are both on.
  reg->change = 0.01f;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Toasts of the row before must go first, or a silent refusal would read the previous row's
    // text and fail.
    for (plat::GameObject* t : toastPanel->children()) plat::destroy(t);
    step();
    shop->currentlyCashierMode = k.cashier;
    shop->currentlyCashPayment = k.payment;
    game::InteractObject* p = prop(k.name);
    if (k.flag) p->*k.flag = true;
    step();
    press(p);
    // A refusal that kept this flag or left the button disabled would block the presses that
    // follow it, so both are checked after every row, the silent ones included.
    EXPECT_FALSE(hub->InteractProgress);
    EXPECT_TRUE(hub->InteractButton->interactable);
    EXPECT_EQ(last_toast(), k.toast);
    // A refused press must not end the payment either.
    EXPECT_EQ(shop->currentlyCashPayment, k.payment);
  }
}

TEST_F(PropRoad, TheButtonRoadNeedsTheExactChangeAndOpensTheDrawerAtOnce) {
  shop->currentlyCashierMode = true;
  shop->currentlyCashPayment = true;
  reg->change = 0.01f;  // the tap road would settle this
  game::InteractObject* cash = prop("Cash");
  cash->CheckCashAmount = true;
  step();
  press(cash);
  EXPECT_EQ(last_toast(), "无效金额!");
  // The payment has to survive the refusal for the next part too: in cashier mode without a
  // payment the drawer only answers "NO CUSTOMER NEARBY!".
  EXPECT_TRUE(shop->currentlyCashPayment);
  // The drawer: the overlay comes with the press, not a second later.
  press(drawer->get<game::InteractObject>());
  EXPECT_TRUE(drawer->get<game::InteractObject>()->registerStatus);
  EXPECT_TRUE(reg->MoneyCanvas->active_self());
  EXPECT_FALSE(hub->InteractProgress);
  EXPECT_EQ(logged("HERE"), 1u);
  // The same press toggles the drawer, so a second one takes the overlay away again.
  press(drawer->get<game::InteractObject>());
  EXPECT_FALSE(reg->MoneyCanvas->active_self());
}

TEST_F(PropRoad, ADoorTurnHoldsThePressesASignTurnDoesNot) {
  game::InteractObject* door = prop("DoorLeft");
  door->Door = true;
  door->doorOpen = plat::Vec3(0, 95, 0);
  step();
  press(door);
  EXPECT_TRUE(door->currentStatus);
  EXPECT_TRUE(hub->InteractProgress);  // held for the 0.4 s turn
  press(door);                         // ignored
  // Had the second press counted, the door would have toggled back to false.
  EXPECT_TRUE(door->currentStatus);
  EXPECT_FALSE(hub->InteractButton->interactable);
  // Two presses have used 0.1 s, so this brings the total to 0.5 s, past the end of the 0.4 s
  // turn.
  run_for(0.4);
  EXPECT_FALSE(hub->InteractProgress);
  EXPECT_NEAR(door->transform().local_euler().y, 95.0f, 1e-3);
  press(door);
  run_for(0.5);
  EXPECT_FALSE(door->currentStatus);
  EXPECT_NEAR(door->transform().local_euler().y, 0.0f, 1e-3);

  game::InteractObject* sign = prop("DoorOpener");
  sign->OpenShop = true;
  // The sign has to start before the first press; otherwise its closing of the store at start
  // could undo the opening under test.
  run_for(0.5);  // it closes the store when it starts
  EXPECT_FALSE(shop->Open);
  press(sign);
  EXPECT_TRUE(shop->Open);
  EXPECT_EQ(last_toast(), "商店营业!");
  EXPECT_FALSE(hub->EraserButton->interactable);
  EXPECT_FALSE(hub->InteractProgress);
  // Only 0.05 s into the sign's turn, where a door would ignore the press. The store closes at
  // once and the eraser button comes back with it.
  press(sign);  // served mid-turn
  EXPECT_FALSE(shop->Open);
  EXPECT_EQ(last_toast(), "商店关门!");
  EXPECT_TRUE(hub->EraserButton->interactable);
  run_for(0.5);
  EXPECT_NEAR(sign->transform().local_euler().y, 180.0f, 1e-3);  // -180 read back
  EXPECT_FALSE(hub->InteractProgress);
}

TEST_F(PropRoad, OpeningTheStorePutsTheToolAway) {
  plat::GameObject* tools = world().create("Tools");
  auto* handler = tools->add<game::InventoryHandler>();
  auto eraser = std::make_shared<game::InventoryClass>();
  eraser->InventoryName = "Eraser";
  handler->inventoryClasses.push_back(eraser);
  hub->inventoryHandler = handler;
  game::InteractObject* sign = prop("DoorOpener");
  sign->OpenShop = true;
  run_for(0.5);
  // Taken in hand only after the sign has started and the store is closed, so the press that opens
  // the store is what empties the hand.
  handler->FetchInventoryItem("Eraser");
  ASSERT_EQ(*game::InventoryHandler::currentInventoryItem, "Eraser");
  press(sign);
  EXPECT_TRUE(shop->Open);
  // An empty name means no tool is held. The button is disabled as well, so the eraser cannot be
  // picked again from there while the store is open.
  EXPECT_EQ(*game::InventoryHandler::currentInventoryItem, "");
  EXPECT_FALSE(hub->EraserButton->interactable);
  run_for(0.5);
  press(sign);
  EXPECT_TRUE(hub->EraserButton->interactable);
}

TEST_F(PropRoad, TheStoreIsClosedWhenTheSignStarts) {
  // The store, the button and the sign are all set to the opposite of the closed state, so each
  // check below fails unless the start really resets it.
  shop->Open = true;
  hub->EraserButton->interactable = false;
  game::InteractObject* sign = prop("DoorOpener");
  sign->OpenShop = true;
  sign->currentStatus = true;
  step();
  EXPECT_FALSE(shop->Open);
  EXPECT_FALSE(sign->currentStatus);
  EXPECT_TRUE(hub->EraserButton->interactable);
  // Another prop does not touch the store.
  shop->Open = true;
  // Two steps give this door time to start. With the store open again beforehand, a reset not tied
  // to the sign's role would show as a closed store.
  prop("Door")->Door = true;
  step(2);
  EXPECT_TRUE(shop->Open);
}

TEST_F(PropRoad, TheComputerShowsItsScreen) {
  game::InteractObject* computer = prop("Computer");
  computer->Computer = true;
  plat::GameObject* screen = world().create("ComputerScreen");
  // Hidden first, so that the press alone can account for the screen being active.
  screen->set_active(false);
  computer->targetTurnOn = screen;
  step();
  press(computer);
  EXPECT_TRUE(screen->active_self());
  // Showing the screen involves no turn to wait for, so the press must not stay held.
  EXPECT_FALSE(hub->InteractProgress);
}

}  // namespace
}  // namespace proptest
