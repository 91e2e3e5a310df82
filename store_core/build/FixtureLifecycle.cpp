/*
 * Provides the shared steps of a placed object's life as static helpers and leaves their order to
 * the callers. Registering writes the list entry, the kind and the pose. A move raises the hub's
 * flags and passes to the spawner, and BuildMode::place clears them later. For a removal,
 * sweep_and_refund settles save and balance, start_shrink starts the effects, and finish_removal
 * returns the controls and destroys the object.
 */
#include "store_core/build/FixtureLifecycle.h"

#include "platform/core/World.h"
#include "platform/save/SaveStore.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "store_core/build/FurnitureRefundTable.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"

namespace game {

namespace {
plat::SaveStore& store() { return plat::SaveStore::current(); }
std::string key(const std::string& U, std::string_view suffix) { return U + std::string(suffix); }
}  // namespace

std::string FixtureLifecycle::kind_of(const plat::Ref<plat::GameObject>& ghost) {
  const plat::GameObject* g = ghost.get();
  return g ? g->name() : std::string();
}

void FixtureLifecycle::register_new(const std::string& U, std::string_view kind,
                                    const plat::GameObject& obj) {
  SaveGameData::shelfData->push_back(U);
  store().save(key(U, SaveKeys::kMyType), std::string(kind));
  save_pose(U, obj);
  // Saved last, so that the stored list does not name an object whose kind and pose are still to
  // be written.
  SaveGameData::SaveShelfList();
}

void FixtureLifecycle::save_pose(const std::string& U, const plat::GameObject& obj) {
  store().save(key(U, SaveKeys::kPos), obj.transform().position());
  store().save(key(U, SaveKeys::kRot), obj.transform().rotation());
}

bool FixtureLifecycle::begin_move(plat::GameObject& obj, const plat::Ref<plat::GameObject>& ghost) {
  GlobalVariables* hub = GlobalVariables::hub();
  // Either flag refuses the move: a second one would replace instanceMove, and the first object
  // would stay parked with nothing to bring it back.
  if (!hub || hub->rearrangeItem || hub->buildingPlaceMode) return false;
  // Set before SpawnGhostMove, because BuildMode::enter_move parks whatever object instanceMove
  // points to.
  hub->instanceMove = &obj;
  hub->buildingPlaceMode = true;
  hub->rearrangeItem = true;
  if (plat::GameObject* move = hub->Move.get()) move->set_active(false);
  if (SpawnBox* spawner = hub->spawnBox.get()) spawner->SpawnGhostMove(obj, ghost);
  if (plat::GameObject* hud = hub->ghostHUD.get()) hud->set_active(true);
  return true;
}

void FixtureLifecycle::sweep_and_refund(const std::string& U, std::string_view kind) {
  SaveGameData::sweep_fixture_keys(U);
  if (const auto amount = FurnitureRefundTable::refund(kind)) SaveGameData::AddBalance(*amount);
}

void FixtureLifecycle::start_shrink(plat::GameObject& obj, const std::string& text) {
  dust(obj.transform().position());
  place_sound();
  Feedback::toast(text);
  // Only starts the tween. The caller has to let kShrinkSeconds (0.6 s) pass before
  // finish_removal, or the object is gone before it has shrunk.
  plat::Tweens::current().scale(obj, plat::Vec3(0, 0, 0), kShrinkSeconds, plat::Ease::OutBounce);
}

void FixtureLifecycle::finish_removal(plat::GameObject& obj, std::string_view kind) {
  if (GlobalVariables* hub = GlobalVariables::hub()) {
    hub->shelfDestroy = false;
    Feedback::player_controls(true);
    Feedback::show(hub->HUD, true);
  }
  // Looks the amount up again for the toast only; the balance was changed in sweep_and_refund, so
  // nothing is paid here.
  if (const auto amount = FurnitureRefundTable::refund(kind))
    Feedback::toast(kRefundToast + plat::format_g7(*amount));
  plat::destroy(&obj);
}

void FixtureLifecycle::place_sound() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (SFXHandler* s = hub ? hub->sfxHandler.get() : nullptr) s->PlayRandomPlace();
}

void FixtureLifecycle::dust(const plat::Vec3& at) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (const plat::GameObject* fx = hub ? hub->dustFXBig.get() : nullptr)
    plat::world().instantiate(*fx, at, plat::identity_quat());
}

}  // namespace game
