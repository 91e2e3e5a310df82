// The customer's checkout at the register: the queue (WaitAtMain), the pack-out onto the counter
// (Continue) and holding out the card or the cash (ShowMyCard, ShowMyCash). Until the side cashier is
// built, a customer sent to one queues at the register instead.
#include <string>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/props/InteractObject.h"
#include "customers_checkout_staff/register/BasketTotalPrice.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "customers_checkout_staff/register/Occupy.h"
#include "customers_checkout_staff/register/TapToBlowUp.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/HoverTrigger.h"
#include "platform/render/Outline.h"
#include "platform/render/OutlineProfile.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/world/Layers.h"

namespace game {

namespace {

constexpr float kStepWait = 0.1f;  // pack-out: after each step and each item
constexpr float kShowWait = 0.5f;  // before holding out the card or the cash
constexpr float kHoldFade = 0.1f;
constexpr const char* kHoldState = "HoldCard";
constexpr const char* kScanRole = "Scan";

// The first spot of the list that exists, carries an Occupy and is free, claimed in the same step.
plat::GameObject* claim_first_free(const std::vector<plat::Ref<plat::GameObject>>& spots) {
  // Nothing is awaited between the test and the claim, so two customers looking in the same frame
  // can't get the same spot. List order is the priority: with the first two spots occupied, the
  // third is returned. The caller owns the claim and has to clear Occupied itself later.
  for (const plat::Ref<plat::GameObject>& s : spots) {
    Occupy* occ = s ? s->get<Occupy>() : nullptr;
    if (occ && !occ->Occupied) {
      occ->Occupied = true;
      return s.get();
    }
  }
  return nullptr;
}

// Turns the customer about the vertical axis to face the register view's point.
void face_register(NPC& npc) {
  const ShopVariable* shop = ShopVariable::shop();
  const plat::GameObject* cam = shop ? shop->shopCamera.get() : nullptr;
  if (!cam) return;
  plat::Vec3 d = cam->transform().position() - npc.transform().position();
  // Dropping the height difference keeps the customer upright, however high the view point is. If
  // it stands directly below that point, nothing is left to give a heading, so the length test
  // keeps the old rotation.
  d.y = 0.0f;
  if (glm::length(d) > 1e-5f) npc.transform().set_rotation(plat::look_rotation(d));
}

// Second half of the payment gesture, run after the wait that follows turn_to_register. It faces
// the register again, since the view point may have moved during the wait, and gives rotation back
// to the agent.
void hold_out(NPC& npc, const plat::Ref<plat::GameObject>& prop) {
  face_register(npc);
  if (plat::NavAgent* agent = npc.walkAgent.get()) agent->update_rotation = true;
  if (plat::Animator* a = npc.npcAnimator.get()) a->cross_fade(kHoldState, kHoldFade);
  Feedback::show(prop, true);
}

void turn_to_register(NPC& npc) {
  // While the agent steers rotation it could turn the customer away again, so its control is
  // switched off before facing the register. hold_out switches it back on.
  if (plat::NavAgent* agent = npc.walkAgent.get()) agent->update_rotation = false;
  face_register(npc);
}

}  // namespace

// Without a queue the register counts as free, so a routine waiting on this goes on and must check
// for the queue itself, as WaitAtMain does.
bool NPC::register_busy() const {
  const CashierQueue* queue = CashierQueue::current();
  return queue && queue->customerInProgress;
}

plat::Routine NPC::WaitAtMain() {
  // 1. A customer finding every spot claimed waits for one to be freed.
  plat::GameObject* spot = nullptr;
  // The shop is looked up again on each pass, so a shop that appears later or a spot freed by
  // Continue is picked up on the next frame. `told` limits the log line to the first failed pass.
  for (bool told = false;; told = true) {
    const ShopVariable* shop = ShopVariable::shop();
    if (shop) spot = claim_first_free(shop->WaitCheckOut);
    if (spot) break;
    if (!told) plat::Log::info(label() + " finds every wait spot at the register taken; it waits for one");
    co_await plat::next_frame();
  }
  plat::Log::info(label() + " queues at the register (" + spot->name() + ") with " +
                  std::to_string(myBasketItems.size()) + " items");
  actualTarget = spot;
  currentWait = spot;
  walk_to(spot);
  // 2.
  co_await plat::until([this] { return reached(actualTarget); });
  // 3.
  co_await plat::while_([this] { return register_busy(); });
  // 4.
  iAmWaiting = true;
  CashierQueue* queue = CashierQueue::current();
  if (!queue) co_return;
  // Customers join only after reaching their spot and finding the register idle, so the order here
  // can differ from the order in which spots were claimed.
  queue->NPC_QUEUE.push_back(plat::Ref<NPC>(this));
  // 5.
  const ShopVariable* shop = ShopVariable::shop();
  // The queue is prompted only when nobody is current and the register is in cashier mode.
  // Otherwise the customer just stays listed.
  if (!queue->currentNPC && shop && shop->currentlyCashierMode) queue->CheckQueue();
}

void NPC::ContinueToPackOut() { start(Continue()); }
void NPC::ShowCard() { start(ShowMyCard()); }
void NPC::ShowCash() { start(ShowMyCash()); }

plat::Routine NPC::Continue() {
  // 1.
  if (GlobalVariables* hub = GlobalVariables::hub()) {
    hub->ScannedCount = 0;
    BasketTotalPrice::take_basket(*this);
    // Provisional count of the whole basket; the end of the routine lowers it if fewer items reach
    // the counter.
    hub->BasketCount = static_cast<int>(myBasketItems.size());
  }
  co_await plat::seconds(kStepWait);
  // 2.
  if (Occupy* occ = currentWait ? currentWait->get<Occupy>() : nullptr) occ->Occupied = false;
  {
    const ShopVariable* shop = ShopVariable::shop();
    // With no shop the target is empty, and an empty target is never reached, so the routine stays
    // at the wait below.
    actualTarget = shop ? shop->UnpackZone : plat::Ref<plat::GameObject>();
  }
  walk_to(actualTarget.get());
  co_await plat::seconds(kStepWait);
  // 3.
  co_await plat::until([this] { return reached(actualTarget); });
  // 4.
  face_register(*this);
  Feedback::show(Basket, false);
  int count = 0;
  // 5.
  const std::vector<plat::Ref<plat::GameObject>> items = myBasketItems;  // a copy: the list may change
  for (const plat::Ref<plat::GameObject>& itemRef : items) {
    const ShopVariable* shop = ShopVariable::shop();
    plat::GameObject* item = itemRef.get();
    // The item is checked before a slot is claimed, so one that has vanished doesn't use up a
    // place.
    plat::GameObject* slot = shop && item ? claim_first_free(shop->CheckoutSlots) : nullptr;
    // Skips this item only: a slot may come free during the waits, so later items still get their
    // try.
    if (!slot) continue;
    occupiedTransforms.push_back(plat::Ref<plat::GameObject>(slot));
    item->set_parent(slot, false);
    // Zero offset, identity rotation and unit scale make the item take its pose from the slot,
    // whatever pose it had in the basket.
    item->transform().set_local_position(plat::Vec3(0, 0, 0));
    item->transform().set_local_rotation(plat::Quat(1, 0, 0, 0));
    item->transform().set_local_scale(plat::Vec3(1, 1, 1));
    item->get_or_add<plat::BoxCollider>()->set_enabled(true);
    plat::RigidBody* body = item->get_or_add<plat::RigidBody>();
    InteractObject* prop = item->get_or_add<InteractObject>();
    prop->NoDetect = true;
    prop->CheckoutItem = true;
    plat::Outline* outline = item->get_or_add<plat::Outline>();
    outline->load_profile(OptimizedLight.get());
    plat::HoverTrigger* hover = item->get_or_add<plat::HoverTrigger>();
    hover->camera = shop->shopCameraReal;
    hover->include_children = true;
    item->set_layer(Layers::InteractableLayer);
    item->get_or_add<TapToBlowUp>()->forWhatUse = kScanRole;
    // Kinematic, so gravity and collisions don't move the item off its slot.
    body->set_kinematic(true);
    plat::Log::info(label() + " lays '" + item->path() + "' on the counter");
    ++count;
    co_await plat::seconds(kStepWait);
  }
  // 6. Items that found no free slot stay in the basket.
  if (GlobalVariables* hub = GlobalVariables::hub(); hub && count != hub->BasketCount)
    hub->BasketCount = count;
  Feedback::show(Basket, false);
}

plat::Routine NPC::ShowMyCard() {
  plat::Log::info(label() + " pays by card");
  turn_to_register(*this);
  co_await plat::seconds(kShowWait);
  hold_out(*this, BankCard);
}

plat::Routine NPC::ShowMyCash() {
  plat::Log::info(label() + " pays in cash");
  turn_to_register(*this);
  co_await plat::seconds(kShowWait);
  hold_out(*this, CashHandy);
}

plat::Routine NPC::FindSide() {
  plat::Log::info(label() + ": side cashiers are not built yet; it queues at the register");
  // The queueing runs as a routine of its own, so this one ends at once.
  start(WaitAtMain());
  co_return;
}

plat::Routine NPC::ContinueEmployee() {
  plat::Log::info(label() + ": the side cashier's checkout is not built yet");
  co_return;
}

plat::Routine NPC::KillCashier() {
  plat::Log::info(label() + ": leaving a side cashier is not built yet");
  co_return;
}

}  // namespace game
