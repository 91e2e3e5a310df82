#pragma once
// The first-person look (GlobalVariables.cameraController), on the player's camera. The look pad's
// "Mouse X" and "Mouse Y" (per-frame movements, not scaled by the frame time) accumulate into a yaw that
// has no limit and a pitch target kept between f_MinY and f_MaxY; both are smoothed with a critically
// damped spring. With b_RotatesPlayer the yaw turns the player body and the pitch the camera; otherwise
// the camera takes both. The settings panel writes v2_Sensitivity.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class Vosk_CameraController : public plat::Component {
  PLAT_COMPONENT(Vosk_CameraController)

  bool b_RotatesPlayer = true;
  plat::Ref<plat::GameObject> t_Player;   // the player body (scene)
  plat::Vec2 v2_Sensitivity{2.0f, 2.0f};  // x yaw, y pitch
  plat::Vec2 v2_Smooth{0.04f, 0.04f};     // smoothing time in seconds: x yaw, y pitch
  float f_MinY = -80.0f;                  // pitch limits in degrees
  float f_MaxY = 80.0f;
  plat::Vec2 v2_MouseInputs{0, 0};     // run-time: the look target (x yaw, y pitch)
  plat::Vec2 v2_SmoothedInputs{0, 0};  // run-time: the smoothed angles
  plat::Vec2 v2_RefInputs{0, 0};       // run-time: the smoothing velocities
  plat::Quat q_This{1, 0, 0, 0};       // run-time: the camera's local rotation at creation
  plat::Quat q_Player{1, 0, 0, 0};     // run-time: the body's local rotation at creation

  void on_create() override;
  void on_update() override;
};

}  // namespace game
