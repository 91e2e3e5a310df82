/*
 * Runs one placement from ghost to finished object, keeping its state in the hub and none of its
 * own. enter_new and enter_move put a ghost into raycastGhost. When the button is pressed, place
 * reads the ghost's pose and follows rearrangeItem: either the waiting original goes to that pose,
 * or the template is copied there. Both paths destroy the ghost and clear buildingPlaceMode.
 */
#include "store_core/build/BuildMode.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "store_core/build/FixtureLifecycle.h"
#include "store_core/build/PlacedFixture.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/save/ObjectKinds.h"

namespace game {

bool BuildMode::dispatched(std::string_view kind) {
  static constexpr std::array<std::string_view, 7> kKinds{
      ObjectKinds::kSideCashier, ObjectKinds::kVendingMachine, ObjectKinds::kRestocker,
      ObjectKinds::kShelfSingle, ObjectKinds::kFridge,         ObjectKinds::kFreezer,
      ObjectKinds::kShelving};
  for (std::string_view k : kKinds)
    if (k == kind) return true;
  return false;
}

// Changes the template, not the copy, so the copy already holds its GUID when it is created. The
// template keeps that GUID until another identity is written onto it.
bool BuildMode::write_new_identity(plat::GameObject& tmpl, std::string_view kind) {
  if (!dispatched(kind)) return false;
  PlacedFixture* fixture = tmpl.get<PlacedFixture>();
  if (!fixture) return false;
  fixture->set_identity(plat::new_guid(), true);
  return true;
}

bool BuildMode::save_moved_pose(plat::GameObject& moved, std::string_view kind) {
  if (!dispatched(kind)) return false;
  PlacedFixture* fixture = moved.get<PlacedFixture>();
  if (!fixture) return false;
  fixture->save_fixture_pose();
  return true;
}

void BuildMode::enter_new(const plat::Ref<plat::GameObject>& ghost) {
  GlobalVariables* hub = GlobalVariables::hub();
  const plat::GameObject* tmpl = ghost.get();
  if (!hub || !tmpl) {
    plat::Log::error("build mode: no ghost template to place");
    return;
  }
  Feedback::show(hub->ghostHUD, true);
  hub->buildingPlaceMode = true;
  hub->raycastGhost = plat::world().instantiate(*tmpl);
}

// Sets neither buildingPlaceMode, rearrangeItem nor instanceMove; FixtureLifecycle::begin_move has
// done so before the spawner is called.
void BuildMode::enter_move(plat::GameObject& current, const plat::Ref<plat::GameObject>& ghost) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return;
  Feedback::show(hub->ghostHUD, true);
  if (const plat::GameObject* tmpl = ghost.get())
    hub->raycastGhost =
        plat::world().instantiate(*tmpl, current.transform().position(), current.transform().rotation());
  else
    plat::Log::error("build mode: '" + current.path() + "' has no ghost template to move it with");
  // Parked only after the ghost is made, because the ghost takes its starting pose from the
  // object; the other order would start it at kParking.
  if (plat::GameObject* moved = hub->instanceMove.get()) moved->transform().set_position(kParking);
}

plat::GameObject* BuildMode::place(const plat::Ref<plat::GameObject>& finalObj) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return nullptr;
  // Each ghost adds its own listener when it starts. Emptying the button here leaves a second
  // press nothing to call and keeps listeners from piling up over placements.
  if (plat::Button* b = hub->PlaceItemButton.get()) b->on_click.remove_all_listeners();
  plat::GameObject* ghost = hub->raycastGhost.get();
  if (!ghost) {
    plat::Log::error("build mode: the place button was pressed with no ghost");
    return nullptr;
  }
  // The pose at the moment of the press: mid-move or mid-turn it lies between cells or angles.
  const plat::Vec3 pos = ghost->transform().position();
  const plat::Quat rot = ghost->transform().rotation();
  // The template's name decides the kind; a null reference gives an empty text, which is not a
  // dispatched kind.
  const std::string kind = finalObj ? finalObj->name() : std::string();

  if (hub->rearrangeItem) {
    plat::GameObject* moved = hub->instanceMove.get();
    if (moved) moved->transform().set_position_and_rotation(pos, rot);
    FixtureLifecycle::dust(pos);
    plat::destroy(ghost);
    // Follows the pose change above, since save_fixture_pose is handed no pose and has to work
    // from the object itself.
    if (moved) save_moved_pose(*moved, kind);
    hub->buildingPlaceMode = false;
    hub->rearrangeItem = false;
    hub->instanceMove = nullptr;
    Feedback::show(hub->ghostHUD, false);
    FixtureLifecycle::place_sound();
    Feedback::toast(kMovedToast);
    return nullptr;
  }

  plat::GameObject* made = nullptr;
  if (plat::GameObject* tmpl = finalObj.get()) {
    write_new_identity(*tmpl, kind);
    made = plat::world().instantiate(*tmpl, pos, rot);
  } else {
    plat::Log::error("build mode: the ghost names no object to place");
  }
  // Assigned even when nothing was made, so theObj becomes null instead of still naming an earlier
  // placement.
  if (SpawnBox* spawner = hub->spawnBox.get()) spawner->theObj = made;
  plat::destroy(ghost);
  Feedback::show(hub->ghostHUD, false);
  Feedback::show(hub->ghostPlace, false);
  // Cleared after the copy is made: a crate's WaitPut resumes on this flag and takes the crate out
  // of the save, so the furniture has to come first.
  hub->buildingPlaceMode = false;
  if (made) FixtureLifecycle::dust(made->transform().position());
  FixtureLifecycle::place_sound();
  Feedback::toast(kPlacedToast);
  return made;
}

}  // namespace game
