// Agents on the straight-line service, and the rules every backend shares: the destination setter,
// turning, and leaving the pose to game code while standing.
#include <gtest/gtest.h>

#include "tests/nav/NavTestScene.h"

using namespace navtest;

namespace {

bool walking(const NavAgent* a) { return glm::length(a->velocity()) > 0.0f; }

TEST(StraightLineNav, ArrivesInThreeDimensions) {
  Scene s(false);
  GameObject* target = s.point(Vec3(3, 0.5f, 4));
  NavAgent* a = s.agent(Vec3(0, 0, 0), target, 0.3f);
  ASSERT_GT(s.run_until([&] { return a->has_path() && !walking(a); }), 0);
  EXPECT_LE(glm::distance(pos(a), target->transform().position()), 0.3f);
  EXPECT_LE(a->remaining_distance(), 0.3f);
  EXPECT_EQ(a->velocity(), Vec3(0, 0, 0));
}

// With turning on, a walking agent comes to face where it walks; with turning off, or while it stands,
// the rotation game code gave it is kept exactly (a customer faces the window, then turning goes on).
TEST(StraightLineNav, TurningFollowsTheWalkOnlyWhileWalking) {
  Scene s(false);
  GameObject* target = s.point(Vec3(10, 0, 0));
  NavAgent* a = s.agent(Vec3(0, 0, 0), target, 0.1f);
  s.frames(150);
  EXPECT_GT(glm::dot(a->transform().forward(), Vec3(1, 0, 0)), 0.999f);

  const plat::Quat window = plat::euler(Vec3(0, 123, 0));
  a->update_rotation = false;
  target->transform().set_position(Vec3(10, 0, 8));
  a->transform().set_rotation(window);
  s.frames(40);
  ASSERT_TRUE(walking(a));
  EXPECT_EQ(a->transform().rotation(), window);

  ASSERT_GT(s.run_until([&] { return !walking(a); }), 0);
  a->transform().set_rotation(window);
  a->update_rotation = true;
  s.frames(40);
  EXPECT_EQ(a->transform().rotation(), window);
}

// The destination setter: the agent follows its target's current position; a cleared or destroyed
// target makes it stand still at once and leaves its transform to game code.
TEST(StraightLineNav, DestinationSetterFollowsClearsAndSurvivesDestroy) {
  Scene s(false);
  GameObject* target = s.point(Vec3(4, 0, 0));
  NavAgent* a = s.agent(Vec3(0, 0, 0), target, 0.05f);
  auto* setter = a->object().get<plat::NavDestination>();
  s.frames(30);
  target->transform().set_position(Vec3(0, 0, 6));  // the target moves: the agent follows
  ASSERT_GT(s.run_until([&] { return glm::distance(pos(a), Vec3(0, 0, 6)) <= 0.05f && !walking(a); }), 0);

  target->transform().set_position(Vec3(-6, 0, 6));
  s.frames(30);
  ASSERT_TRUE(walking(a));
  setter->target = nullptr;
  s.frame();
  EXPECT_FALSE(walking(a));
  EXPECT_FALSE(a->has_path());
  // Game code poses the standing customer (attached to an arrive point, facing its way).
  GameObject* arrive = s.point(Vec3(-2, 0, 5));
  a->object().set_parent(arrive);
  a->transform().set_local_position(Vec3(0, 0, 0));
  s.frames(20);
  EXPECT_EQ(pos(a), Vec3(-2, 0, 5));

  a->object().set_parent(nullptr);
  setter->target = target;
  s.frames(20);
  ASSERT_TRUE(walking(a));
  plat::destroy(target);
  s.frames(2);
  const Vec3 held = pos(a);
  s.frames(20);
  EXPECT_EQ(pos(a), held);
  EXPECT_EQ(a->velocity(), Vec3(0, 0, 0));
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

}  // namespace
