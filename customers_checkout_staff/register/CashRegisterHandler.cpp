/*
 * Turns the scanned total into a bill and the change due, then tracks that change until the cash
 * sale is settled. CalculateBigBill sets the amounts, and laying out money lowers `change`.
 * FinishCashPayment hands over to the shared settlement, which zeroes the amounts and ends by
 * calling CloseCashier.
 */
#include "customers_checkout_staff/register/CashRegisterHandler.h"

#include <string>
#include <utility>

#include "customers_checkout_staff/props/InteractObject.h"
#include "customers_checkout_staff/register/BasketTotalPrice.h"
#include "customers_checkout_staff/register/SaleSettlement.h"
#include "platform/anim/Animator.h"
#include "platform/text/Text.h"
#include "platform/ui/Text.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"

namespace game {

PLAT_REFLECT(CashRegisterHandler) {
  t.field("MoneyCanvas", &CashRegisterHandler::MoneyCanvas)
      .field("changeText", &CashRegisterHandler::changeText)
      .field("SmallCoinSlots", &CashRegisterHandler::SmallCoinSlots)
      .field("BigCoinSlots", &CashRegisterHandler::BigCoinSlots)
      .field("slotOut", &CashRegisterHandler::slotOut)
      .field("BillCanvas", &CashRegisterHandler::BillCanvas)
      .field("registerCash", &CashRegisterHandler::registerCash);
  t.method("CalculateBigBill", &CashRegisterHandler::CalculateBigBill)
      .method("CloseCashier", &CashRegisterHandler::CloseCashier)
      .method("FinishCashPayment", &CashRegisterHandler::FinishCashPayment)
      .method("SetFakeChange", &CashRegisterHandler::SetFakeChange)
      .method("ValueUpdate", &CashRegisterHandler::ValueUpdate)
      .method("ValueDeupdate", &CashRegisterHandler::ValueDeupdate);
}

CashRegisterHandler* CashRegisterHandler::current() {
  GlobalVariables* hub = GlobalVariables::hub();
  return hub ? hub->cashRegisterHandler.as<CashRegisterHandler>().get() : nullptr;
}

// The comparisons are strict, so an exact amount moves up to the next bill: 9.99 gives 10, but
// 10.00 gives 20.
float CashRegisterHandler::bill_for(float total) {
  if (total < 10.0f) return 10.0f;
  if (total < 20.0f) return 20.0f;
  if (total < 50.0f) return 50.0f;
  if (total < 100.0f) return 100.0f;
  return 0.0f;
}

// A total of 12.50 takes the 20 bill and leaves 7.50 as change. When bill_for returns 0, the bill
// and change keep their earlier values.
void CashRegisterHandler::CalculateBigBill() {
  const float total = BasketTotalPrice::Value;
  if (const float bill = bill_for(total); bill > 0.0f) {
    billWeUse = bill;
    change = bill - total;
  }
  Feedback::show(BillCanvas, true);
}

void CashRegisterHandler::CloseCashier() {
  if (plat::Animator* a = registerCash.get()) a->play("CloseRegister");
  if (ShopVariable* shop = ShopVariable::shop()) shop->currentlyCashPayment = false;
  plat::GameObject* drawer = object().child(0);
  // The drawer's open flag lives on the prop, apart from the animation, so both have to be reset
  // here.
  if (InteractObject* d = drawer ? drawer->get<InteractObject>() : nullptr) d->registerStatus = false;
  Feedback::show(MoneyCanvas, false);
  Feedback::sound(kDrawerSound);
  if (GlobalVariables* hub = GlobalVariables::hub()) hub->InteractProgress = false;
}

// Compares no amounts itself. Passing the register as settler makes it run the end-of-day wait.
void CashRegisterHandler::FinishCashPayment() {
  SaleSettlement::settle(SaleSettlement::Payment::Cash, *this);
}

plat::Routine CashRegisterHandler::EndDayCheck() { return SaleSettlement::EndDayCheck(); }

void CashRegisterHandler::SetFakeChange(float amount) { change = amount; }
// With 7.50 due, laying out 5 leaves 2.50 and another 5 leaves -2.50; ValueDeupdate(5) brings it
// back to 2.50.
void CashRegisterHandler::ValueUpdate(float amount) { change -= amount; }
void CashRegisterHandler::ValueDeupdate(float amount) { change += amount; }

void CashRegisterHandler::on_update() {
  plat::Text* label = changeText.get();
  if (!label) return;
  std::string shown = "$";
  shown += plat::format_f2(change);
  // Written only when the text differs, so an unchanged amount leaves the label alone.
  if (label->text != shown) label->text = std::move(shown);
}

}  // namespace game
