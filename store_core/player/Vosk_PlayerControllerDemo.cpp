/*
 * Moves the player's capsule from input and gravity, and keeps the hands and the camera kit in
 * step with it. The speed is read before the move, so the animation, the run toggle and the
 * movement state follow the velocity the capsule reports at the start of the frame. Input is
 * handled only while grounded; in the air v3_MoveDir carries on and just its y changes. A stance
 * change runs beside this as a routine over several frames and ends by setting the speed factor
 * that update_grounded applies.
 */
#include "store_core/player/Vosk_PlayerControllerDemo.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/fpkit/CameraEffectsKit.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"

namespace game {

using plat::Movement;
using plat::Stance;

PLAT_REFLECT(Vosk_PlayerControllerDemo) {
  t.field("f_WalkSpeed", &Vosk_PlayerControllerDemo::f_WalkSpeed)
      .field("f_RunSpeed", &Vosk_PlayerControllerDemo::f_RunSpeed)
      .field("f_JumpSpeed", &Vosk_PlayerControllerDemo::f_JumpSpeed)
      .field("f_Gravity", &Vosk_PlayerControllerDemo::f_Gravity)
      .field("s_StandKey", &Vosk_PlayerControllerDemo::s_StandKey)
      .field("s_CrouchKey", &Vosk_PlayerControllerDemo::s_CrouchKey)
      .field("f_CrouchHeight", &Vosk_PlayerControllerDemo::f_CrouchHeight)
      .field("f_CrouchSpeedMultiplier", &Vosk_PlayerControllerDemo::f_CrouchSpeedMultiplier)
      .field("s_ProneKey", &Vosk_PlayerControllerDemo::s_ProneKey)
      .field("f_CrawlHeight", &Vosk_PlayerControllerDemo::f_CrawlHeight)
      .field("f_CrawlSpeedMultiplier", &Vosk_PlayerControllerDemo::f_CrawlSpeedMultiplier)
      .field("f_HeightChangeSpeed", &Vosk_PlayerControllerDemo::f_HeightChangeSpeed)
      .field("handAnimator", &Vosk_PlayerControllerDemo::handAnimator);
  t.method("Crouch", &Vosk_PlayerControllerDemo::Crouch)
      .method("Stand", &Vosk_PlayerControllerDemo::Stand)
      .method("Crawl", &Vosk_PlayerControllerDemo::Crawl);
}

void Vosk_PlayerControllerDemo::on_create() {
  cc_This = get<plat::CharacterController>();
  f_UsedSpeed = f_WalkSpeed;
  // Has to be read before a stance change alters the capsule, because Stand returns to this
  // height.
  if (cc_This) f_StandHeight = cc_This->height();
  // Children are searched first, parents only if that finds nothing. Without a kit the player
  // still walks and jumps but cannot switch to running, as that test needs the kit's movement
  // state.
  plat::CameraEffectsKit* kit = object().get_in_children<plat::CameraEffectsKit>(true);
  if (!kit) kit = object().get_in_parent<plat::CameraEffectsKit>();
  cameraKit = kit;
}

void Vosk_PlayerControllerDemo::on_update() {
  plat::CharacterController* cc = cc_This.get();
  if (!cc) return;
  const float speed = glm::length(cc->velocity());
  update_hands(speed);
  if (cc->is_grounded()) update_grounded(speed);
  // Off the ground the horizontal part of the last grounded frame is kept.
  const float dt = plat::time().delta_time();
  // Runs on grounded frames too, after update_grounded has set a fresh y, and so adds a slight
  // downward push. Time enters twice: here it turns acceleration into velocity (15 over 0.02 s
  // takes 0.3 off y), and in the move it turns velocity into distance.
  v3_MoveDir.y -= dt * f_Gravity;
  cc->move(v3_MoveDir * dt);
}

void Vosk_PlayerControllerDemo::update_hands(float speed) {
  plat::Animator* hands = handAnimator.get();
  if (!hands) return;
  hands->set_layer_weight(1, speed);
  // The factor halves above 3, so with the default speeds walking at 2.5 and running at 5 both
  // play at 1.25.
  hands->speed = speed > 3.0f ? speed * 0.25f : speed * 0.5f;
}

void Vosk_PlayerControllerDemo::update_grounded(float speed) {
  plat::CameraEffectsKit* kit = cameraKit.get();
  plat::Input& in = plat::Input::current();
  // A kit still in the air on a grounded frame means the player has landed. The jump below asks
  // for InAir after this test, so the request is not undone in the same frame.
  if (kit && kit->stance() == Stance::InAir) kit->request_stance(Stance::Standing);

  // Running switches only while already on the move.
  if (in.key_down(kRunKey) && kit && kit->movement() != Movement::Idling) {
    // A press flips the mode, which then lasts through stops until the next accepted press; the
    // key need not be held.
    b_RunToggle = !b_RunToggle;
    f_UsedSpeed = b_RunToggle ? f_RunSpeed : f_WalkSpeed;
    if (speed > 0.0f) kit->request_movement(b_RunToggle ? Movement::Running : Movement::Walking);
  }

  const plat::Vec3 local(in.axis("Horizontal"), 0.0f, in.axis("Vertical"));
  // Overwrites all three components, which also ends the fall speed gathered in the air. Running
  // while crouched gives 5 * 0.5 = 2.5 with the defaults.
  v3_MoveDir = transform().transform_direction(local) * (f_UsedSpeed * f_SpeedMultiplier);

  if (in.key_down(kJumpKey)) {
    // Must come after the assignment above, which would wipe it out. With 4.5 against a gravity of
    // 15 the rise lasts about 0.3 seconds and reaches roughly 0.68 units.
    v3_MoveDir.y = f_JumpSpeed;
    if (kit) kit->request_stance(Stance::InAir);
  }

  if (kit) {
    // The capsule's reported speed decides here, not the stick. At exactly 0.1 neither branch
    // applies and the kit keeps its state.
    if (speed > 0.1f) {
      if (b_RunToggle && kit->movement() != Movement::Running)
        kit->request_movement(Movement::Running);
      else if (!b_RunToggle && kit->movement() != Movement::Walking)
        kit->request_movement(Movement::Walking);
    }
    if (speed < 0.1f && kit->movement() != Movement::Idling) kit->request_movement(Movement::Idling);
  }

  if (!s_CrouchKey.empty() && in.key_down(s_CrouchKey)) Crouch();
  if (!s_StandKey.empty() && in.key_down(s_StandKey)) Stand();
  if (!s_ProneKey.empty() && in.key_down(s_ProneKey)) Crawl();
}

void Vosk_PlayerControllerDemo::Crouch() {
  change_stance(f_CrouchHeight, f_CrouchSpeedMultiplier, Stance::Crouching);
}
void Vosk_PlayerControllerDemo::Stand() { change_stance(f_StandHeight, 1.0f, Stance::Standing); }
void Vosk_PlayerControllerDemo::Crawl() {
  change_stance(f_CrawlHeight, f_CrawlSpeedMultiplier, Stance::Crawling);
}

void Vosk_PlayerControllerDemo::change_stance(float height, float speed_factor, Stance stance) {
  // A new stance cancels the change in progress where it stands and goes on from the current height.
  if (co_HeightChange) stop(co_HeightChange);
  // A cancelled change never reaches its last lines, so the earlier speed factor and stance stay
  // in force until the new change completes.
  co_HeightChange = start(height_change(height, speed_factor, stance));
}

plat::Routine Vosk_PlayerControllerDemo::height_change(float target, float speed_factor, Stance stance) {
  if (!cc_This) co_return;
  // Fixed once, so the height moves evenly between two constant ends and the duration does not
  // depend on the distance. From 1.8 to 1.1, for example, progress 0.5 gives 1.45.
  const float from = cc_This->height();
  float progress = 0.0f;
  while (progress < 1.0f) {
    progress += plat::time().delta_time() * f_HeightChangeSpeed;
    // Fetched again after each wait, since the capsule may be gone by then; progress still
    // advances, so the loop ends either way.
    if (plat::CharacterController* cc = cc_This.get())
      cc->set_height(from + std::clamp(progress, 0.0f, 1.0f) * (target - from));
    co_await plat::next_frame();
  }
  // The speed factor and the notification come one frame after the height is reached.
  f_SpeedMultiplier = speed_factor;
  if (plat::CameraEffectsKit* kit = cameraKit.get()) kit->request_stance(stance);
}

}  // namespace game
