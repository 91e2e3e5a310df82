/*
 * Drives a CameraEffectsKit on a player object with a child camera: the tests send movement and
 * stance requests, advance the engine in fixed frames and read back the kit's state and the
 * camera's position. Expected values are worked out from speed times frames, with 100 frames to a
 * simulated second, so they hold only for this frame length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/fpkit/CameraEffects.h"
#include "platform/fpkit/CameraEffectsKit.h"
#include "tests/support/LogCheckedTest.h"

using namespace plat;

namespace {
constexpr std::int64_t kFrame = 10'000'000;  // 10 ms

class KitTest : public testsupport::LogCheckedTest {
 protected:
  void SetUp() override {
    Log::clear();
    rig = engine.world().create("Player");
    camera = engine.world().create("Camera", rig);
    camera->transform().set_local_position(Vec3(0.1f, 1.6f, 0.2f));
    // The rig stays inactive until cameraHolder is assigned, so the kit is never active without
    // its camera.
    rig->set_active(false);
    kit = rig->add<CameraEffectsKit>();
    kit->cameraHolder = camera;
    rig->set_active(true);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
  }
  // Must stay declared before `service`, whose initializer calls it: members are initialized in
  // declaration order.
  Engine engine;
  CameraEffects& service = engine.add_service<CameraEffects>();
  GameObject* rig = nullptr;
  GameObject* camera = nullptr;
  CameraEffectsKit* kit = nullptr;
};
}  // namespace

TEST_F(KitTest, RequestsTakeEffectAtOnceAndAreLogged) {
  EXPECT_EQ(kit->movement(), Movement::Idling);
  EXPECT_EQ(kit->stance(), Stance::Standing);
  // Two ticks put the next requests in frame 2, and the single step further down puts the last
  // three in frame 3.
  step(2);
  kit->request_movement(Movement::Walking);
  EXPECT_EQ(kit->movement(), Movement::Walking);  // reads back in the same frame
  kit->request_stance(Stance::InAir);
  EXPECT_EQ(kit->stance(), Stance::InAir);
  step();
  kit->request_stance(Stance::Standing);
  kit->request_movement(Movement::Idling);
  kit->request_movement(Movement::Idling);  // every request is logged, also one that changes nothing
  EXPECT_EQ(kit->stance(), Stance::Standing);
  ASSERT_EQ(kit->requests().size(), 5u);
  EXPECT_EQ(kit->requests()[0].kind, KitRequest::Kind::Movement);
  EXPECT_EQ(kit->requests()[0].frame, 2u);
  EXPECT_EQ(kit->requests()[2].stance, Stance::Standing);
  EXPECT_EQ(kit->requests()[2].frame, 3u);
  EXPECT_EQ(kit->request_count(Movement::Idling), 2u);
  EXPECT_EQ(kit->request_count(Stance::InAir), 1u);
  EXPECT_EQ(kit->request_count(Movement::Running), 0u);
  kit->clear_requests();
  EXPECT_TRUE(kit->requests().empty());

  // Switched off, the kit still answers and records; only its effects stand still.
  kit->set_enabled(false);
  kit->request_stance(Stance::Crouching);
  EXPECT_EQ(kit->stance(), Stance::Crouching);
  step(50);
  EXPECT_FLOAT_EQ(kit->camera_height(), 1.6f);
}

TEST_F(KitTest, CameraHeightFollowsTheStance) {
  // 3 per second is 0.03 per frame: ten frames lower the camera from 1.6 to 1.3. After 21 frames
  // the way would be 0.63, more than the 0.6 needed, so the height has stopped exactly at 1.0.
  kit->heightSpeed = 3.0f;
  step();
  EXPECT_FLOAT_EQ(kit->camera_height(), 1.6f);
  kit->request_stance(Stance::Crouching);
  step(10);
  EXPECT_NEAR(kit->camera_height(), 1.3f, 1e-5f);
  step(11);  // 0.6 at 3 per second, give or take the float steps
  EXPECT_EQ(kit->camera_height(), 1.0f);
  kit->request_stance(Stance::InAir);  // a jump keeps the height of the stance before it
  step(20);
  EXPECT_FLOAT_EQ(kit->camera_height(), 1.0f);
  // Set before the next request, because that request is the landing that would start the shake.
  kit->landShake = 0.0f;
  kit->request_stance(Stance::Standing);
  step(21);
  EXPECT_EQ(kit->camera_height(), 1.6f);
  kit->request_stance(Stance::Crawling);
  step(100);
  EXPECT_FLOAT_EQ(kit->camera_height(), 0.4f);
  // The camera object carries the height; its sideways and forward place stay.
  EXPECT_EQ(camera->transform().local_position(), Vec3(0.1f, 0.4f, 0.2f));
}

TEST_F(KitTest, HeadBobWhileMovingOnTheGroundAndShakeOnLanding) {
  step(30);
  EXPECT_EQ(kit->bob_offset(), Vec2(0, 0));  // idling
  kit->request_movement(Movement::Walking);
  float peak = 0;
  for (int i = 0; i < 100; ++i) {
    step();
    peak = std::max(peak, std::fabs(kit->bob_offset().y));
    EXPECT_LE(std::fabs(kit->bob_offset().y), kit->walkBob.y + 1e-6f);
  }
  EXPECT_GT(peak, kit->walkBob.y * 0.9f);
  kit->request_movement(Movement::Running);
  // Gives the change from walking to running half a second to settle before the peak is measured.
  step(50);
  float run_peak = 0;
  for (int i = 0; i < 100; ++i) {
    step();
    run_peak = std::max(run_peak, std::fabs(kit->bob_offset().y));
  }
  EXPECT_GT(run_peak, kit->walkBob.y);

  kit->request_stance(Stance::InAir);  // the bob fades out in the air
  // bobBlend is a rate per second, so a full fade takes 100 / bobBlend frames. A rate of 8 would
  // give 12.5, rounded up to 13, plus one spare frame.
  step(static_cast<int>(std::ceil(100.0f / kit->bobBlend)) + 1);
  EXPECT_EQ(kit->bob_offset(), Vec2(0, 0));
  EXPECT_EQ(kit->shake_offset(), Vec2(0, 0));

  kit->request_movement(Movement::Idling);
  kit->request_stance(Stance::Standing);  // landing
  step(5);
  const Vec2 s = kit->shake_offset();
  // Both axes are summed because a swinging offset may pass through zero on one of them in this
  // frame.
  EXPECT_GT(std::fabs(s.x) + std::fabs(s.y), 0.0f);
  EXPECT_LE(std::fabs(s.x), kit->landShake);
  // With the five frames before, this is 0.25 s after the landing.
  step(20);  // 0.2 s after landing the shake is over
  EXPECT_EQ(kit->shake_offset(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(camera->transform().local_position().y, kit->camera_height());
}
