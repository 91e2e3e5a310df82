// Paying at the register: the settlement over {cash, card} x unsatisfied x an over-priced slot x a
// vending machine, the end of the day, the bill and the change, a scripted cash payment on real tweens,
// and the card terminal's parse, tolerance and guard.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/props/InteractObject.h"
#include "customers_checkout_staff/register/BasketTotalPrice.h"
#include "customers_checkout_staff/register/CashRegisterHandler.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "customers_checkout_staff/register/InputBank.h"
#include "customers_checkout_staff/register/Occupy.h"
#include "customers_checkout_staff/register/RotateMoveCamera.h"
#include "customers_checkout_staff/register/SaleSettlement.h"
#include "customers_checkout_staff/register/TapToBlowUp.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/nav/NavDestination.h"
#include "platform/save/SaveStore.h"
#include "platform/text/Text.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "store_core/day/DailyStats.h"
#include "store_core/day/XPFill.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/SlotData.h"
#include "store_core/vending/VendingMachineData.h"
#include "tests/customers_checkout_staff/register/RegisterFixture.h"

namespace registertest {
namespace {

using game::BasketTotalPrice;
using game::NPC;
using game::SaleSettlement;

// The fallback of -1 cannot equal a balance these tests expect, so a balance that was not saved
// fails the comparison.
float saved_balance() { return plat::SaveStore::current().load_or("Balance", -1.0f); }

// Drives a sale through the shared register world: scanned() brings a customer to the point of
// paying, then one of the pay helpers finishes it. An ASSERT inside a helper leaves just that
// helper, so the test goes on after such a failure.
class Payment : public RegisterWorld {
 protected:
  // The player at the register, a customer with these items scanned, holding out its card or cash.
  NPC* scanned(const std::vector<Item>& items, bool card) {
    // The player comes first: with an empty queue the register stays free, and the customer is
    // then called as soon as it arrives.
    player_enters();
    NPC* npc = customer(items);
    const std::size_t n = items.size();
    // Items are laid out in slot order, so the last item's slot filling means the pack-out is
    // over. This needs one to three items: the counter has three slots, and an empty list would
    // wrap n - 1.
    EXPECT_TRUE(run_until([this, n] { return counter[n - 1]->child_count() == 1; }));
    step();
    // The draw is fixed before the scan, ahead of the customer's choice of payment: 0.9 leads to
    // the card, 0.1 to the cash.
    plat::random().force_next_float(card ? 0.9f : 0.1f);
    scan_all();
    EXPECT_TRUE(
        run_until([npc, card] { return (card ? npc->BankCard : npc->CashHandy)->active_self(); }, 1.0));
    step();
    return npc;
  }
  // Taps the cash (the hand-over), then the cash again to finish.
  void pay_cash_exactly(NPC* npc) {
    tap(*npc->CashHandy);
    ASSERT_TRUE(shop->currentlyCashPayment);
    // Overwrites the change that the first tap worked out. With nothing owed, the second tap is
    // accepted as the finish instead of being refused as a wrong amount.
    reg->change = 0.0f;  // the change laid out (the cash test lays it out piece by piece)
    tap(*npc->CashHandy);
  }
  void pay_card(NPC* npc) {
    tap(*npc->BankCard);
    ASSERT_TRUE(game::InputBank::cardPaymentActive);
    run_for(1.1);
    // The total is read here, before the settlement sets it back to 0, and typed with two decimals
    // as a player would.
    confirm(plat::format_f2(BasketTotalPrice::Value));
  }
  // Compares whole strings, so spacing, punctuation and a trailing NUL all count.
  bool toasted(const std::string& text) const {
    for (const std::string& t : toast_texts())
      if (t == text) return true;
    return false;
  }
};

TEST_F(Payment, SettlementTable) {
  struct Case {
    bool card, unsatisfied, pricy, vending;
  };
  std::vector<Case> cases;
  // Each bit of i is one flag: i = 5 (binary 0101) is a card payment with an over-priced slot.
  // Vending is the highest bit, so the first eight cases run without a machine and the last eight
  // share one.
  for (int i = 0; i < 16; ++i) cases.push_back({(i & 1) != 0, (i & 2) != 0, (i & 4) != 0, (i & 8) != 0});
  plat::GameObject* machine = nullptr;
  int served = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.card ? "card" : "cash") + (k.unsatisfied ? " unsatisfied" : "") +
                 (k.pricy ? " pricy" : "") + (k.vending ? " vending" : ""));
    if (k.vending && !machine) {
      machine = world().create("VendingMachine04");
      shop->CurrentVendingMachines.emplace_back(machine->add<game::VendingMachineData>());
    }
    if (!k.vending && machine) {
      shop->CurrentVendingMachines.clear();
      plat::destroy(machine);
      machine = nullptr;
    }
    game::SaveGameData::Balance = 100.0f;
    shop->CurrentPeopleInside = 1;
    // The sale toast reads the same in all sixteen cases, so one left from the case before would
    // hide a missing one.
    for (plat::GameObject* t : toastPanel->children()) plat::destroy(t);
    step();
    // These counters run on through the whole table, so each case compares against the values it
    // started with. The balance and the head count are set afresh instead.
    const int angry = game::DailyStats::AngryCustomer, happy = game::DailyStats::HappyCustomer;
    const float fill = game::XPFill::fill;
    NPC* npc = scanned({{"Cola", 2.5f, 1.29f}, {"Milk", 5.0f, 1.49f}}, k.card);
    npc->unsatisfied = k.unsatisfied;
    // The slot exists in each case but only a pricy customer points to it. That way the check on
    // someoneDesire also shows that a sale without a complaint leaves the slot alone.
    plat::GameObject* slotObject = world().create("DearSlot");
    auto* dear = slotObject->add<game::SlotData>();
    dear->ClassList.push_back({});
    dear->ClassList[0].ItemID = "Wine";
    dear->someoneDesire = true;
    if (k.pricy) npc->pricySlot = dear;
    // A copy of the references, taken before paying, so the items can still be checked once the
    // settlement has destroyed them.
    const std::vector<plat::Ref<plat::GameObject>> items = npc->myBasketItems;
    if (k.card)
      pay_card(npc);
    else
      pay_cash_exactly(npc);
    ++served;
    // Money: 7.50, and a tip of 2 for cash, saved at once.
    const float expected = k.card ? 100.0f + 7.5f : 100.0f + 7.5f + 2.0f;
    EXPECT_FLOAT_EQ(game::SaveGameData::Balance, expected);
    // No frame runs between the payment and this check, so the save has to happen within the
    // settlement itself.
    EXPECT_FLOAT_EQ(saved_balance(), expected);
    // Counters: angry when unsatisfied; the complaint or a review and happy.
    EXPECT_EQ(game::DailyStats::AngryCustomer, angry + (k.unsatisfied ? 1 : 0));
    // Happy depends on the over-priced slot alone. An unsatisfied customer without one raises both
    // counters: angry by 1 and happy by 1.
    EXPECT_EQ(game::DailyStats::HappyCustomer, happy + (k.pricy ? 0 : 1));
    EXPECT_FLOAT_EQ(game::DailyStats::customerServed, static_cast<float>(served));
    EXPECT_NEAR(game::XPFill::fill, fill + 0.03f, 1e-6);
    EXPECT_EQ(shop->CurrentPeopleInside, 0);
    EXPECT_EQ(dear->someoneDesire, !k.pricy);
    step();
    // The message ends in a NUL character. It is appended as a one-character string because a
    // literal converted to std::string would stop at the NUL, and toasted() would then find no
    // match.
    EXPECT_EQ(toasted("Wine 对我来说太贵了。但其他一切都很好." + std::string(1, '\0')), k.pricy);
    EXPECT_EQ(toasted("售卖  $7.50"), true);
    EXPECT_EQ(toasted("好服务！收到 2$ 小费."), !k.card);
    // The customer leaves with its bag; its items and the receipt are gone; the register is free.
    EXPECT_EQ(npc->object().tag(), "deathNPC");
    EXPECT_TRUE(npc->Bag->active_self());
    for (const auto& item : items) EXPECT_FALSE(item);
    EXPECT_EQ(receipt->child_count(), 0u);
    EXPECT_FLOAT_EQ(BasketTotalPrice::Value, 0.0f);
    const plat::GameObject* target = npc->get<plat::NavDestination>()->target.get();
    // With a vending machine in the shop the customer's next target is something other than the
    // exit point.
    EXPECT_EQ(target == exitPoint, !k.vending);
    for (plat::GameObject* slot : counter) EXPECT_FALSE(slot->get<game::Occupy>()->Occupied);
    EXPECT_FALSE(queue->customerInProgress);
    EXPECT_FALSE(hub->InteractProgress);
    EXPECT_FALSE(shop->currentlyCashPayment);
    EXPECT_FALSE(game::InputBank::cardPaymentActive);
    EXPECT_FALSE(hub->TerminalUI->active_self());
    EXPECT_TRUE(leave->active_self());
    if (k.card) {
      EXPECT_EQ(terminalField->text(), "GOOD PRICE!");
      // Tapping the card moved the camera to the terminal. After 1.1 s it must be back at the
      // local position the fixture gave it.
      run_for(1.1);
      EXPECT_NEAR(
          glm::distance(shop->shopCamera->transform().local_position(), plat::Vec3(0.598f, 1.17f, 0.084f)),
          0.0f, 1e-4);
    }
    plat::destroy(slotObject);
    plat::destroy(&npc->object());
    step();
  }
  // Half of the sixteen cases pay by card and each logs this once; the cash sales log nothing of
  // the kind.
  EXPECT_EQ(logged("PRICE ACCEPTED"), 8u);
}

