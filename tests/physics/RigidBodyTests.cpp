// Rigid bodies: falling, coming to rest with exactly zero velocity, the kinematic switch and the
// Transform in both directions.
#include "PhysicsFixture.h"

#include <cmath>

#include "platform/physics/SphereCollider.h"

using plat::Vec3;

namespace {
// Frames until the body reports exactly zero velocity, as the drop routine waits for it; -1 if never.
int frames_until_still(plat::Engine& e, plat::RigidBody* rb, int limit) {
  for (int i = 1; i <= limit; ++i) {
    e.tick(10'000'000);
    if (rb->velocity() == Vec3(0)) return i;
  }
  return -1;
}
}  // namespace

TEST_F(PhysicsTest, ADroppedBoxComesToRestWithExactlyZeroVelocity) {
  floor();
  plat::GameObject* b = dynamic_box("Crate", Vec3(0, 2.0f, 0));
  b->transform().set_euler_angles(Vec3(10, 30, 5));  // lands on an edge and tips over
  frames();
  EXPECT_LT(body(b)->velocity().y, 0.0f) << "falls";
  const int n = frames_until_still(engine, body(b), 400);
  ASSERT_GT(n, 0) << "never came to rest";
  EXPECT_LT(n, 250) << "rest takes too long (" << n << " frames)";
  EXPECT_TRUE(body(b)->is_sleeping());
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.02f);
  const Vec3 up = b->transform().up();
  EXPECT_GT(std::max({std::fabs(up.x), std::fabs(up.y), std::fabs(up.z)}), 0.999f) << "rests flat on a face";
  const Vec3 at_rest = b->transform().position();
  for (int i = 0; i < 50; ++i) {
    frames();
    ASSERT_EQ(body(b)->velocity(), Vec3(0));
    ASSERT_EQ(body(b)->angular_velocity(), Vec3(0));
  }
  EXPECT_EQ(b->transform().position(), at_rest);
}

TEST_F(PhysicsTest, BoxesStackAndSleep) {
  floor();
  plat::GameObject* low = dynamic_box("Low", Vec3(0, 0.5f, 0));
  plat::GameObject* high = dynamic_box("High", Vec3(0.1f, 1.8f, 0));
  ASSERT_GT(frames_until_still(engine, body(high), 400), 0);
  frames(50);
  EXPECT_EQ(body(low)->velocity(), Vec3(0));
  EXPECT_NEAR(high->transform().position().y, 1.5f, 0.03f);
}

// The rescue volume's "kinematic, set position, non-kinematic": the box starts again from rest there.
TEST_F(PhysicsTest, KinematicMoveDynamicTeleportsFromRest) {
  plat::GameObject* b = dynamic_box("Crate", Vec3(0, 50, 0));
  frames(100);
  ASSERT_LT(body(b)->velocity().y, -9.0f);
  body(b)->set_kinematic(true);
  EXPECT_EQ(body(b)->velocity(), Vec3(0));
  b->transform().set_position(Vec3(3, 10, 0));
  body(b)->set_kinematic(false);
  frames();
  EXPECT_NEAR(body(b)->velocity().y, -9.81f * kDt, 1e-3f);
  EXPECT_NEAR(b->transform().position().x, 3.0f, 1e-4f);
  EXPECT_LT(b->transform().position().y, 10.0f);
}

TEST_F(PhysicsTest, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
  floor();
  plat::GameObject* pusher = dynamic_box("Pusher", Vec3(-2, 0.5f, 0));
  body(pusher)->set_kinematic(true);
  plat::GameObject* crate = dynamic_box("Crate", Vec3(0, 0.5f, 0));
  frames(20);
  for (int i = 0; i < 100; ++i) {
    pusher->transform().translate(Vec3(0.02f, 0, 0));
    frames();
  }
  EXPECT_NEAR(pusher->transform().position().x, 0.0f, 1e-3f) << "kinematic: exactly where it was put";
  EXPECT_GT(crate->transform().position().x, 0.9f) << "pushed ahead";
  EXPECT_EQ(body(pusher)->velocity(), Vec3(0));
}

