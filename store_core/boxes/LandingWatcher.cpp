/*
 * Finishes a drop once the box has come down. BoxDataHolder enables the watcher after letting the
 * box go; it then tests for landing each frame, and on success frees the box for another drop,
 * saves its position and switches itself off.
 */
#include "store_core/boxes/LandingWatcher.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/save/SaveStore.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/save/SaveKeys.h"

namespace game {

void LandingWatcher::on_start() {
  boxHolder = get<BoxDataHolder>();
  rb = get<plat::RigidBody>();
}

// Ground close below is enough, even while the box still moves; otherwise it must be nearly at
// rest.
bool LandingWatcher::landed() const {
  const plat::Ray down{transform().position(), plat::Vec3(0, -1, 0)};
  plat::RaycastHit below;
  if (plat::Physics::raycast(down, kRayLength, kLandingMask, below)) return true;
  const plat::RigidBody* body = rb.get();
  if (!body) return true;  // a box without a body cannot fall: it lies where it is
  const plat::Vec3 v = body->velocity();
  // Compares squared speeds, which needs no square root.
  return glm::dot(v, v) < kRestSpeedSquared;
}

void LandingWatcher::on_update() {
  if (!landed()) return;
  GlobalVariables* hub = GlobalVariables::hub();
  if (SFXHandler* sfx = hub ? hub->sfxHandler.get() : nullptr) sfx->playSFX(kLandSound);
  grounded = true;
  BoxDataHolder* box = boxHolder.get();
  if (box) box->dropinProgress = false;
  if (hub && ends_carry()) hub->holdingBox = false;
  if (box)
    plat::SaveStore::current().save(box->UniqueID + "pos", transform().position(), SaveKeys::kDefaultFile);
  // Without this the sound and the save would repeat every frame.
  set_enabled(false);
}

}  // namespace game
