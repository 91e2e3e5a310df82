/*
 * Moves an item model on two trips, a flight into a shelf slot and a slide to the scanner, by
 * chaining tweens and short routines. The flight goes from MoveTo through the rise, OutComplete
 * and the drop to OnTweenComplete, each step starting the next. The item does not keep its
 * destination but reads it from the shared hub, so that must not change before the second leg has
 * begun. flying_ and the hub's itemLerp rise together in MoveTo and fall together on landing, on a
 * refused start or on destruction. The slide leaves both flags alone.
 */
#include "store_core/shelves/AnimateObject.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/HoverTrigger.h"
#include "platform/render/Outline.h"
#include "platform/tween/Tweens.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/shelves/ScanReceiver.h"

namespace game {

PLAT_REFLECT(AnimateObject) {
  t.method("MoveTo", &AnimateObject::MoveTo)
      .method("NPCMover", &AnimateObject::NPCMover)
      .method("MoveToScan", &AnimateObject::MoveToScan)
      .method("Complete", &AnimateObject::Complete)
      .method("OnTweenComplete", &AnimateObject::OnTweenComplete)
      .method("OutComplete", &AnimateObject::OutComplete);
}

namespace {

// Null when there is no hub or no slot is set; it is looked up afresh for each leg, so every
// caller tests it.
plat::GameObject* destination() {
  GlobalVariables* hub = GlobalVariables::hub();
  return hub ? hub->shelfParent.get() : nullptr;
}

void set_item_lerp(bool on) {
  if (GlobalVariables* hub = GlobalVariables::hub()) hub->itemLerp = on;
}

}  // namespace

void AnimateObject::MoveTo() {
  // Raised in the same step that sends the item, so a fill polling in this frame sees it.
  set_item_lerp(true);
  flying_ = true;
  plat::GameObject* parent = object().parent();
  plat::GameObject* rise = parent ? parent->child(0) : nullptr;
  // The fills take the model from child 1 of the box slot, so child 0 has to be the rise point and
  // never the item itself.
  if (!rise || rise == &object() || !destination()) {
    // The fills always give a box slot with its rise point and a destination; anything else is data
    // that cannot fly. Land at once rather than leave every fill waiting.
    plat::Log::error("AnimateObject on '" + object().path() +
                     "': no rise point (first child of the box slot) or no destination slot");
    flying_ = false;
    set_item_lerp(false);
    return;
  }
  start(MoveToTransformCoroutine(rise, kRiseSeconds));
}

plat::Routine AnimateObject::MoveToTransformCoroutine(plat::Ref<plat::GameObject> targetTransform,
                                                      float duration) {
  // Kept in the field because OutComplete takes no argument and needs the rise point again.
  targetTr = targetTransform;
  co_await plat::seconds(kShortWait);
  plat::GameObject* rise = targetTr.get();
  // With the rise point gone, the first leg is skipped and the item drops from where it is;
  // OutComplete then finds targetTr null and does not snap.
  if (!rise) {
    OutComplete();
    co_return;
  }
  plat::Tweens::current()
      .move(object(), rise->transform().position(), duration, plat::Ease::InSine)
      .on_complete([this] { OutComplete(); }, this);
}

void AnimateObject::OutComplete() {
  // Snaps to where the rise point is now, since it may have moved during the rise.
  if (plat::GameObject* rise = targetTr.get()) transform().set_position(rise->transform().position());
  plat::GameObject* slot = destination();
  if (!slot) {
    plat::Log::error("AnimateObject on '" + object().path() + "': the destination slot is gone");
    OnTweenComplete();
    return;
  }
  object().set_parent(slot, true);
  transform().set_local_rotation(plat::Quat(1, 0, 0, 0));
  plat::Tweens::current().local_rotate(object(), plat::Vec3(0, 0, 0), kTurnSeconds, plat::Ease::Linear);
  // The turn and the drop overlap: the drop begins a frame later and lasts 0.17 s, so at usual
  // frame rates the item lands just before the 0.2 s turn ends.
  start(MoveToSlot());
}

plat::Routine AnimateObject::MoveToSlot() {
  co_await plat::seconds(kShortWait);
  plat::GameObject* slot = destination();
  if (!slot) {
    OnTweenComplete();
    co_return;
  }
  plat::Tweens::current()
      .move(object(), slot->transform().position(), kDropSeconds, plat::Ease::OutBounce)
      .on_complete([this] { OnTweenComplete(); }, this);
}

void AnimateObject::OnTweenComplete() {
  // Both flags fall before the hub test and the effects, so a missing sound or dust object cannot
  // hold up a waiting fill.
  flying_ = false;
  set_item_lerp(false);
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return;
  if (SFXHandler* sfx = hub->sfxHandler.get()) sfx->PlayRandomPlace();
  plat::GameObject* slot = hub->shelfParent.get();
  if (plat::GameObject* dust = hub->dustFX.get(); dust && slot) plat::world().instantiate(*dust, slot);
  plat::Tweens::current().scale(object(), plat::Vec3(1, 1, 1), kGrowSeconds, plat::Ease::OutBounce);
}

void AnimateObject::MoveToScan() {
  const ShopVariable* shop = ShopVariable::shop();
  plat::GameObject* end =
      shop && !shop->EndCheckoutSlots.empty() ? shop->EndCheckoutSlots.front().get() : nullptr;
  if (!end) {
    // Without the scanner's end point the item is booked where it lies, so the sale can still finish.
    plat::Log::error("AnimateObject on '" + object().path() +
                     "': no scanner end point (EndCheckoutSlots[0])");
    Complete();
    return;
  }
  plat::Tweens::current()
      .move(object(), end->transform().position(), kScanSlideSeconds, plat::Ease::InSine)
      .on_complete([this] { Complete(); }, this);
}

// The tween callback needs a plain method, and a routine runs only through start().
void AnimateObject::Complete() { start(ScanComplete()); }

plat::Routine AnimateObject::ScanComplete() {
  co_await plat::seconds(kScanBookWait);
  // Body, layer, hover and outline are settled before scan_booked, which is promised an item in
  // that state. The three components are optional.
  if (plat::RigidBody* body = get<plat::RigidBody>()) body->set_kinematic(false);
  object().set_layer(0);
  if (plat::HoverTrigger* hover = get<plat::HoverTrigger>()) hover->set_enabled(false);
  if (plat::Outline* outline = get<plat::Outline>()) outline->set_enabled(false);
  if (ScanReceiver* r = object().get<ScanReceiver>()) r->scan_booked();
  co_await plat::seconds(kScanEndWait);
  // Looked up again, because the receiver may be gone after the wait.
  if (ScanReceiver* r = object().get<ScanReceiver>()) r->scan_finished();
}

void AnimateObject::NPCMover() {
  plat::Log::info("AnimateObject.NPCMover on '" + object().path() + "': the compressed flight has no caller");
}

// itemLerp is shared by the whole store, so only an item still in flight may lower it; one
// destroyed at rest must not end another item's flight.
void AnimateObject::on_destroy() {
  // An item destroyed in flight (its bar erased, its unit removed) never lands: give the flag back.
  if (flying_) set_item_lerp(false);
  flying_ = false;
}

}  // namespace game
