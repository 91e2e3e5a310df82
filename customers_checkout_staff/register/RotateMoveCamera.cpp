/*
 * Accumulates look-axis input into yaw and pitch angles and writes them to the camera.
 */
#include "customers_checkout_staff/register/RotateMoveCamera.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace game {

PLAT_REFLECT(RotateMoveCamera) {
  t.field("Camera", &RotateMoveCamera::Camera)
      .field("minY", &RotateMoveCamera::minY)
      .field("maxY", &RotateMoveCamera::maxY)
      .field("sensX", &RotateMoveCamera::sensX)
      .field("sensY", &RotateMoveCamera::sensY);
}

void RotateMoveCamera::on_update() {
  const plat::Input& input = plat::Input::current();
  const float x = input.axis("Mouse X");
  const float y = input.axis("Mouse Y");
  if (x == MouseX && y == MouseY) return;
  const float dt = plat::time().delta_time();
  rotationX += x * sensX * dt;
  // Pitch is clamped as it accumulates, so no overshoot builds up: at 44.5 with axis 0.5,
  // sensitivity 100 and a 0.016 s frame, 45.3 becomes 45 and the next opposite move shows at once.
  rotationY = std::max(std::min(rotationY + y * sensY * dt, maxY), minY);
  MouseX = x;
  MouseY = y;
  if (plat::GameObject* cam = Camera.get())
    cam->transform().set_local_euler(plat::Vec3(-rotationY, rotationX, 0));
}

}  // namespace game
