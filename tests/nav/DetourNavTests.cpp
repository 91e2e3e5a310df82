// Agents walking on a navmesh built from floor and fixture markers.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/nav/NavTestScene.h"

using namespace navtest;
using plat::NavPathStatus;

namespace {

struct ArrivalCase {
  const char* name;
  float stopping_distance;
  bool flat;        // the game measures x and z only
  float tolerance;  // the distance the game's arrival test accepts
};

class ArriveAroundShelf : public ::testing::TestWithParam<ArrivalCase> {};

// A shelf stands between the agent and its target: the agent walks around it, keeping its radius away,
// and comes to rest within the game's arrival tolerance with a velocity of exactly zero.
TEST_P(ArriveAroundShelf, WalksAroundAndStopsWithinTolerance) {
  const ArrivalCase c = GetParam();
  Scene s;
  s.floor(Vec3(20, 0.1f, 20));
  s.fixture(Vec3(6, 2, 1), 0, 0);  // x in [-3, 3], z in [-0.5, 0.5]
  GameObject* target = s.point(Vec3(0.4f, 0, 5));
  NavAgent* a = s.agent(Vec3(-0.3f, 0, -5), target, c.stopping_distance);

  float widest = 0, fastest = 0;
  const int frames = s.run_until([&] {
    const Vec3 p = pos(a);
    // The agent keeps (nearly) its radius of 0.3 away from the shelf.
    const float gap = glm::length(glm::max(glm::abs(glm::vec2(p.x, p.z)) - glm::vec2(3.0f, 0.5f), 0.0f));
    EXPECT_GE(gap, 0.25f) << "touches the shelf at " << p.x << ", " << p.z;
    widest = std::max(widest, std::abs(p.x));
    fastest = std::max(fastest, glm::length(a->velocity()));
    return a->has_path() && a->remaining_distance() <= c.stopping_distance && a->velocity() == Vec3(0, 0, 0);
  });
  ASSERT_GT(frames, 0) << "never arrived";
  const Vec3 p = pos(a), t = target->transform().position();
  const float d = c.flat ? flat_distance(p, t) : glm::distance(p, t);
  EXPECT_LE(d, c.tolerance);
  EXPECT_LE(a->remaining_distance(), c.stopping_distance);
  EXPECT_EQ(a->velocity(), Vec3(0, 0, 0));
  EXPECT_EQ(p.y, 0.0f) << "the feet stand on the floor's top face";
  EXPECT_GE(widest, 3.0f) << "went round the shelf's end";
  EXPECT_LE(fastest, a->speed * 1.001f);
  // At rest it stays put.
  s.frames(50);
  EXPECT_EQ(pos(a), p);
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Nav, ArriveAroundShelf,
                         ::testing::Values(ArrivalCase{"customer", 0.3f, false, 0.3f},
                                           ArrivalCase{"customer_close", 0.1f, false, 0.3f},
                                           ArrivalCase{"restocker", 1.0f, true, 1.0f},
                                           ArrivalCase{"exact", 0.0f, false, 1e-4f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

enum class Clear { Destroy, Hide, MoveAway };

class BlockedCorridor : public ::testing::TestWithParam<Clear> {};

// A wall placed across the corridor while the agent walks rebuilds the navmesh: the agent halts at
// the wall on a partial path and never passes it. Once the wall is gone again, it walks on and arrives.
TEST_P(BlockedCorridor, RebuildBlocksThenFrees) {
  Scene s;
  s.floor(Vec3(20, 0.1f, 3));
  GameObject* target = s.point(Vec3(8, 0, 0));
  NavAgent* a = s.agent(Vec3(-8, 0, 0), target, 0.1f);
  s.frames(50);
  ASSERT_EQ(a->path_status(), NavPathStatus::Complete);
  ASSERT_GT(pos(a).x, -8.0f);

  GameObject* wall = s.fixture(Vec3(0.4f, 2, 5), 0, 0);
  for (int i = 0; i < 600; ++i) {
    s.frame();
    ASSERT_LT(pos(a).x, -0.2f) << "passed the wall";
  }
  EXPECT_EQ(a->path_status(), NavPathStatus::Partial);
  EXPECT_EQ(a->velocity(), Vec3(0, 0, 0));
  EXPECT_GT(pos(a).x, -1.0f) << "walked up to the wall";

  switch (GetParam()) {
    case Clear::Destroy:
      plat::destroy(wall);
      break;
    case Clear::Hide:
      wall->set_active(false);
      break;
    case Clear::MoveAway:
      wall->transform().set_position(Vec3(0, 0, 10));
      break;
  }
  ASSERT_GT(s.run_until([&] { return glm::distance(pos(a), target->transform().position()) <= 0.1f; }), 0);
  EXPECT_EQ(a->path_status(), NavPathStatus::Complete);
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

std::string clear_name(const ::testing::TestParamInfo<Clear>& info) {
  switch (info.param) {
    case Clear::Destroy:
      return "destroyed";
    case Clear::Hide:
      return "hidden";
    case Clear::MoveAway:
      return "moved_away";
  }
  return "unknown";
}
INSTANTIATE_TEST_SUITE_P(Nav, BlockedCorridor,
                         ::testing::Values(Clear::Destroy, Clear::Hide, Clear::MoveAway), clear_name);

// Stopping freezes the agent at once (velocity exactly zero, pose untouched) and keeps its path;
// resuming walks on to the target.
TEST(DetourNav, StopAndResume) {
  Scene s;
  s.floor(Vec3(20, 0.1f, 20));
  GameObject* target = s.point(Vec3(6, 0, 0));
  NavAgent* a = s.agent(Vec3(-6, 0, 0), target, 0.3f);
  s.frames(60);
  ASSERT_GT(glm::length(a->velocity()), 1.0f);

  a->is_stopped = true;
  EXPECT_EQ(a->velocity(), Vec3(0, 0, 0)) << "zero as soon as it is stopped";
  const Vec3 held = pos(a);
  const plat::Quat turned = a->transform().rotation();
  s.frames(200);
  EXPECT_EQ(pos(a), held);
  EXPECT_EQ(a->transform().rotation(), turned);
  EXPECT_EQ(a->velocity(), Vec3(0, 0, 0));
  EXPECT_TRUE(a->has_path());

  a->is_stopped = false;
  ASSERT_GT(s.run_until([&] { return glm::distance(pos(a), target->transform().position()) <= 0.3f; }), 0);
  s.frame();
  EXPECT_EQ(a->velocity(), Vec3(0, 0, 0));
}

// Several customers share one arrive point: each gets within the tolerance, and one already standing
// there is never pushed aside.
TEST(DetourNav, AgentsShareOneArrivalPointWithoutPushing) {
  Scene s;
  s.floor(Vec3(20, 0.1f, 20));
  GameObject* spot = s.point(Vec3(0, 0, 4));
  NavAgent* first = s.agent(Vec3(0, 0, 4), spot, 0.1f);
  NavAgent* left = s.agent(Vec3(-4, 0, -5), spot, 0.1f);
  NavAgent* right = s.agent(Vec3(4, 0, -5), spot, 0.1f);
  const Vec3 standing = pos(first);
  const auto near = [&](NavAgent* a) { return glm::distance(pos(a), spot->transform().position()) <= 0.3f; };
  ASSERT_GT(s.run_until([&] {
    EXPECT_EQ(pos(first), standing);
    return near(left) && near(right) && left->velocity() == Vec3(0, 0, 0) &&
           right->velocity() == Vec3(0, 0, 0);
  }),
            0);
  s.frames(100);
  EXPECT_EQ(pos(first), standing);
  EXPECT_TRUE(near(left) && near(right));
  EXPECT_LT(glm::distance(pos(left), pos(right)), 0.6f) << "they overlap rather than keep apart";
}

// An agent parked far off the walkable space (as a moved restocker is) stands still with one message;
// put back, it finds its place on the mesh again and walks on.
TEST(DetourNav, AgentFarOffTheMeshIsTolerated) {
  Scene s;
  s.floor(Vec3(20, 0.1f, 20));
  GameObject* target = s.point(Vec3(5, 0, 5));
  const Vec3 parked(-5144, -1.94333f, -13435);
  NavAgent* a = s.agent(parked, target, 0.3f);
  s.frames(100);
  EXPECT_EQ(pos(a), parked);
  EXPECT_EQ(a->velocity(), Vec3(0, 0, 0));
  EXPECT_FALSE(a->has_path());
  EXPECT_EQ(plat::Log::count_containing("finds no walkable space"), 1u);

  a->transform().set_position(Vec3(-5, 0, -5));
  ASSERT_GT(s.run_until([&] { return glm::distance(pos(a), target->transform().position()) <= 0.3f; }), 0);
  EXPECT_EQ(plat::Log::count_containing("finds no walkable space"), 1u);
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

// Targets that are not on the walkable space resolve to the nearest reachable point: a box lying on
// the floor (its pivot above the floor) and a dumpster whose footprint is carved out.
TEST(DetourNav, TargetsOffTheMeshResolveToTheNearestWalkablePoint) {
  Scene s;
  s.floor(Vec3(20, 0.1f, 20));
  s.fixture(Vec3(1, 1.5f, 1), 6, 6);  // the dumpster
  GameObject* box = s.point(Vec3(-5, 0.25f, 4));
  GameObject* dumpster = s.point(Vec3(6, 0.75f, 6));
  NavAgent* to_box = s.agent(Vec3(0, 0, -6), box, 1.0f);
  // The nearest walkable point lies 0.8 from the dumpster's centre (half its size plus the radius).
  NavAgent* to_dumpster = s.agent(Vec3(0, 0, -6), dumpster, 0.1f);
  ASSERT_GT(s.run_until([&] {
    return flat_distance(pos(to_box), box->transform().position()) <= 1.0f &&
           flat_distance(pos(to_dumpster), dumpster->transform().position()) <= 1.0f &&
           to_box->velocity() == Vec3(0, 0, 0) && to_dumpster->velocity() == Vec3(0, 0, 0);
  }),
            0);
  EXPECT_EQ(pos(to_box).y, 0.0f);
  EXPECT_EQ(pos(to_dumpster).y, 0.0f);
  EXPECT_EQ(plat::Log::entries().size(), 0u);
}

// Feet follow the exact top of each surface: an agent walks up a 0.2 step onto a platform and stands
// exactly at the platform's height, so a 3-D arrival test with a waypoint on the platform passes.
TEST(DetourNav, FeetStandOnTheSurfaceTopExactly) {
  Scene s;
  s.floor(Vec3(20, 0.1f, 20));
  s.floor(Vec3(4, 0.2f, 4), 5, 0.2f, 0);
  GameObject* target = s.point(Vec3(5.5f, 0.2f, 0.5f));
  NavAgent* a = s.agent(Vec3(-5, 0, 0), target, 0.1f);
  a->base_offset = 1.0f;  // the pivot sits a unit above the feet
  ASSERT_GT(s.run_until([&] { return a->has_path() && a->velocity() == Vec3(0, 0, 0) && pos(a).x > 0; }), 0);
  EXPECT_FLOAT_EQ(pos(a).y, 1.2f);
  EXPECT_LE(flat_distance(pos(a), target->transform().position()), 0.1f);
}

// Fixtures turn (the build ghost turns by 90 degrees): the carved outline turns with the object.
// Lengthways the unit leaves room on both sides of the corridor; turned across, it closes it.
TEST(DetourNav, TurnedFixtureCarvesItsTurnedOutline) {
  Scene s;
  s.floor(Vec3(20, 0.1f, 3));
  GameObject* unit = s.fixture(Vec3(4, 2, 0.4f), 0, 0);
  GameObject* target = s.point(Vec3(8, 0, 0));
  NavAgent* a = s.agent(Vec3(-8, 0, 0), target, 0.1f);
  s.frame();
  EXPECT_EQ(a->path_status(), NavPathStatus::Complete);
  unit->transform().set_euler_angles(Vec3(0, 90, 0));
  s.frames(25);  // a moved fixture counts once it has kept still for 0.2 s
  EXPECT_EQ(a->path_status(), NavPathStatus::Partial);
}

// A fixture dragged or tweened every frame does not rebuild the navmesh every frame: it rebuilds once
// it keeps still for 0.2 s, or once a second while it keeps moving. Adding one rebuilds at once.
TEST(DetourNav, MovingFixtureRebuildsWhenItSettles) {
  Scene s;
  auto& nav = *s.engine.service<plat::NavService>();
  s.floor(Vec3(20, 0.1f, 20));
  GameObject* unit = s.fixture(Vec3(2, 2, 1), 0, 0);
  s.frame();
  const auto built = nav.mesh_version();
  for (int i = 0; i < 50; ++i) {  // 0.5 s of dragging
    unit->transform().translate(Vec3(0.02f, 0, 0));
    s.frame();
  }
  EXPECT_EQ(nav.mesh_version(), built);
  s.frames(19);
  EXPECT_EQ(nav.mesh_version(), built);
  s.frames(2);
  EXPECT_EQ(nav.mesh_version(), built + 1);

  for (int i = 0; i < 101; ++i) {  // a second of continuous motion
    unit->transform().translate(Vec3(-0.02f, 0, 0));
    s.frame();
  }
  EXPECT_EQ(nav.mesh_version(), built + 2);
  s.fixture(Vec3(1, 1, 1), 5, 5);
  s.frame();
  EXPECT_EQ(nav.mesh_version(), built + 3);
}

// Broken marker data (a fixture shrunk to zero scale, a surface with a non-finite size) is left out;
// the rest of the walkable space still works.
TEST(DetourNav, DegenerateMarkersAreLeftOut) {
  Scene s;
  s.floor(Vec3(20, 0.1f, 20));
  s.floor(Vec3(std::nanf(""), 0.1f, 4), 3, 0, 3);
  s.fixture(Vec3(6, 2, 6), 0, 0)->transform().set_local_scale(Vec3(0, 0, 0));
  GameObject* target = s.point(Vec3(5, 0, 5));
  NavAgent* a = s.agent(Vec3(-5, 0, -5), target, 0.1f);
  ASSERT_GT(s.run_until([&] { return glm::distance(pos(a), target->transform().position()) <= 0.1f; }), 0);
  EXPECT_EQ(plat::Log::entries().size(), 0u);
}

// A host that adds the navigation service after building its scene still gets a walking agent.
TEST(DetourNav, ServiceAddedAfterTheSceneFindsItsMarkersAndAgents) {
  plat::Engine engine;
  auto* floor = engine.world().create("Floor");
  floor->add<plat::NavSurface>()->set_size(Vec3(10, 0.1f, 10));
  floor->transform().set_position(Vec3(0, -0.05f, 0));
  auto* agent = engine.world().create("Agent")->add<NavAgent>();
  engine.add_service<plat::DetourNav>();
  engine.tick(10'000'000);
  EXPECT_TRUE(agent->set_destination(Vec3(3, 0, 3)));
  for (int i = 0; i < 300; ++i) engine.tick(10'000'000);
  EXPECT_LE(glm::distance(pos(agent), Vec3(3, 0, 3)), 1e-4f);
}

}  // namespace
