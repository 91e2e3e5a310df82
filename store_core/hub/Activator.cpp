#include "store_core/hub/Activator.h"

#include "platform/physics/BoxCollider.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/tools/InventoryHandler.h"

namespace game {

PLAT_REFLECT(Activator) {
  t.field("shelfColliders", &Activator::shelfColliders)
      .method("ActivateColliders", &Activator::ActivateColliders);
  t.method("DeactivateColliders", &Activator::DeactivateColliders);
}

void Activator::on_enable() {
  // Owned by this component, so a subscription can never outlive it, even across the day's reload.
  subs_.activate =
      GlobalVariables::OnActivateColliders.add([this] { ActivateColliders(); }, plat::RefBase(this));
  subs_.deactivate =
      GlobalVariables::OnDeactivateColliders.add([this] { DeactivateColliders(); }, plat::RefBase(this));
}

void Activator::on_disable() {
  GlobalVariables::OnActivateColliders.remove(subs_.activate);
  GlobalVariables::OnDeactivateColliders.remove(subs_.deactivate);
  subs_.activate = subs_.deactivate = 0;
}

void Activator::on_start() { myCollider = get<plat::BoxCollider>(); }

plat::BoxCollider* Activator::body() {
  // An event raised between this unit's creation and its first frame still finds the body.
  if (!myCollider) myCollider = get<plat::BoxCollider>();
  return myCollider.get();
}

void Activator::set_bars(bool on) {
  for (auto& bar : shelfColliders)
    if (bar) bar->set_enabled(on);
}

void Activator::ActivateColliders() {
  set_bars(true);
  if (auto* b = body()) b->set_enabled(false);
}

void Activator::DeactivateColliders() {
  // With the eraser in hand the bars stay touchable, so they can be erased.
  set_bars(*InventoryHandler::currentInventoryItem == "Eraser");
  if (auto* b = body()) b->set_enabled(true);
}

}  // namespace game
