// The character capsule, driven the way the player controller drives it: every frame a move of
// (walk, vertical) x frame time, where the vertical part loses gravity x frame time each frame and is
// reset on the ground.
#include "PhysicsFixture.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/physics/CharacterController.h"

using plat::CharacterController;
using plat::Vec3;

class ControllerTest : public PhysicsTest {
 protected:
  static constexpr float kGravity = 9.81f;
  CharacterController* cc = nullptr;
  float vertical = 0.0f;

  void SetUp() override {
    PhysicsTest::SetUp();
    floor();
    plat::GameObject* player = engine.world().create("Player");
    player->set_tag("Player");
    player->transform().set_position(Vec3(0, 0.011f, 0));
    cc = player->add<CharacterController>();  // height 2, radius 0.5, centre (0, 1, 0)
  }
  Vec3 pos() const { return cc->transform().position(); }
  // One frame of the player controller with the walk `v` (units per second).
  void walk(Vec3 v, int n = 1) {
    for (int i = 0; i < n; ++i) {
      engine.tick(kFrameNs);
      if (cc->is_grounded()) vertical = 0.0f;
      vertical -= kGravity * kDt;
      cc->move(Vec3(v.x, vertical, v.z) * kDt);
    }
  }
};

TEST_F(ControllerTest, StandingStillIsGroundedWithExactlyZeroVelocity) {
  walk(Vec3(0), 5);
  for (int i = 0; i < 200; ++i) {
    walk(Vec3(0));
    ASSERT_TRUE(cc->is_grounded()) << "frame " << i;
    ASSERT_EQ(cc->velocity(), Vec3(0)) << "frame " << i;
  }
  EXPECT_NEAR(pos().y, 0.0f, 0.02f);
}

TEST_F(ControllerTest, WalkingReportsTheSpeedItMoved) {
  walk(Vec3(0), 5);
  walk(Vec3(2, 0, 0), 50);
  EXPECT_TRUE(cc->is_grounded());
  EXPECT_NEAR(cc->velocity().x, 2.0f, 1e-3f);
  EXPECT_NEAR(cc->velocity().y, 0.0f, 1e-3f);
  EXPECT_NEAR(pos().x, 1.0f, 0.01f);
  walk(Vec3(0), 2);
  EXPECT_EQ(cc->velocity(), Vec3(0));
}

TEST_F(ControllerTest, WalkingIntoAWallSlidesAlongIt) {
  box("Wall", Vec3(0, 1, 2.0f), Vec3(20, 2, 1));  // its face at z = 1.5
  walk(Vec3(0), 5);
  walk(Vec3(1, 0, 1), 200);  // diagonally into the wall for 2 s
  EXPECT_LT(pos().z, 1.0f + 0.001f) << "no further than radius from the face";
  EXPECT_GT(pos().z, 0.95f) << "reached the wall";
  EXPECT_GT(pos().x, 1.8f) << "slid along it";
  EXPECT_NEAR(cc->velocity().z, 0.0f, 1e-4f);
  EXPECT_NEAR(cc->velocity().x, 1.0f, 1e-3f);
  EXPECT_TRUE(cc->collision_flags() & CharacterController::Sides);
  EXPECT_TRUE(cc->is_grounded());
  walk(Vec3(0, 0, 1), 20);  // straight into it: stands still
  EXPECT_EQ(cc->velocity(), Vec3(0));
}

TEST_F(ControllerTest, GroundedAfterAFall) {
  cc->transform().set_position(Vec3(0, 3, 0));
  walk(Vec3(0));
  EXPECT_FALSE(cc->is_grounded());
  int landed = -1;
  for (int i = 0; i < 200 && landed < 0; ++i) {
    walk(Vec3(0));
    if (cc->is_grounded()) landed = i;
  }
  ASSERT_GE(landed, 0);
  EXPECT_LT(landed, 90);  // 3 m at g takes about 0.78 s
  EXPECT_NEAR(pos().y, 0.0f, 0.02f);
  walk(Vec3(0), 2);
  EXPECT_EQ(cc->velocity(), Vec3(0));
}

