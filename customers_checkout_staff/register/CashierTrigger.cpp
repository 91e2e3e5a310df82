/*
 * Switches the player between walking and serving at the register. Entering the zone swaps the
 * first-person objects for the register view, and LeaveCash swaps them back after choosing a place
 * to stand. Entry also prompts the queue, whoever came in.
 */
#include "customers_checkout_staff/register/CashierTrigger.h"

#include "customers_checkout_staff/register/CashierQueue.h"
#include "customers_checkout_staff/register/Occupy.h"
#include "platform/physics/Collider.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Raycasting.h"

namespace game {

PLAT_REFLECT(CashierTrigger) {
  t.field("playerRaycasting", &CashierTrigger::playerRaycasting)
      .field("player", &CashierTrigger::player)
      .field("CashierCamera", &CashierTrigger::CashierCamera)
      .field("Joystick", &CashierTrigger::Joystick)
      .field("Leave", &CashierTrigger::Leave)
      .field("LeavePoint", &CashierTrigger::LeavePoint);
  t.method("LeaveCash", &CashierTrigger::LeaveCash);
}

// Static, so the sale settlement can show the button without holding a trigger; it works on
// whatever the last zone entry stored.
void CashierTrigger::show_leave(bool on) { Feedback::show(*LeaveGlobal, on); }

void CashierTrigger::on_trigger_enter(plat::Collider& other) {
  LeaveGlobal = Leave;
  GlobalVariables* hub = GlobalVariables::hub();
  ShopVariable* shop = ShopVariable::shop();
  // A player who fails one of these conditions stays in first person, but the queue check below
  // still runs.
  if (other.object().compare_tag(kPlayerTag) && hub && shop && !hub->rearrangeItem && !hub->moveProgress &&
      !hub->buildingPlaceMode && !hub->holdingBox) {
    if (Raycasting* aim = playerRaycasting.get()) aim->set_enabled(false);
    Feedback::show(player, false);
    Feedback::show(CashierCamera, true);
    Feedback::show(Joystick, false);
    Feedback::show(Leave, true);
    shop->currentlyCashierMode = true;
  }
  CashierQueue* queue = CashierQueue::current();
  // CheckQueue marks the register as taken itself, so the flag must not be set here: it would
  // return at once.
  if (queue && !queue->customerInProgress && !queue->NPC_QUEUE.empty()) queue->CheckQueue();
}

void CashierTrigger::LeaveCash() {
  if (ShopVariable* shop = ShopVariable::shop()) shop->currentlyCashierMode = false;
  if (Raycasting* aim = playerRaycasting.get()) aim->set_enabled(true);
  Feedback::show(CashierCamera, false);
  Feedback::show(Joystick, true);
  Feedback::show(Leave, false);
  plat::GameObject* spot = nullptr;
  if (const ShopVariable* shop = ShopVariable::shop()) {
    for (const plat::Ref<plat::GameObject>& w : shop->WaitCheckOut) {
      const Occupy* occ = w ? w->get<Occupy>() : nullptr;
      // Takes the first unclaimed spot in list order: with flags true, false, false the second is
      // used. The spot is only read, not claimed, so a customer can still take it.
      if (occ && !occ->Occupied) {
        spot = w.get();
        break;
      }
    }
  }
  if (!spot) spot = LeavePoint.get();
  GlobalVariables* hub = GlobalVariables::hub();
  // The pivot moves before the rig is shown again. With neither a free spot nor a leave point it
  // stays where it is.
  if (plat::GameObject* pivot = hub ? hub->VoskPivot.get() : nullptr; pivot && spot)
    pivot->transform().set_position(spot->transform().position());
  Feedback::show(player, true);
}

}  // namespace game
