#pragma once
// The first-person movement of the player (GlobalVariables.playerController), on the player body with
// the character capsule. Every frame it blends the hands animation with the walking speed, walks and
// runs by the stick, jumps, changes stance (crouch, stand, crawl) by named keys, applies gravity and
// moves the capsule. It tells the first-person camera-effects kit of the rig the movement state and the
// stance; the kit's head bob, shake and camera height follow from them.
//
// The controller only asks the kit for a state when it differs from the kit's own, except the stance
// notification at the end of a height change, which is always sent.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"
#include "platform/fpkit/KitRequest.h"

namespace plat {
class Animator;
class CameraEffectsKit;
class CharacterController;
}  // namespace plat

namespace game {

class Vosk_PlayerControllerDemo : public plat::Component {
  PLAT_COMPONENT(Vosk_PlayerControllerDemo)

  // The keys the controls send for running and jumping.
  static constexpr const char* kRunKey = "Left Shift";
  static constexpr const char* kJumpKey = "Space";

  // Scene-set tuning (engine units and seconds).
  float f_WalkSpeed = 2.5f;
  float f_RunSpeed = 5.0f;
  float f_UsedSpeed = 0.0f;  // run-time: walking or running speed in use
  float f_JumpSpeed = 4.5f;
  float f_Gravity = 15.0f;
  std::string s_StandKey = "Stand";
  float f_StandHeight = 0.0f;  // run-time: the capsule's height at creation
  std::string s_CrouchKey = "Crouch";
  float f_CrouchHeight = 1.1f;
  float f_CrouchSpeedMultiplier = 0.5f;
  std::string s_ProneKey = "Prone";
  float f_CrawlHeight = 0.6f;
  float f_CrawlSpeedMultiplier = 0.25f;
  float f_HeightChangeSpeed = 5.0f;              // a height change takes 1 / this many seconds
  float f_SpeedMultiplier = 1.0f;                // run-time: the stance's speed factor
  plat::RoutineHandle co_HeightChange;           // run-time: the height change in progress
  plat::Vec3 v3_MoveDir{0, 0, 0};                // run-time: this frame's velocity
  bool b_RunToggle = false;                      // run-time
  plat::Ref<plat::CharacterController> cc_This;  // run-time: the capsule on this object
  plat::Ref<plat::Animator> handAnimator;        // scene: the first-person hands

  // The rig's camera-effects kit: on this object, below it or above it (taken at creation).
  plat::Ref<plat::CameraEffectsKit> cameraKit;

  void Crouch();
  void Stand();
  void Crawl();

  void on_create() override;
  void on_update() override;

 private:
  void change_stance(float height, float speed_factor, plat::Stance stance);
  plat::Routine height_change(float target, float speed_factor, plat::Stance stance);
  void update_hands(float speed);
  void update_grounded(float speed);
};

}  // namespace game