TEST_F(Payment, TheFifteenthSaleEndsTheDayTwoSecondsLater) {
  game::DailyStats::customerServed = 13.0f;
  NPC* a = scanned({{"Cola", 2.5f, 1.29f}}, true);
  pay_card(a);
  // Longer than the two-second delay, so an end of day started one sale too early would show by
  // now.
  run_for(2.5);
  EXPECT_FALSE(hub->endDayActive);  // the fourteenth
  NPC* b = scanned({{"Cola", 2.5f, 1.29f}}, true);
  pay_card(b);
  // 1.9 s and then 0.2 s more bracket the delay: nothing at 1.9, the day over at 2.1.
  run_for(1.9);
  EXPECT_FALSE(hub->nextDay->active_self());
  run_for(0.2);
  EXPECT_TRUE(hub->endDayActive);
  EXPECT_TRUE(hub->nextDay->active_self());
}

TEST_F(Payment, TheNextQueuedCustomerUnpacksAtOnceAndAGoneItemIsSkipped) {
  NPC* a = customer({{"Cola", 2.5f, 1.29f}, {"Milk", 1.0f, 1.0f}});
  NPC* b = customer({{"Chips", 1.0f, 0.99f}});
  run_for(0.5);
  ASSERT_TRUE(b->iAmWaiting);
  player_enters();
  ASSERT_TRUE(run_until([this] { return counter[1]->child_count() == 1; }));
  step();
  plat::random().force_next_float(0.9f);
  scan_all();
  ASSERT_TRUE(run_until([a] { return a->BankCard->active_self(); }, 1.0));
  step();
  // The item goes after it was scanned but before payment, so the settlement meets an empty
  // reference in the customer's list and has to pass over it.
  plat::destroy(a->myBasketItems[1].get());
  step();
  pay_card(a);
  EXPECT_EQ(logged("PRICE ACCEPTED"), 1u);
  EXPECT_EQ(queue->currentNPC.get(), b);
  // Compares addresses: the total must work on the next customer's own list, not on an equal copy.
  EXPECT_EQ(BasketTotalPrice::basket_items(), &b->myBasketItems);
  EXPECT_TRUE(run_until([this] { return counter[0]->child_count() == 1; }, 1.0));
}

