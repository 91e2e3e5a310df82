#pragma once
// The tap receiver of a prop at the register. Every receiver hears every finger tap on the world; one
// acts when the player is at the register, nothing else is running, it has not been used up, and the
// tap's ray (from the register camera) hits its own object first (a child's collider does not count).
// The role string selects the prop's handler:
//   "Scan"        counter item    ScanItem, then its outline on; the item answers one tap
//   "Bankcard"    the card        BankCardInter; answers one tap
//   "Cashy"       the cash        Cashy; the role becomes "CashyFinish" whatever happened
//   "CashyFinish" the cash        CashyFinish
//   "CashRegister" the drawer     CashReg
//   "Dollar"      a compartment   Dollar
//   "Chargeback"  a piece laid out Charge
// Any other role does nothing.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Outline;
struct FingerTap;
}  // namespace plat

namespace game {

class InteractObject;

class TapToBlowUp : public plat::Component {
  PLAT_COMPONENT(TapToBlowUp)

  plat::Ref<InteractObject> myInteract;  // run-time: the prop on the same object
  plat::Ref<plat::Outline> myHigh;       // run-time: its outline
  std::string forWhatUse;                // the role
  bool alreadyScan = false;              // used up ("Scan", "Bankcard")

  void OnFingerTap(const plat::FingerTap& tap);
  // The role's handler, after the tap's tests.
  void dispatch();

  void on_start() override;
  void on_enable() override;
  void on_disable() override;

 private:
  bool subscribed_ = false;
  std::uint64_t token_ = 0;
};

}  // namespace game
