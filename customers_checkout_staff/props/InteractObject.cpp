#include "customers_checkout_staff/props/InteractObject.h"

#include "platform/core/Log.h"

namespace game {

PLAT_REFLECT(InteractObject) {
  t.field("currentStatus", &InteractObject::currentStatus)
      .field("doorOpen", &InteractObject::doorOpen)
      .field("doorClose", &InteractObject::doorClose)
      .field("targetTurnOn", &InteractObject::targetTurnOn)
      .field("Door", &InteractObject::Door)
      .field("Computer", &InteractObject::Computer)
      .field("OpenShop", &InteractObject::OpenShop)
      .field("CheckoutItem", &InteractObject::CheckoutItem)
      .field("BankCard", &InteractObject::BankCard)
      .field("CashRegister", &InteractObject::CashRegister)
      .field("DollarBill", &InteractObject::DollarBill)
      .field("ChargebackBill", &InteractObject::ChargebackBill)
      .field("CashHandy", &InteractObject::CashHandy)
      .field("CheckCashAmount", &InteractObject::CheckCashAmount)
      .field("NoDetect", &InteractObject::NoDetect)
      .field("myFlyBack", &InteractObject::myFlyBack);
  t.method("Interact", &InteractObject::Interact);
}

void InteractObject::Interact() {
  plat::Log::info("InteractObject.Interact on '" + object().path() + "': using props is not built yet");
}

}  // namespace game