TEST_F(Payment, BillAndChangeTable) {
  struct Case {
    float total, bill, change;
  };
  // The bill is the next of 10, 20, 50 and 100 strictly above the total. An exact 10.00 therefore
  // takes a 20 and gives 10 back, while 9.99 takes a 10.
  const Case cases[] = {
      {9.99f, 10, 0.01f}, {10.0f, 20, 10.0f}, {20.0f, 50, 30.0f}, {45.0f, 50, 5.0f}, {99.99f, 100, 0.01f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.total);
    BasketTotalPrice::Value = k.total;
    reg->CalculateBigBill();
    EXPECT_FLOAT_EQ(reg->billWeUse, k.bill);
    EXPECT_NEAR(reg->change, k.change, 1e-4);
  }
  // From 100 on only a card pays: the values stay as they were.
  BasketTotalPrice::Value = 100.0f;
  reg->CalculateBigBill();
  EXPECT_FLOAT_EQ(reg->billWeUse, 100.0f);
  // 0.01 is left over from the 99.99 row. A fresh calculation for 100 would not give it, so this
  // shows that the call changed nothing.
  EXPECT_NEAR(reg->change, 0.01f, 1e-4);
  EXPECT_TRUE(reg->BillCanvas->active_self());
  reg->change = -1.0f;
  step();
  EXPECT_EQ(changeLabel->text, "$-1.00");
}