TEST_F(ControllerTest, ABlockedRiseAndACeiling) {
  box("Ceiling", Vec3(0, 3, 0), Vec3(4, 1, 4));  // underside at 2.5
  walk(Vec3(0), 5);
  vertical = 5.0f;  // a jump
  cc->move(Vec3(0, vertical * kDt, 0));
  for (int i = 0; i < 30; ++i) {
    engine.tick(kFrameNs);
    vertical -= kGravity * kDt;
    const std::uint32_t f = cc->move(Vec3(0, vertical, 0) * kDt);
    if (f & CharacterController::Above) vertical = 0.0f;
  }
  EXPECT_LT(pos().y + 2.0f, 2.5f) << "the head stays under the ceiling";
}

// Leaving the register: the rig is hidden, its pivot put back behind the counter, then shown again.
TEST_F(ControllerTest, MovingTheHiddenRigTeleportsIt) {
  box("Counter", Vec3(0, 1, 2), Vec3(4, 2, 0.5f));
  walk(Vec3(0), 3);
  cc->object().set_active(false);
  cc->transform().set_position(Vec3(0, 0.011f, 4));
  engine.tick(kFrameNs);
  cc->object().set_active(true);
  walk(Vec3(0), 5);
  EXPECT_NEAR(pos().z, 4.0f, 1e-4f) << "not swept back against the counter";
  EXPECT_TRUE(cc->is_grounded());
  EXPECT_EQ(cc->velocity(), Vec3(0));
}

TEST_F(ControllerTest, HeightChangesKeepTheFoot) {
  walk(Vec3(0), 5);
  const float foot = pos().y + cc->center().y - cc->height() / 2.0f;
  cc->set_height(1.0f);  // crouch
  EXPECT_FLOAT_EQ(cc->center().y, 0.5f);
  walk(Vec3(0), 3);
  EXPECT_TRUE(cc->is_grounded());
  EXPECT_EQ(cc->velocity(), Vec3(0));
  EXPECT_NEAR(pos().y + cc->center().y - cc->height() / 2.0f, foot, 1e-4f);
  // Crouched, it passes under a bar it could not pass standing.
  box("Bar", Vec3(2, 1.5f, 0), Vec3(0.2f, 0.8f, 4));  // underside at 1.1
  walk(Vec3(2, 0, 0), 150);
  EXPECT_GT(pos().x, 2.5f);
  cc->set_height(2.0f);
  EXPECT_FLOAT_EQ(cc->center().y, 1.0f);
}

TEST_F(ControllerTest, TriggersSeeTheCapsuleAndRaysFromInsideItPassThrough) {
  TriggerLog* zone = trigger("RegisterZone", Vec3(3, 1, 0), Vec3(1, 2, 1));
  box("Shelf", Vec3(0, 1.6f, 5), Vec3(20, 2, 0.2f), TestLayers::FixtureLayer);
  walk(Vec3(0), 3);
  EXPECT_TRUE(zone->take().empty());
  walk(Vec3(2, 0, 0), 150);
  const Events got = zone->take();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.front(), "enter:Player");
  EXPECT_EQ(zone->object().transform().position().x, 3.0f);

  // The eye sits inside the capsule; the aim ray meets the shelf ahead, not the player.
  plat::RaycastHit hit;
  const Vec3 eye = pos() + Vec3(0, 1.6f, 0);
  ASSERT_TRUE(plat::Physics::raycast(plat::Ray{eye, Vec3(0, 0, 1)}, 10.0f, hit));
  EXPECT_EQ(hit.object()->name(), "Shelf");
}

TEST_F(ControllerTest, PushedOutOfAColliderThatAppearsInsideIt) {
  walk(Vec3(0), 3);
  box("Dropped", Vec3(0.6f, 1, 0), Vec3(0.4f, 2, 2));  // overlaps the capsule's side
  walk(Vec3(0), 3);
  EXPECT_LT(pos().x, 0.6f - 0.2f - 0.5f + 0.01f);
}

TEST_F(ControllerTest, ItsOwnCarriedBoxDoesNotBlockIt) {
  walk(Vec3(0), 3);
  plat::GameObject* snap = engine.world().create("BoxSnap", &cc->object());
  snap->transform().set_local_position(Vec3(0, 1.2f, 0.8f));
  plat::GameObject* carried = dynamic_box("Carried", Vec3(0), Vec3(0.5f));
  body(carried)->set_kinematic(true);
  carried->set_parent(snap, false);
  carried->transform().set_local_position(Vec3(0));
  walk(Vec3(0, 0, 2), 50);
  EXPECT_NEAR(pos().z, 1.0f, 0.01f);
  EXPECT_NEAR(carried->transform().position().z, 1.8f, 0.01f);
}

