/*
 * Turns the object by keeping its own pitch and yaw and easing both towards a target set by the
 * frame's input.
 */
#include "store_core/player/MouseLook.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace game {

PLAT_REFLECT(MouseLook) {
  t.field("mouseSensitivity", &MouseLook::mouseSensitivity).field("smoothTime", &MouseLook::smoothTime);
}

void MouseLook::on_start() {
  // Taken from the scene's pose, so the first update continues from there instead of starting at
  // zero.
  const plat::Vec3 angles = transform().local_euler();
  verticalRotation = angles.x;
  horizontalRotation = angles.y;
}

void MouseLook::on_update() {
  const plat::Input& in = plat::Input::current();
  const float dt = plat::time().delta_time();
  // With axis 0.5, sensitivity 100 and a frame of 0.02 s, the target lies 1 degree past the
  // current yaw.
  const float yaw_target = horizontalRotation + in.axis("Mouse X") * mouseSensitivity * dt;
  const float pitch_target = verticalRotation - in.axis("Mouse Y") * mouseSensitivity * dt;
  horizontalRotation = plat::smooth_damp(horizontalRotation, yaw_target, horizontalVelocity, smoothTime, dt);
  verticalRotation = plat::smooth_damp(verticalRotation, pitch_target, verticalVelocity, smoothTime, dt);
  transform().set_rotation(plat::euler(plat::Vec3(verticalRotation, horizontalRotation, 0.0f)));
}

}  // namespace game