TEST_F(Payment, ACashPaymentLaidOutPieceByPiece) {
  // Total 4.50: a bill of 10, change 5.50 = a 5 bill and two 0.25 coins.
  NPC* npc = scanned({{"Cola", 2.5f, 1.29f}, {"Milk", 2.0f, 1.49f}}, false);
  tap(*drawer);  // no cash payment yet
  step();
  EXPECT_TRUE(toasted("NO CUSTOMER NEARBY!"));
  EXPECT_FALSE(hub->InteractProgress);
  tap(*npc->CashHandy);
  // The same prop now carries another role, which is why a second tap on it tries to finish the
  // payment instead of starting it.
  EXPECT_EQ(npc->CashHandy->get<game::TapToBlowUp>()->forWhatUse, "CashyFinish");
  EXPECT_FLOAT_EQ(reg->billWeUse, 10.0f);
  EXPECT_NEAR(reg->change, 5.5f, 1e-5);
  EXPECT_TRUE(reg->BillCanvas->active_self());
  EXPECT_FALSE(leave->active_self());
  // The drawer: the overlay comes 1 s after opening.
  tap(*drawer);
  EXPECT_TRUE(drawer->get<game::InteractObject>()->registerStatus);
  run_for(0.9);
  EXPECT_FALSE(reg->MoneyCanvas->active_self());
  run_for(0.2);
  EXPECT_TRUE(reg->MoneyCanvas->active_self());
  // Finishing too early is refused.
  tap(*npc->CashHandy);
  step();
  EXPECT_TRUE(toasted("无效金额!"));
  EXPECT_FALSE(hub->InteractProgress);
  // Three bills of 5 are too many; two go back.
  for (int i = 0; i < 3; ++i) {
    tap(*billBox);
    ASSERT_TRUE(run_until([this] { return !hub->InteractProgress; }, 1.0));
  }
  // 5.50 - 3 x 5.00 = -9.50: change counts what is still owed, and going below zero means too much
  // was laid out.
  EXPECT_NEAR(reg->change, -9.5f, 1e-4);
  EXPECT_EQ(reg->currentBills.size(), 3u);
  run_for(0.5);  // the last piece lands
  for (int i = 0; i < 2; ++i) {
    // The last piece is looked up again in each round because returning one shortens the list. Two
    // returns bring the change from -9.50 to 0.50.
    plat::GameObject* piece = reg->currentBills.back().get();
    tap(*piece);
    ASSERT_TRUE(run_until([this] { return !hub->InteractProgress; }, 1.0));
  }
  EXPECT_NEAR(reg->change, 0.5f, 1e-4);
  EXPECT_EQ(reg->currentBills.size(), 1u);
  for (int i = 0; i < 2; ++i) {
    tap(*coinBox);
    ASSERT_TRUE(run_until([this] { return !hub->InteractProgress; }, 1.0));
  }
  EXPECT_NEAR(reg->change, 0.0f, 1e-4);
  // Copied before the finish, so the pieces can be checked after the payment has cleaned them up.
  const std::vector<plat::Ref<plat::GameObject>> pieces = reg->currentBills;
  game::SaveGameData::Balance = 0.0f;
  tap(*npc->CashHandy);
  EXPECT_FLOAT_EQ(game::SaveGameData::Balance, 4.5f + 2.0f);
  step();
  for (const auto& p : pieces) EXPECT_FALSE(p);
  EXPECT_FALSE(reg->BillCanvas->active_self());
  EXPECT_FALSE(reg->MoneyCanvas->active_self());
  EXPECT_FALSE(drawer->get<game::InteractObject>()->registerStatus);
  EXPECT_FALSE(shop->currentlyCashPayment);
  EXPECT_FALSE(hub->InteractProgress);
}

