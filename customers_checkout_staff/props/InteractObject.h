#pragma once
// A prop the player uses through the Interact button (doors, the open/closed sign, the computer) or taps
// at the register (counter items, the card, the cash, the drawer and its money). One role flag per kind
// of prop, set in the scene; the aim never offers a prop marked NoDetect (the counter items).
// The aim reaches it as an Interactable and binds the Interact button to Interact; the props' behaviour
// comes with the checkout and the interactable props.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "store_core/player/Interactable.h"

namespace game {

class InteractObject : public Interactable {
  PLAT_COMPONENT(InteractObject)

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
  bool NoDetect = false;  // never offered to the Interact button
  bool registerStatus = false;
  plat::Ref<plat::GameObject> myFlyBack;  // where a money piece flies back to (scene, drawer compartments)

  // The Interact button's handler, bound by the aim. Declared for the aim; its road comes with the props.
  void Interact() override;
  bool hidden_from_aim() const override { return NoDetect; }
};

}  // namespace game
