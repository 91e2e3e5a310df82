/*
 * Routes a world tap to one InteractObject handler chosen by a string. The component listens only
 * between enable and disable; a tap passes the state checks, then the ray test, then dispatch(),
 * which may change the flag or role that the next tap meets.
 */
#include "customers_checkout_staff/register/TapToBlowUp.h"

#include <limits>

#include "customers_checkout_staff/props/InteractObject.h"
#include "platform/input/FingerTap.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Outline.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"

namespace game {

PLAT_REFLECT(TapToBlowUp) { t.field("forWhatUse", &TapToBlowUp::forWhatUse); }

void TapToBlowUp::on_start() {
  myInteract = get<InteractObject>();
  myHigh = get<plat::Outline>();
}

void TapToBlowUp::on_enable() {
  // Keeps a single subscription: a second enable would overwrite token_, and the first handler
  // could no longer be removed.
  if (subscribed_) return;
  token_ = plat::Input::finger_tap.add([this](const plat::FingerTap& tap) { OnFingerTap(tap); },
                                       plat::RefBase(this));
  subscribed_ = true;
}

void TapToBlowUp::on_disable() {
  if (!subscribed_) return;
  plat::Input::finger_tap.remove(token_);
  subscribed_ = false;
}

void TapToBlowUp::OnFingerTap(const plat::FingerTap& tap) {
  const ShopVariable* shop = ShopVariable::shop();
  const GlobalVariables* hub = GlobalVariables::hub();
  if (!shop || !hub || !shop->currentlyCashierMode || hub->InteractProgress || alreadyScan ||
      shop->SellProgress)
    return;
  if (!tap.has_ray) return;
  plat::RaycastHit hit;
  if (!plat::Physics::raycast(tap.ray, std::numeric_limits<float>::infinity(), hit)) return;
  if (hit.object() != &object()) return;
  dispatch();
}

void TapToBlowUp::dispatch() {
  InteractObject* prop = myInteract.get();
  // Repeats the lookup when the cached reference is empty; if there is still no prop, flag and
  // role stay as they were.
  if (!prop) prop = get<InteractObject>();
  if (!prop) return;
  if (forWhatUse == "Scan") {
    alreadyScan = true;
    prop->ScanItem();
    if (plat::Outline* high = myHigh.get()) high->set_enabled(true);
  } else if (forWhatUse == "Bankcard") {
    alreadyScan = true;
    prop->BankCardInter();
  } else if (forWhatUse == "Cashy") {
    prop->Cashy();
    // The chain has already chosen its branch, so CashyFinish() waits for the next accepted tap;
    // from then on the role no longer changes here.
    forWhatUse = "CashyFinish";
  } else if (forWhatUse == "CashyFinish") {
    prop->CashyFinish();
  } else if (forWhatUse == "CashRegister") {
    prop->CashReg();
  } else if (forWhatUse == "Dollar") {
    prop->Dollar();
  } else if (forWhatUse == "Chargeback") {
    prop->Charge();
  }
}

}  // namespace game
