#pragma once
// A plain look for an object the scene steers with the look pad: "Mouse X" turns it about the vertical
// axis and "Mouse Y" tilts it, both scaled by the frame time and smoothed, with no pitch limit and no roll.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class MouseLook : public plat::Component {
  PLAT_COMPONENT(MouseLook)

  float mouseSensitivity = 100.0f;
  float smoothTime = 0.2f;
  float verticalRotation = 0.0f;    // degrees (pitch)
  float horizontalRotation = 0.0f;  // degrees (yaw)
  float verticalVelocity = 0.0f;
  float horizontalVelocity = 0.0f;

  void on_start() override;
  void on_update() override;
};

}  // namespace game
