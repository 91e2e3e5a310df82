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
  if (GlobalVariables* hub = GlobalVariables::hub()) hub->globalBoxGhost = &object();
  myCollider = get<plat::BoxCollider>();
  start(EnableColliderLater());
}

plat::Routine BoxRaycasting::EnableColliderLater() {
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
  if (!target) {
    SetDropAllowed(false);
    ShowRenderers(false);
    return;
  }
  const int layer = target->layer();
  if (layer == Layers::FloorLayer || layer == Layers::NoBuildSurfaceLayer || layer == Layers::BoxLayer) {
    plat::Tweens::current().move(object(), aim.point, kFollowSeconds, plat::Ease::Linear);
    SetDropAllowed(!colliding);
    // While it overlaps something the preview keeps whatever it showed.
    if (!colliding) ShowRenderers(true);
    return;
  }
  SetDropAllowed(false);
  ShowRenderers(false);
}

void BoxRaycasting::SetDropAllowed(bool allowed) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (plat::Button* drop = hub ? hub->dropButton.get() : nullptr) drop->interactable = allowed;
}

void BoxRaycasting::ShowRenderers(bool on) {
  for (auto& r : boxRenderers)
    if (plat::MeshRenderer* m = r.get()) m->set_enabled(on);
}

}  // namespace game
