#pragma once
// The player's cash register (GlobalVariables.cashRegisterHandler). For a cash sale it works out the bill
// the customer hands over (the smallest of 10, 20, 50, 100 strictly above the total) and the change due,
// keeps the money pieces laid out on the counter, shows the change due every frame ("$" + F2) and
// settles the sale once the change is right. Its first child is the drawer.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Animator;
class Text;
}  // namespace plat

namespace game {

class CashRegisterHandler : public plat::Component {
  PLAT_COMPONENT(CashRegisterHandler)

  static constexpr int kDrawerSound = 19;

  plat::Ref<plat::GameObject> MoneyCanvas;  // scene: shown while the drawer is open
  plat::Ref<plat::Text> changeText;         // scene: the change due
  float change = 0.0f;                      // still owed to the customer (negative: too much laid out)
  std::vector<plat::Ref<plat::GameObject>> SmallCoinSlots;  // scene: where coins land
  std::vector<plat::Ref<plat::GameObject>> BigCoinSlots;    // scene: where bills land
  std::vector<plat::Ref<plat::GameObject>> currentBills;    // pieces lying on the counter
  plat::Ref<plat::GameObject> slotOut;                      // scene: first stop of a piece out of the drawer
  plat::Ref<plat::GameObject> BillCanvas;                   // scene: which bill the customer gave
  float billWeUse = 0.0f;                                   // the bill handed over
  plat::Ref<plat::Animator> registerCash;                   // scene: the drawer's animator

  // The register of the running scene, or nullptr.
  static CashRegisterHandler* current();
  // The bill for a total: 10, 20, 50 or 100 for a total strictly below it; 0 from 100 on (card only).
  static float bill_for(float total);

  void CalculateBigBill();
  void CloseCashier();
  void FinishCashPayment();
  plat::Routine EndDayCheck();
  // For controls bound in the scene: set the change due, subtract from it, add to it.
  void SetFakeChange(float amount);
  void ValueUpdate(float amount);
  void ValueDeupdate(float amount);

  void on_update() override;
};

}  // namespace game
