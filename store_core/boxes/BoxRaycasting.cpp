/*
 * Drives the ghost that shows where a carried box would land. Trigger callbacks keep the overlap
 * flag, and the update combines it with the layer under the aim to set the drop button and the
 * ghost's visibility. The ghost ends when BoxDataHolder::DropObject takes its rotation and
 * destroys it.
 */
#include "store_core/boxes/BoxRaycasting.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/player/Raycasting.h"
#include "store_core/world/Layers.h"

namespace game {

using plat::LayerMask;

PLAT_REFLECT(BoxRaycasting) { t.field("boxRenderers", &BoxRaycasting::boxRenderers); }

void BoxRaycasting::on_start() {
  // DropObject finds the ghost through this reference, to copy its rotation onto the box.
  if (GlobalVariables* hub = GlobalVariables::hub()) hub->globalBoxGhost = &object();
  myCollider = get<plat::BoxCollider>();
  start(enable_collider_later());
}

plat::Routine BoxRaycasting::enable_collider_later() {
  co_await plat::seconds(kColliderDelay);
  if (plat::BoxCollider* c = myCollider.get()) c->set_enabled(true);
  // Whatever was reported before the volume is live does not count.
  colliding = false;
}

void BoxRaycasting::on_trigger_enter(plat::Collider&) { colliding = true; }
void BoxRaycasting::on_trigger_exit(plat::Collider&) { colliding = false; }

void BoxRaycasting::on_update() {
  const plat::RaycastHit& aim = *Raycasting::hit;
  plat::GameObject* target = aim.object();
  // Aiming at nothing, such as the sky, blocks the drop.
  if (!target) {
    set_drop_allowed(false);
    show_renderers(false);
    return;
  }
  const int layer = target->layer();
  if (layer == Layers::FloorLayer || layer == Layers::NoBuildSurfaceLayer || layer == Layers::BoxLayer) {
    // A fresh 0.1 s move starts each frame, so the ghost glides after the aim instead of jumping.
    plat::Tweens::current().move(object(), aim.point, kFollowSeconds, plat::Ease::Linear);
    set_drop_allowed(!colliding);
    // While it overlaps something the preview keeps whatever it showed.
    if (!colliding) show_renderers(true);
    return;
  }
  set_drop_allowed(false);
  show_renderers(false);
}

// Without a hub or a drop button this does nothing.
void BoxRaycasting::set_drop_allowed(bool allowed) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (plat::Button* drop = hub ? hub->dropButton.get() : nullptr) drop->interactable = allowed;
}

void BoxRaycasting::show_renderers(bool on) {
  for (auto& r : boxRenderers)
    if (plat::MeshRenderer* m = r.get()) m->set_enabled(on);
}

}  // namespace game
