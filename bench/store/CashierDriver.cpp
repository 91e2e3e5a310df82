/*
 * Resolves the register's props once in the constructor, then lets act() take at most one step per
 * call from the game's live state. Apart from counters and a pending typing time it keeps no
 * record of the sale: it looks again at the counter slots, the customer's card or cash and the
 * change due. The first part that could not be found is kept as the error text.
 */
#include "bench/store/CashierDriver.h"

#include <algorithm>
#include <cmath>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/props/InteractObject.h"
#include "customers_checkout_staff/register/BasketTotalPrice.h"
#include "customers_checkout_staff/register/CashRegisterHandler.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "customers_checkout_staff/register/DollarStatus.h"
#include "customers_checkout_staff/register/InputBank.h"
#include "customers_checkout_staff/register/TapToBlowUp.h"
#include "platform/core/World.h"
#include "platform/text/Text.h"
#include "platform/ui/InputField.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"

namespace storebench {

namespace {

constexpr const char* kSign = "World/Store/Door/DoorOpener";
constexpr const char* kZone = "World/Register/CashierZone";
constexpr const char* kTerminal = "World/Register/Terminal";
constexpr double kTypeAfter = 1.1;  // the view glides to the terminal in 1 s

// A missing object and a missing component both give null. The error is written only while it is
// empty, so the first failure is the one reported and later lookups still run.
template <class T>
T* find_component(plat::World& world, const char* path, std::string& error) {
  plat::GameObject* o = world.find(path);
  T* c = o ? o->get<T>() : nullptr;
  if (!c && error.empty()) error = std::string("the store has no ") + path;
  return c;
}

}  // namespace

CashierDriver::CashierDriver(plat::World& world) {
  sign_ = find_component<game::InteractObject>(world, kSign, error_);
  zone_ = world.find(kZone);
  if (!zone_ && error_.empty()) error_ = std::string("the store has no ") + kZone;
  terminal_ = find_component<game::InputBank>(world, kTerminal, error_);
  register_ = game::CashRegisterHandler::current();
  // The drawer is taken as the register object's first child, so the order of its children matters
  // here.
  plat::GameObject* drawer = register_ ? register_->object().child(0) : nullptr;
  drawer_ = drawer ? drawer->get<game::InteractObject>() : nullptr;
  drawerTap_ = drawer ? drawer->get<game::TapToBlowUp>() : nullptr;
  if ((!drawer_ || !drawerTap_) && error_.empty()) error_ = "the store's cash register has no drawer";
  for (std::size_t i = 0; drawer && i < drawer->child_count(); ++i) {
    plat::GameObject* part = drawer->child(i);
    const game::DollarStatus* value = part->get<game::DollarStatus>();
    game::TapToBlowUp* tap = part->get<game::TapToBlowUp>();
    if (value && tap && tap->forWhatUse == "Dollar") compartments_.push_back({value->DollarValue, tap});
  }
  // pay_cash takes the first value that fits, so this order is what makes its choice the largest
  // piece.
  std::sort(compartments_.begin(), compartments_.end(),
            [](const Compartment& a, const Compartment& b) { return a.value > b.value; });
  if (compartments_.empty() && error_.empty()) error_ = "the drawer has no money compartments";
}

void CashierDriver::open_store() {
  if (game::InteractObject* sign = sign_.get()) sign->Interact();
}

// Takes x and z from the zone but keeps the body's own height. Does nothing when the hub, body or
// zone is missing, so the caller has to check that cashier mode was entered.
void CashierDriver::go_to_register() {
  game::GlobalVariables* hub = game::GlobalVariables::hub();
  plat::GameObject* body = hub ? hub->VoskPivot.get() : nullptr;
  plat::GameObject* zone = zone_.get();
  if (!body || !zone) return;
  plat::Vec3 at = zone->transform().position();
  at.y = body->transform().position().y;
  body->transform().set_position(at);
}

// Taps the first active, unscanned item and returns true, which ends the turn in act(); false lets
// act() go on to payment. Needs a live shop, which act() has checked.
bool CashierDriver::scan_next() {
  const game::ShopVariable* shop = game::ShopVariable::shop();
  for (const plat::Ref<plat::GameObject>& s : shop->CheckoutSlots) {
    const plat::GameObject* slot = s.get();
    for (std::size_t i = 0; slot && i < slot->child_count(); ++i) {
      const plat::GameObject* item = slot->child(i);
      game::TapToBlowUp* tap = item->get<game::TapToBlowUp>();
      if (tap && tap->forWhatUse == "Scan" && !tap->alreadyScan && item->active_in_hierarchy()) {
        tap->dispatch();
        ++scans_;
        return true;
      }
    }
  }
  return false;
}

// Takes one step of a cash payment per call. With 7.25 due and compartments of 5, 1 and 0.25, say,
// successive calls lay 5, 1, 1 and 0.25, provided each tap lowers the register's change by its
// value.
void CashierDriver::pay_cash(game::TapToBlowUp& cash) {
  if (cash.forWhatUse == "Cashy") {  // the hand-over: the bill and the change due
    cash.dispatch();
    return;
  }
  game::CashRegisterHandler* reg = register_.get();
  game::InteractObject* drawer = drawer_.get();
  const game::ShopVariable* shop = game::ShopVariable::shop();
  if (cash.forWhatUse != "CashyFinish" || !reg || !drawer || !shop->currentlyCashPayment) return;
  if (!drawer->registerStatus) {
    drawerTap_->dispatch();
    return;
  }
  const float change = reg->change;
  if (std::fabs(change) < game::InteractObject::kTapCashTolerance) {
    cash.dispatch();
    ++cash_sales_;
    return;
  }
  if (change < 0.0f) {  // too much laid out: the last piece goes back
    plat::GameObject* piece = reg->currentBills.empty() ? nullptr : reg->currentBills.back().get();
    if (game::TapToBlowUp* tap = piece ? piece->get<game::TapToBlowUp>() : nullptr) tap->dispatch();
    return;
  }
  // The 0.001 margin keeps float rounding from refusing an exact piece: 0.25 still fits a
  // remainder of 0.2499.
  for (const Compartment& c : compartments_)
    if (c.value <= change + 0.001f) {
      if (game::TapToBlowUp* tap = c.tap.get()) tap->dispatch();
      ++pieces_;
      return;
    }
}

void CashierDriver::act(double now) {
  const game::ShopVariable* shop = game::ShopVariable::shop();
  const game::GlobalVariables* hub = game::GlobalVariables::hub();
  if (!shop || !hub || !shop->currentlyCashierMode) return;
  // A negative typeAt_ means no card payment is waiting. A card tapped at 20.0 sets 21.1, and
  // calls before then return here, so nothing else is tapped meanwhile.
  if (typeAt_ >= 0.0) {  // a card payment: the total typed on the terminal and confirmed
    if (now < typeAt_) return;
    typeAt_ = -1.0;
    game::InputBank* terminal = terminal_.get();
    if (!terminal || !game::InputBank::cardPaymentActive) return;
    if (plat::InputField* field = terminal->terminalInput.get())
      field->set_text(plat::format_f2(game::BasketTotalPrice::Value));
    terminal->FinishSet();
    ++card_sales_;
    return;
  }
  if (hub->InteractProgress || shop->SellProgress) return;
  if (scan_next()) return;
  const game::CashierQueue* queue = game::CashierQueue::current();
  const game::NPC* npc = queue ? queue->currentNPC.get() : nullptr;
  if (!npc) return;
  if (const plat::GameObject* card = npc->BankCard.get(); card && card->active_in_hierarchy()) {
    game::TapToBlowUp* tap = card->get<game::TapToBlowUp>();
    if (tap && !tap->alreadyScan) {
      tap->dispatch();
      typeAt_ = now + kTypeAfter;
    }
    // Returns even when the card was already tapped, so cash is not tried while a card is showing.
    return;
  }
  if (const plat::GameObject* cash = npc->CashHandy.get(); cash && cash->active_in_hierarchy())
    if (game::TapToBlowUp* tap = cash->get<game::TapToBlowUp>()) pay_cash(*tap);
}

}  // namespace storebench
