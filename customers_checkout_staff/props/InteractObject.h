#pragma once
// A prop the player uses through the Interact button (doors, the open/closed sign, the computer) or taps
// at the register (counter items, the card, the cash, the drawer and its money). One role flag per kind
// of prop, set in the scene; the aim never offers a prop marked NoDetect (the counter items).
//
// The register's props are tapped (TapToBlowUp calls the handlers below); Interact repeats their
// actions on the Interact button, with a finer cash tolerance (0.001 against 0.05) and without the
// drawer's 1 s delay. Every handler that refuses leaves InteractProgress clear; an action that runs over
// time (a door turn, a money flight, a scan slide, a card payment) holds it until it ends.
//
// The sign named "DoorOpener" closes the store when it starts, so every day begins closed.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"
#include "store_core/player/Interactable.h"
#include "store_core/shelves/ScanReceiver.h"

namespace plat {
class Animator;
}

namespace game {

class AnimateObject;
class DollarStatus;

class InteractObject : public Interactable, public ScanReceiver {
  PLAT_COMPONENT(InteractObject)

  static constexpr const char* kSignName = "DoorOpener";
  static constexpr float kTapCashTolerance = 0.05f;
  static constexpr float kButtonCashTolerance = 0.001f;
  static constexpr float kPressWait = 0.01f;
  static constexpr float kTurnSeconds = 0.4f;
  static constexpr float kFlySeconds = 0.4f;
  static constexpr float kPieceTurnSeconds = 0.3f;
  static constexpr float kDrawerOverlayWait = 1.0f;
  static constexpr float kCardCameraSeconds = 1.0f;
  static constexpr float kCardPriceLimit = 100.0f;  // from this total on, only a card pays
  static constexpr const char* kEnterCashier = "ENTER CASHIER TO SCAN ITEM!";
  static constexpr const char* kEnterRegister = "ENTER CASH REGISTER!";
  static constexpr const char* kNoCustomer = "NO CUSTOMER NEARBY!";
  static constexpr const char* kBadAmount = "无效金额!";
  static constexpr const char* kDrawerOpened = "收银机已打开!";
  static constexpr const char* kStoreClosed = "商店关门!";
  static constexpr const char* kStoreOpen = "商店营业!";

  bool currentStatus = false;                // door: open; sign: store open
  plat::Vec3 doorOpen{0, 0, 0};              // the door's local Euler angles when open (scene)
  plat::Vec3 doorClose{0, 0, 0};             // ... and when closed (scene)
  plat::Ref<plat::GameObject> targetTurnOn;  // what the computer shows (scene)
  bool Door = false;
  bool Computer = false;
  bool OpenShop = false;
  bool CheckoutItem = false;
  bool BankCard = false;
  bool CashRegister = false;
  bool DollarBill = false;
  bool ChargebackBill = false;
  bool CashHandy = false;
  bool CheckCashAmount = false;
  bool NoDetect = false;                       // never offered to the Interact button
  plat::Ref<AnimateObject> animateObject;      // run-time: counter items
  plat::Ref<plat::Animator> registerAnimator;  // run-time: the drawer
  bool registerStatus = false;                 // the drawer is open
  plat::Ref<DollarStatus> dollarStatus;        // run-time: compartments and pieces
  plat::Ref<plat::GameObject> myFlyBack;       // where a money piece flies back to (scene, compartments)
  plat::Ref<plat::GameObject> tempMoney;       // the piece last taken out of this compartment

  // The Interact button's handler, bound by the aim.
  void Interact() override;
  bool hidden_from_aim() const override { return NoDetect; }
  plat::Routine InteractDO();
  // Clears InteractProgress: the end of door, sign and money moves.
  void Reset();

  // Tap handlers.
  void ScanItem();
  void BankCardInter();
  void Cashy();
  void CashyFinish();
  void CashReg();
  plat::Routine CashRegRo();
  void Dollar();
  void FinishDollar();
  void Charge();
  void DeductPayment();

  // The scan's bookkeeping (ScanReceiver).
  void scan_booked() override;
  void scan_finished() override;

  void on_start() override;

 private:
  // The shared steps of the tap and the Interact-button roads.
  void start_scan();
  void start_card_payment();
  void hand_over();
  bool take_money_out();
  void put_money_back();
  void finish_cash(float tolerance);
};

}  // namespace game
