#include "store_core/feedback/LookAtPlayer.h"

#include "platform/core/GameObject.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/player/Vosk_CameraController.h"

namespace game {

PLAT_REFLECT(LookAtPlayer) {}

void LookAtPlayer::on_update() {
  GlobalVariables* hub = GlobalVariables::hub();
  Vosk_CameraController* camera = hub ? hub->cameraController.get() : nullptr;
  if (!camera) return;
  // The object's pose stamp changes whenever its world pose may have changed (an ancestor's move
  // included), so the same eye and the same stamp mean the last turn still faces the camera.
  const plat::Vec3 eye = camera->transform().position();
  if (seen_.valid && eye == seen_.eye && transform().pose_stamp() == seen_.own_stamp) return;
  seen_.valid = true;
  seen_.eye = eye;
  const plat::Vec3 here = transform().position();
  const plat::Vec3 flat(eye.x - here.x, 0.0f, eye.z - here.z);
  // Straight above or below: no horizontal direction to face, keep the turn it has.
  if (glm::length(flat) >= 1e-6f) transform().set_rotation(plat::look_rotation(flat, plat::Vec3(0, 1, 0)));
  seen_.own_stamp = transform().pose_stamp();
}

}  // namespace game
