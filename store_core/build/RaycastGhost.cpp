/*
 * Moves the placement ghost after the aim and decides on each update whether it may be placed.
 * on_start registers the ghost with the hub and hooks the place button. on_update reads the shared
 * aim hit, snaps it to the grid, restarts the move tween, and sets button and material from the
 * surface layer, the overlap flag and rotateHappen. The trigger callbacks feed the overlap flag,
 * and a press goes through the spawner with myType.
 */
#include "store_core/build/RaycastGhost.h"

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "store_core/build/GridOnGround.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/player/Raycasting.h"
#include "store_core/world/Layers.h"

namespace game {

PLAT_REFLECT(RaycastGhost) {
  t.field("myRenderers", &RaycastGhost::myRenderers)
      .field("mySkinRenderers", &RaycastGhost::mySkinRenderers)
      .field("materials", &RaycastGhost::materials)
      .field("myType", &RaycastGhost::myType)
      .field("skin", &RaycastGhost::skin)
      .field("tweenEase", &RaycastGhost::tweenEase);
}

void RaycastGhost::check_scene_data(std::vector<plat::DataMistake>& mistakes) const {
  if (materials.size() < 2)
    mistakes.push_back({"materials", "needs two materials: 0 may not place, 1 may place"});
}

void RaycastGhost::on_start() {
  myCollider = object().get<plat::BoxCollider>();
  Speed = kSpeed;
  GlobalVariables* hub = GlobalVariables::hub();
  if (hub) hub->globalGhost = this;
  // May find no grid; on_update then follows the raw hit point instead of a cell centre.
  gridComponent = plat::world().find_object_of_type<GridOnGround>();
  // The place button places what this ghost stands for (SpawnBox.SpawnCustomShelf with `myType`).
  if (plat::Button* place = hub ? hub->PlaceItemButton.get() : nullptr)
    place->on_click.add_listener(this, &RaycastGhost::place_it, "place_it");
  start(enable_collider_later());
}

plat::Routine RaycastGhost::enable_collider_later() {
  co_await plat::seconds(kColliderDelay);
  if (plat::BoxCollider* c = myCollider.get()) c->set_enabled(true);
  // Drops whatever overlap was recorded before the collider came on; later trigger calls set the
  // flag afresh.
  colliding = false;
}

void RaycastGhost::place_it() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (SpawnBox* spawner = hub ? hub->spawnBox.get() : nullptr) spawner->SpawnCustomShelf(myType);
}

void RaycastGhost::on_trigger_enter(plat::Collider&) { colliding = true; }
void RaycastGhost::on_trigger_exit(plat::Collider&) { colliding = false; }

void RaycastGhost::on_update() {
  GlobalVariables* hub = GlobalVariables::hub();
  const plat::RaycastHit& hit = *Raycasting::hit;
  plat::GameObject* target = hit.object();
  if (!hub || !target) return;  // aiming at nothing: the ghost and the place button stay as they are

  const int layer = target->layer();
  // Returning here gives the ghost no new target: on any other layer it finishes its last move,
  // with the button off and material 0.
  if (layer != Layers::FloorLayer && layer != Layers::NoBuildSurfaceLayer) {
    set_place_button(false);
    use_material(0);
    return;
  }
  const GridOnGround* grid = gridComponent.get();
  const plat::Vec3 to = grid ? grid->CalculateGridPosition(hit.point) : hit.point;
  show_renderers();
  move_.kill();  // the newest move writes last anyway; the older ones would only be overwritten
  move_ = plat::Tweens::current().move(object(), to, Speed, tweenEase);

  // The order of these cases matters. Overlap is tested first, so an overlapping ghost on the
  // floor layer still gets no button and material 0. Turning without overlap hides the button but
  // keeps the material of the update before.
  if (colliding) {
    set_place_button(false);
    use_material(0);
  } else if (hub->rotateHappen) {
    set_place_button(false);
  } else if (layer == Layers::FloorLayer) {
    set_place_button(true);
    use_material(1);
  } else {
    // Only the no-build surface is left here: the ghost follows the aim onto it but cannot be
    // placed.
    set_place_button(false);
    use_material(0);
  }
}

// Called only over the two accepted layers, so a ghost whose renderers start disabled stays hidden
// until the aim first meets one of them.
void RaycastGhost::show_renderers() {
  for (auto& r : myRenderers)
    if (plat::MeshRenderer* m = r.get()) m->set_enabled(true);
  if (!skin) return;
  for (auto& r : mySkinRenderers)
    if (plat::SkinnedRenderer* m = r.get()) m->set_enabled(true);
}

void RaycastGhost::use_material(std::size_t index) {
  // An index past the end leaves the materials as they are instead of reading outside the list.
  if (index >= materials.size()) return;
  plat::Material* mat = materials[index].get();
  for (auto& r : myRenderers)
    if (plat::MeshRenderer* m = r.get()) m->material = mat;
  if (!skin) return;
  for (auto& r : mySkinRenderers)
    if (plat::SkinnedRenderer* m = r.get()) m->material = mat;
}

void RaycastGhost::set_place_button(bool on) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (plat::GameObject* place = hub ? hub->ghostPlace.get() : nullptr) place->set_active(on);
}

}  // namespace game