TEST_F(Payment, ATotalOf999SettlesByTapWithNoMoneyLaidOut) {
  NPC* npc = scanned({{"Cola", 9.99f, 1.29f}}, false);
  tap(*npc->CashHandy);
  EXPECT_NEAR(reg->change, 0.01f, 1e-5);  // within the tap's 0.05 (the Interact button wants 0.001)
  game::SaveGameData::Balance = 0.0f;
  tap(*npc->CashHandy);
  // The full 9.99 and the tip of 2 are credited, 11.99 in all; the cent of change still owed is
  // not taken into account.
  EXPECT_FLOAT_EQ(game::SaveGameData::Balance, 9.99f + 2.0f);
  EXPECT_FALSE(shop->currentlyCashPayment);
}

TEST_F(Payment, TerminalParseAndToleranceTable) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // A comma counts only as a thousands separator, so 1,234.5 reads as 1234.5 and 12,5 is refused.
  // 1e39 is beyond the range of a float. The accepted values are exact in binary, so comparing
  // them for equality works.
  const Case parses[] = {{"12.50", 12.5f},
                         {" 7.5 ", 7.5f},
                         {"1,234.5", 1234.5f},
                         {"", std::nullopt},
                         {"INVALID PRICE", std::nullopt},
                         {"NaN", std::nullopt},
                         {"Infinity", std::nullopt},
                         {"0x10", std::nullopt},
                         {"1e39", std::nullopt},
                         {"12,5", std::nullopt}};
  for (const Case& k : parses) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(game::InputBank::parse_amount(k.text), k.value);
  }
  struct Tol {
    float typed;
    bool ok;
  };
  // The bound is 0.05 and lies outside: 12.46 and 12.54 are 0.04 away from 12.50 and pass, 12.45
  // and 12.55 are refused.
  for (const Tol& k :
       {Tol{12.46f, true}, Tol{12.54f, true}, Tol{12.45f, false}, Tol{12.55f, false}, Tol{12.5f, true}}) {
    SCOPED_TRACE(k.typed);
    EXPECT_EQ(game::InputBank::accepts(k.typed, 12.5f), k.ok);
  }
}

TEST_F(Payment, TheTerminalRefusesWrongAmountsAndIgnoresAConfirmWithoutACard) {
  // No card tapped: a confirm of 0 against a total of 0 settles nothing.
  confirm("0");
  EXPECT_EQ(logged("PRICE ACCEPTED"), 0u);
  // The typed text is still there, so the confirm ended before the terminal wrote a result of its
  // own.
  EXPECT_EQ(terminalField->text(), "0");
  NPC* npc = scanned({{"Cola", 2.5f, 1.29f}, {"Milk", 10.0f, 1.49f}}, true);
  tap(*npc->BankCard);
  EXPECT_TRUE(hub->InteractProgress);
  EXPECT_TRUE(hub->TerminalUI->active_self());
  EXPECT_FALSE(look->enabled());
  run_for(1.1);
  EXPECT_NEAR(
      glm::distance(shop->shopCamera->transform().local_position(), plat::Vec3(0.072f, 1.232f, 0.339f)), 0.0f,
      1e-4);
  confirm("abc");  // not a number: the glow goes
  EXPECT_EQ(terminalField->text(), "INVALID PRICE");
  EXPECT_FALSE(terminal->payGlow->active_self());
  // The glow is switched on again by hand, so that each refusal shows its own effect on it.
  terminal->payGlow->set_active(true);
  confirm("INVALID PRICE");
  EXPECT_FALSE(terminal->payGlow->active_self());
  terminal->payGlow->set_active(true);
  confirm("12.44");  // a wrong number keeps the glow
  EXPECT_EQ(terminalField->text(), "INVALID PRICE");
  EXPECT_TRUE(terminal->payGlow->active_self());
  // Three entries were refused but only 12.44 was logged: text that does not parse changes the
  // field and the glow without a log line.
  EXPECT_EQ(logged("INVALID PRICE"), 1u);
  EXPECT_TRUE(hub->InteractProgress);
  confirm("12.54");
  EXPECT_EQ(logged("PRICE ACCEPTED"), 1u);
  EXPECT_FALSE(hub->InteractProgress);
  EXPECT_TRUE(look->enabled());
  // The panel is hidden, and a second confirm does nothing.
  EXPECT_FALSE(hub->TerminalUI->active_self());
  // The total is back at 0, so the amount itself would match; the ended card payment is what stops
  // a second sale.
  confirm("0");
  EXPECT_EQ(logged("PRICE ACCEPTED"), 1u);
}

}  // namespace
}  // namespace registertest
