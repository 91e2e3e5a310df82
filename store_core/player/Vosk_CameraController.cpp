/*
 * Turns the look input into rotations in three steps: input moves a target, smoothing brings the
 * angles towards it, and the rotations are rebuilt from the pose saved at creation. Since they
 * come from total angles and are not added to the current rotation, no error builds up, but a
 * local rotation set elsewhere on the same transform is overwritten at the next update.
 */
#include "store_core/player/Vosk_CameraController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace game {

PLAT_REFLECT(Vosk_CameraController) {
  t.field("b_RotatesPlayer", &Vosk_CameraController::b_RotatesPlayer)
      .field("t_Player", &Vosk_CameraController::t_Player)
      .field("v2_Sensitivity", &Vosk_CameraController::v2_Sensitivity)
      .field("v2_Smooth", &Vosk_CameraController::v2_Smooth)
      .field("f_MinY", &Vosk_CameraController::f_MinY)
      .field("f_MaxY", &Vosk_CameraController::f_MaxY);
}

void Vosk_CameraController::on_create() {
  q_This = transform().local_rotation();
  if (b_RotatesPlayer && t_Player) q_Player = t_Player->transform().local_rotation();
}

void Vosk_CameraController::on_update() {
  const plat::Input& in = plat::Input::current();
  const float dt = plat::time().delta_time();
  v2_MouseInputs.x += in.axis("Mouse X") * v2_Sensitivity.x;
  // Subtracted, so a positive movement lowers the pitch: with sensitivity 2, a movement of 3 takes
  // the target from 0 to -6 degrees.
  v2_MouseInputs.y -= in.axis("Mouse Y") * v2_Sensitivity.y;
  // Clamping the target itself keeps input beyond a limit from piling up, which would delay the
  // way back. The min and max keep std::clamp valid if the limits are set in reverse order.
  v2_MouseInputs.y = std::clamp(v2_MouseInputs.y, std::min(f_MinY, f_MaxY), std::max(f_MinY, f_MaxY));

  v2_SmoothedInputs.x =
      plat::smooth_damp(v2_SmoothedInputs.x, v2_MouseInputs.x, v2_RefInputs.x, v2_Smooth.x, dt);
  v2_SmoothedInputs.y =
      plat::smooth_damp(v2_SmoothedInputs.y, v2_MouseInputs.y, v2_RefInputs.y, v2_Smooth.y, dt);

  const plat::Quat yaw = glm::angleAxis(glm::radians(v2_SmoothedInputs.x), plat::Vec3(0, 1, 0));
  const plat::Quat pitch = glm::angleAxis(glm::radians(v2_SmoothedInputs.y), plat::Vec3(1, 0, 0));
  plat::GameObject* body = t_Player.get();
  if (b_RotatesPlayer && body) {
    body->transform().set_local_rotation(q_Player * yaw);
    transform().set_local_rotation(q_This * pitch);
  } else {
    // Yaw stands before pitch so that it turns about the starting pose's own up axis; the other
    // order would tilt the view sideways.
    transform().set_local_rotation(q_This * yaw * pitch);
  }
}

}  // namespace game