// A scanned item drops under physics while still a child of its counter slot.
TEST_F(PhysicsTest, ADynamicChildWritesBackInParentSpace) {
  floor();
  plat::GameObject* slot = engine.world().create("Slot");
  slot->transform().set_position(Vec3(4, 1, 0));
  slot->transform().set_euler_angles(Vec3(0, 90, 0));
  slot->transform().set_local_scale(Vec3(2));
  plat::GameObject* item = engine.world().create("Item", slot);
  item->transform().set_local_position(Vec3(0, 1, 0));    // world y = 3
  item->add<plat::BoxCollider>()->set_size(Vec3(0.25f));  // world size 0.5
  item->add<plat::RigidBody>();
  ASSERT_GT(frames_until_still(engine, body(item), 400), 0);
  EXPECT_EQ(item->parent(), slot);
  EXPECT_NEAR(item->transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(item->transform().position().x, 4.0f, 0.02f);
  EXPECT_NEAR(item->transform().local_position().y, (0.25f - 1.0f) / 2.0f, 0.01f);
}

TEST_F(PhysicsTest, TakingAwayTheSupportWakesTheBody) {
  plat::GameObject* shelf = box("Shelf", Vec3(0, 1, 0), Vec3(2, 0.2f, 2));
  floor();
  plat::GameObject* b = dynamic_box("Crate", Vec3(0, 1.61f, 0));
  ASSERT_GT(frames_until_still(engine, body(b), 400), 0);
  frames(30);
  ASSERT_TRUE(body(b)->is_sleeping());
  collider(shelf)->set_enabled(false);
  frames(100);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.05f);
}

// Fixed colliders rest asleep: what moves them must still reach the bodies that sleep on or under them.
TEST_F(PhysicsTest, SleepingBodiesNoticeFixedCollidersThatMoveOrArrive) {
  floor();
  plat::GameObject* shelf = box("Shelf", Vec3(0, 1, 0), Vec3(2, 0.2f, 2));
  plat::GameObject* on_shelf = dynamic_box("OnShelf", Vec3(0, 1.61f, 0));
  plat::GameObject* on_floor = dynamic_box("OnFloor", Vec3(5, 0.51f, 0));
  frames(300);
  ASSERT_TRUE(body(on_shelf)->is_sleeping());
  ASSERT_TRUE(body(on_floor)->is_sleeping());
  // A fixed collider moved away: the box on it falls to the floor.
  shelf->transform().set_position(Vec3(0, 1, 8));
  frames(150);
  EXPECT_NEAR(on_shelf->transform().position().y, 0.5f, 0.05f);
  // A fixed collider that appears inside a sleeping box pushes it out.
  box("Post", Vec3(5, 0.5f, 0.9f), Vec3(1, 1, 1));
  frames(150);
  EXPECT_GT(std::abs(on_floor->transform().position().z), 0.05f);
  // A new box dropped on a sleeping one lands on it.
  plat::GameObject* top = dynamic_box("Top", Vec3(0, 2.5f, 0));
  frames(300);
  EXPECT_NEAR(top->transform().position().y, 1.5f, 0.05f);
}

// A solid moving near a sleeping body wakes it only when it comes within reach of the body itself,
// not just of its bounds: a customer walking past a resting box leaves it at rest.
TEST_F(PhysicsTest, AMovingSolidWakesOnlyTheBodiesItComesNear) {
  floor();
  plat::GameObject* crate = dynamic_box("Crate", Vec3(0, 0.5f, 0));
  plat::GameObject* ball = engine.world().create("Ball");
  ball->transform().set_position(Vec3(5, 0.5f, 5));
  ball->add<plat::SphereCollider>();  // radius 0.5
  frames(300);
  ASSERT_TRUE(body(crate)->is_sleeping());
  const Vec3 rest = crate->transform().position();
  // Up to the crate's corner: the bounds overlap, the surfaces stay 13 cm apart.
  for (float z = 5.0f; z >= 0.95f; z -= 0.05f) {
    ball->transform().set_position(Vec3(0.95f, 0.5f, std::max(z, 0.95f)));
    frames();
    ASSERT_TRUE(body(crate)->is_sleeping()) << "ball at z " << z;
  }
  EXPECT_EQ(crate->transform().position(), rest);
  // Against its side: woken and pushed away.
  for (float x = 0.95f; x >= 0.85f; x -= 0.01f) {
    ball->transform().set_position(Vec3(x, 0.5f, 0.0f));
    frames();
  }
  frames(20);
  EXPECT_LT(crate->transform().position().x, rest.x - 0.02f);
}

