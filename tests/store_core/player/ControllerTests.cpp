// First-person movement and look on the real character capsule, driven by scripted axes and keys,
// read back through the camera-effects kit's request log and the capsule itself.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/fpkit/CameraEffectsKit.h"
#include "platform/physics/CharacterController.h"
#include "store_core/feedback/LookAtPlayer.h"
#include "store_core/player/Vosk_CameraController.h"
#include "store_core/player/Vosk_PlayerControllerDemo.h"
#include "store_core/world/Layers.h"
#include "tests/store_core/player/PlayerFixture.h"

namespace playertest {
namespace {

using plat::Movement;
using plat::Stance;

class Controller : public PlayerWorld {
 public:
  Controller() {
    solid("Floor", game::Layers::FloorLayer, Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    body = world().create("Body");
    cc = body->add<plat::CharacterController>();
    cc->set_radius(0.3f);
    cc->set_height(1.8f);
    GameObject* camera = world().create("Camera", body);
    camera->transform().set_local_position(Vec3(0, 1.65f, 0));
    kit = camera->add<plat::CameraEffectsKit>();
    look = camera->add<game::Vosk_CameraController>();
    look->t_Player = body;
    move = body->add<game::Vosk_PlayerControllerDemo>();
    hub->cameraController = look;
    hub->playerController = move;
    step(20);  // settle on the floor
    kit->clear_requests();
  }

  std::vector<Stance> stances() const {
    std::vector<Stance> out;
    for (auto& r : kit->requests())
      if (r.kind == plat::KitRequest::Kind::Stance) out.push_back(r.stance);
    return out;
  }
  float speed() const { return glm::length(cc->velocity()); }
  // Degrees above the horizon the camera looks.
  float pitch_up() const {
    const Vec3 f = look->transform().forward();
    return glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
  }

  GameObject* body = nullptr;
  plat::CharacterController* cc = nullptr;
  plat::CameraEffectsKit* kit = nullptr;
  game::Vosk_CameraController* look = nullptr;
  game::Vosk_PlayerControllerDemo* move = nullptr;
};

// The run key toggles running only while the player is already walking; stopping tells the kit once.
TEST_F(Controller, RunTogglesOnlyWhileWalking) {
  ASSERT_TRUE(cc->is_grounded());
  EXPECT_FLOAT_EQ(move->f_StandHeight, 1.8f);
  script_->key_press("Left Shift");
  step(3);
  EXPECT_FALSE(move->b_RunToggle);
  EXPECT_FLOAT_EQ(move->f_UsedSpeed, move->f_WalkSpeed);
  EXPECT_EQ(kit->requests().size(), 0u);  // standing still asks nothing of an idle kit

  script_->hold_axis("Vertical", 1);
  step(20);
  EXPECT_EQ(kit->movement(), Movement::Walking);
  EXPECT_NEAR(speed(), move->f_WalkSpeed, 0.05f);
  EXPECT_GT(body->transform().position().z, 0.3f);

  script_->key_press("Left Shift");
  step(10);
  EXPECT_TRUE(move->b_RunToggle);
  EXPECT_EQ(kit->movement(), Movement::Running);
  EXPECT_NEAR(speed(), move->f_RunSpeed, 0.05f);

  script_->hold_axis("Vertical", 0);
  step(20);
  EXPECT_EQ(kit->movement(), Movement::Idling);
  EXPECT_EQ(kit->request_count(Movement::Walking), 1u);
  EXPECT_EQ(kit->request_count(Movement::Running), 1u);
  EXPECT_EQ(kit->request_count(Movement::Idling), 1u);
}

// A jump tells the kit "in the air", and the first grounded frame after it "standing", whatever stance
// was held before; the capsule keeps the height of that stance.
TEST_F(Controller, JumpThenLandingGivesTheStancesInOrder) {
  script_->key_press("Crouch");
  step(40);
  ASSERT_EQ(stances(), std::vector<Stance>({Stance::Crouching}));
  script_->key_press("Space");
  float top = 0;
  ASSERT_TRUE(host().run_until(
      [&] {
        top = std::max(top, body->transform().position().y);
        return top > 0.1f && cc->is_grounded() && kit->stance() != Stance::InAir;
      },
      3.0));
  EXPECT_GT(top, 0.4f);
  EXPECT_EQ(stances(), std::vector<Stance>({Stance::Crouching, Stance::InAir, Stance::Standing}));
  EXPECT_NEAR(cc->height(), move->f_CrouchHeight, 1e-4f);
}

// Standing up in the middle of a crouch goes on from the partly lowered height, and only the stand is
// told to the kit, one frame after the capsule has reached its full height.
TEST_F(Controller, CrouchThenStandMidwayContinuesFromThePartialHeight) {
  script_->key_press("Crouch");
  step(10);
  const float partial = cc->height();
  EXPECT_LT(partial, 1.8f - 0.1f);
  EXPECT_GT(partial, move->f_CrouchHeight + 0.1f);

  script_->key_press("Stand");
  step();
  EXPECT_GT(cc->height(), partial);
  EXPECT_LT(cc->height(), 1.8f);
  std::uint64_t reached = 0;
  for (int i = 0; i < 40 && stances().empty(); ++i) {
    step();
    if (!reached && cc->height() >= 1.8f - 1e-5f) reached = host().frames();
  }
  ASSERT_EQ(stances(), std::vector<Stance>({Stance::Standing}));
  EXPECT_EQ(kit->requests().back().frame, reached + 1);
  EXPECT_FLOAT_EQ(move->f_SpeedMultiplier, 1.0f);
  EXPECT_TRUE(cc->is_grounded());
}

// The crouch's speed factor applies to walking once the crouch is complete.
TEST_F(Controller, CrouchingSlowsTheWalk) {
  script_->key_press("Crouch");
  step(40);
  script_->hold_axis("Vertical", 1);
  step(20);
  EXPECT_NEAR(speed(), move->f_WalkSpeed * move->f_CrouchSpeedMultiplier, 0.05f);
}

// Pitch never leaves its limits however long the look pad is held; yaw turns the body without limit.
TEST_F(Controller, PitchStaysWithinItsLimitsAndYawHasNone) {
  script_->hold_axis("Mouse Y", 30);
  for (int i = 0; i < 100; ++i) {
    step();
    ASSERT_LE(pitch_up(), 80.01f);
  }
  EXPECT_FLOAT_EQ(look->v2_MouseInputs.y, look->f_MinY);
  EXPECT_NEAR(pitch_up(), 80.0f, 0.01f);

  script_->hold_axis("Mouse Y", -30);
  for (int i = 0; i < 100; ++i) {
    step();
    ASSERT_GE(pitch_up(), -80.01f);
  }
  EXPECT_NEAR(pitch_up(), -80.0f, 0.01f);

  script_->hold_axis("Mouse Y", 0);
  script_->hold_axis("Mouse X", 30);
  step(100);
  EXPECT_GT(look->v2_MouseInputs.x, 720.0f);
  script_->hold_axis("Mouse X", 0);
  step(50);
  const float yaw = std::fmod(look->v2_MouseInputs.x, 360.0f);
  const Vec3 f = body->transform().forward();
  EXPECT_NEAR(plat::wrap180(glm::degrees(std::atan2(f.x, f.z)) - yaw), 0.0f, 0.05f);
  // The camera pitches on the body; its own yaw stays that of the body.
  const Vec3 cf = look->transform().forward();
  EXPECT_NEAR(plat::wrap180(glm::degrees(std::atan2(cf.x, cf.z)) - yaw), 0.0f, 0.05f);
}

// Walking follows the body's turn.
TEST_F(Controller, WalksAlongTheBodysFacing) {
  body->transform().set_euler_angles(Vec3(0, 90, 0));
  look->q_Player = body->transform().local_rotation();
  script_->hold_axis("Vertical", 1);
  step(30);
  const Vec3 p = body->transform().position();
  EXPECT_GT(p.x, 0.5f);
  EXPECT_NEAR(p.z, 0.0f, 0.01f);
}

// A label turns about the vertical axis only to face the camera.
TEST_F(Controller, LabelFacesTheCameraAboutTheVerticalOnly) {
  GameObject* label = world().create("Label");
  label->transform().set_position(Vec3(3, 0.5f, 3));
  label->add<game::LookAtPlayer>();
  step(2);
  const Vec3 f = label->transform().forward();
  EXPECT_NEAR(f.y, 0.0f, 1e-5f);
  EXPECT_NEAR(f.x, -std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(f.z, -std::sqrt(0.5f), 1e-4f);
}

// The label turns only when something moved, so each way of moving must still turn it: the viewer,
// the label, a parent of the label, and code that turned the label itself.
TEST_F(Controller, LabelFollowsEveryMoveOfViewerAndLabel) {
  move->set_enabled(false);  // the viewer stands exactly still between the moves below
  GameObject* stand = world().create("Stand");
  GameObject* label = world().create("Label", stand);
  label->transform().set_position(Vec3(3, 0.5f, 3));
  label->add<game::LookAtPlayer>();
  auto faces_camera = [&] {
    const Vec3 eye = look->transform().position();
    const Vec3 here = label->transform().position();
    const Vec3 want = glm::normalize(Vec3(eye.x - here.x, 0.0f, eye.z - here.z));
    const Vec3 f = label->transform().forward();
    return std::abs(f.y) < 1e-4f && glm::length(f - want) < 1e-3f;
  };
  step(2);
  ASSERT_TRUE(faces_camera());
  const std::vector<std::pair<const char*, std::function<void()>>> moves = {
      {"viewer walks", [&] { body->transform().set_position(Vec3(-4, 0.9f, 2)); }},
      {"label moves", [&] { label->transform().set_position(Vec3(-1, 0.5f, 6)); }},
      {"parent moves", [&] { stand->transform().set_position(Vec3(5, 0, -3)); }},
      {"parent turns", [&] { stand->transform().set_euler_angles(Vec3(0, 70, 0)); }},
      {"code turns the label", [&] { label->transform().set_euler_angles(Vec3(0, 123, 0)); }},
  };
  for (const auto& [name, move] : moves) {
    move();
    step(1);
    EXPECT_TRUE(faces_camera()) << name;
  }
  GameObject* copy = world().instantiate(*label);
  copy->transform().set_position(Vec3(-6, 0.5f, -6));
  step(2);
  const Vec3 f = copy->transform().forward();
  const Vec3 eye = look->transform().position();
  EXPECT_GT(glm::dot(f, glm::normalize(Vec3(eye.x + 6, 0, eye.z + 6))), 0.999f) << "a copy turns on its own";
}

}  // namespace
}  // namespace playertest