TEST(ControllerWithout, MovesFreelyWithoutPhysics) {
  plat::Engine e;
  auto* o = e.world().create("Player");
  auto* c = o->add<CharacterController>();
  e.tick(10'000'000);
  c->move(Vec3(0.1f, 0, 0));
  EXPECT_EQ(o->transform().position(), Vec3(0.1f, 0, 0));
  EXPECT_NEAR(c->velocity().x, 10.0f, 1e-4f);
  EXPECT_FALSE(c->is_grounded());
}

TEST_F(ControllerTest, ANonFiniteMoveIsRefused) {
  walk(Vec3(0), 3);
  const Vec3 before = pos();
  cc->move(Vec3(std::nanf(""), 0, 0));
  EXPECT_EQ(pos(), before);
  EXPECT_EQ(cc->velocity(), Vec3(0));
  EXPECT_EQ(plat::Log::count_containing("non-finite"), 1u);
}

// A player pressing against a crate asks the same move every frame and stays where it is; once the
// crate is taken into the player's own hierarchy where it stands (picked up), the same move walks on.
TEST_F(ControllerTest, ACrateTakenIntoItsOwnHierarchyNoLongerBlocksTheSameMove) {
  plat::GameObject* crate = box("Crate", Vec3(0, 1, 1.0f), Vec3(1, 2, 0.2f));
  walk(Vec3(0), 3);
  walk(Vec3(0, 0, 2), 60);
  const float blocked = pos().z;
  EXPECT_LT(blocked, 0.5f);
  crate->set_parent(&cc->object(), true);
  walk(Vec3(0, 0, 2), 20);
  EXPECT_GT(pos().z, blocked + 0.2f);
}

// A player standing still asks the same move every frame; whatever changes around it is seen by the
// next move all the same.
struct AroundThePlayer {
  const char* what;
  std::function<void(plat::Engine&, plat::Physics&, plat::GameObject& floor)> change;
  bool falls;
};
class StandingStillTest : public ControllerTest, public ::testing::WithParamInterface<AroundThePlayer> {};

TEST_P(StandingStillTest, TheNextMoveSeesTheChange) {
  walk(Vec3(0), 20);
  ASSERT_TRUE(cc->is_grounded());
  const float standing = pos().y;
  GetParam().change(engine, *physics, *engine.world().find("Floor"));
  walk(Vec3(0), 40);
  if (GetParam().falls) {
    EXPECT_LT(pos().y, standing - 0.5f);
  } else {
    EXPECT_TRUE(cc->is_grounded());
    EXPECT_EQ(pos().y, standing);
  }
}

using plat::Engine;
using plat::GameObject;
using plat::Physics;
INSTANTIATE_TEST_SUITE_P(
    Changes, StandingStillTest,
    ::testing::Values(
        AroundThePlayer{
            "FloorSwitchedOff",
            [](Engine&, Physics&, GameObject& f) { f.get<plat::BoxCollider>()->set_enabled(false); }, true},
        AroundThePlayer{"FloorDestroyed", [](Engine&, Physics&, GameObject& f) { plat::destroy(&f); }, true},
        AroundThePlayer{"FloorLowered",
                        [](Engine&, Physics&, GameObject& f) { f.transform().translate(Vec3(0, -3, 0)); },
                        true},
        AroundThePlayer{"FloorsParentLowered",
                        [](Engine& e, Physics&, GameObject& f) {
                          GameObject* base = e.world().create("Base");
                          f.set_parent(base, true);
                          base->transform().set_position(Vec3(0, -3, 0));
                        },
                        true},
        AroundThePlayer{
            "FloorOnALayerThePlayerPassesThrough",
            [](Engine&, Physics& p, GameObject&) { p.set_layer_collision(0, TestLayers::FloorLayer, false); },
            true},
        AroundThePlayer{
            "FloorSetWhereItIs",
            [](Engine&, Physics&, GameObject& f) { f.transform().set_position(f.transform().position()); },
            false},
        AroundThePlayer{"ABoxFarAway",
                        [](Engine& e, Physics&, GameObject&) {
                          GameObject* far = e.world().create("Far");
                          far->transform().set_position(Vec3(8, 0.5f, 8));
                          far->add<plat::BoxCollider>();
                        },
                        false}),
    [](const ::testing::TestParamInfo<AroundThePlayer>& i) { return std::string(i.param.what); });