TEST_F(PhysicsTest, GravitySwitchAndSetVelocity) {
  plat::GameObject* b = dynamic_box("Float", Vec3(0, 5, 0));
  body(b)->set_use_gravity(false);
  body(b)->set_velocity(Vec3(1, 0, 0));
  frames(100);
  EXPECT_NEAR(b->transform().position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(b->transform().position().x, 1.0f, 0.01f);
  body(b)->set_use_gravity(true);
  frames(10);
  EXPECT_LT(body(b)->velocity().y, -0.5f);
}

// Shrink tweens end at scale zero: the shape leaves physics instead of turning degenerate.
TEST_F(PhysicsTest, ZeroScaleTakesTheShapeOut) {
  TriggerLog* bin = trigger("Bin", Vec3(0));
  plat::GameObject* b = dynamic_box("Crate", Vec3(0));
  body(b)->set_use_gravity(false);
  frames();
  ASSERT_EQ(bin->take(), (Events{"enter:Crate"}));
  b->transform().set_local_scale(Vec3(0));
  plat::RaycastHit hit;
  EXPECT_FALSE(plat::Physics::raycast(plat::Ray{Vec3(0, 0, -5), Vec3(0, 0, 1)}, 10.0f, hit));
  frames();
  EXPECT_EQ(bin->take(), (Events{"exit:Crate"}));
  b->transform().set_local_scale(Vec3(1));
  frames();
  EXPECT_EQ(bin->take(), (Events{"enter:Crate"}));
}

// Colliders on child objects without a body of their own belong to the parent's body.
TEST_F(PhysicsTest, ChildCollidersJoinTheBodyAndAnswerQueriesThemselves) {
  floor();
  plat::GameObject* crate = engine.world().create("Crate");
  crate->transform().set_position(Vec3(0, 3, 0));
  crate->add<plat::RigidBody>();
  plat::GameObject* part = engine.world().create("Part", crate);
  part->add<plat::SphereCollider>()->set_radius(0.5f);
  ASSERT_GT(frames_until_still(engine, body(crate), 400), 0);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(part->get<plat::SphereCollider>()->attached_rigidbody(), body(crate));
  plat::RaycastHit hit;
  ASSERT_TRUE(plat::Physics::raycast(plat::Ray{Vec3(0, 5, 0), Vec3(0, -1, 0)}, 10.0f, hit));
  EXPECT_EQ(hit.object(), part) << "the hit names the collider's own object";
  EXPECT_NEAR(hit.distance, 4.0f, 0.03f);
}

TEST(PhysicsStepping, FixedStepsWithAnAccumulator) {
  plat::Engine e;
  plat::Physics::Settings s;
  s.fixed_step = 0.02f;
  auto& p = e.add_service<plat::Physics>(s);
  for (int i = 0; i < 10; ++i) e.tick(10'000'000);
  EXPECT_EQ(p.step_count(), 5u);
  e.tick(1'000'000'000);  // a stalled frame: the step budget caps it
  EXPECT_EQ(p.step_count(), 5u + static_cast<std::uint64_t>(s.max_steps_per_frame));
}

TEST_F(PhysicsTest, NonFiniteNumbersAreRefusedWithAMessage) {
  floor();
  plat::GameObject* b = dynamic_box("Crate", Vec3(0, 0.5f, 0));
  frames();
  const float nan = std::nanf("");
  body(b)->set_velocity(Vec3(nan, 0, 0));
  b->transform().set_position(Vec3(0, nan, 0));
  frames(3);
  b->transform().set_position(Vec3(0, 0.5f, 0));
  frames(3);
  EXPECT_EQ(plat::Log::count_containing("non-finite"), 2u);
  EXPECT_TRUE(std::isfinite(body(b)->velocity().x));
  plat::RaycastHit hit;
  EXPECT_TRUE(plat::Physics::raycast(plat::Ray{Vec3(0, 5, 0), Vec3(0, -1, 0)}, 10.0f, hit));
  EXPECT_EQ(hit.object(), b);
}
