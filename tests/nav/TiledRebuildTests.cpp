// The tiled navmesh: a fixture change rebuilds only the tiles it reaches, a few per frame, agents plan
// again only when the change touches the way they still have to go, and holds batch many changes into
// one rebuild.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/nav/NavTestScene.h"

namespace navtest {
namespace {

using plat::DetourNav;
using plat::NavPathStatus;

DetourNav& nav_of(Scene& s) { return *s.engine.service<DetourNav>(); }

TEST(TiledNav, AChangeRebuildsTheTilesItReachesAFewPerFrame) {
  Scene s;
  DetourNav& nav = nav_of(s);
  s.floor(Vec3(40, 0.1f, 40));
  s.frame();
  ASSERT_TRUE(nav.has_mesh());
  ASSERT_GT(nav.tiles().tile_count(), 50);
  EXPECT_EQ(nav.tiles().queued(), 0u) << "the first mesh is built whole at once";
  const auto built = nav.mesh_version();

  // One small fixture: a few tiles, worked in within the frame.
  s.fixture(Vec3(1, 1, 1), 5, 5);
  s.frame();
  EXPECT_EQ(nav.tiles().queued(), 0u);
  EXPECT_EQ(nav.mesh_version(), built + 1);

  // A row of fixtures across the floor: more tiles than one frame builds; the change reaches the
  // agents (one version) once the last tile stands.
  for (int i = 0; i < 10; ++i) s.fixture(Vec3(1, 1, 1), -18.0f + 4.0f * static_cast<float>(i), -10);
  s.frame();
  std::size_t left = nav.tiles().queued();
  EXPECT_GT(left, 0u);
  int frames = 1;
  while (nav.tiles().queued() > 0 && frames < 100) {
    EXPECT_EQ(nav.mesh_version(), built + 1);
    s.frame();
    ++frames;
    EXPECT_GE(left - nav.tiles().queued(), std::size_t(1));
    EXPECT_LE(left - nav.tiles().queued(), static_cast<std::size_t>(nav.tiles_per_frame));
    left = nav.tiles().queued();
  }
  EXPECT_EQ(nav.mesh_version(), built + 2);
  // The new fixtures carve the rebuilt tiles as a whole build would.
  plat::NavPath through = nav.find_path(Vec3(-6, 0, -12), Vec3(-6, 0, -8));
  ASSERT_EQ(through.status, NavPathStatus::Complete);
  for (const Vec3& c : through.corners) EXPECT_FALSE(std::abs(c.x + 6) < 0.79f && std::abs(c.z + 10) < 0.79f);
}

// Spread over frames, the first mesh gives no walkable space until its last tile stands: queries find
// nothing, agents given a destination (by a setter or by code) stand exactly still and plan in the
// frame it stands, and then walk and arrive.
TEST(TiledNav, AgentsWaitForASpreadFirstMesh) {
  Scene s;
  DetourNav& nav = nav_of(s);
  nav.first_tiles_per_frame = 8;
  s.floor(Vec3(40, 0.1f, 40));
  GameObject* target = s.point(Vec3(15, 0, 0));
  NavAgent* follower = s.agent(Vec3(-15, 0, 0), target);
  NavAgent* told = s.agent(Vec3(-15, 0, 5));
  told->get<plat::NavDestination>()->set_enabled(false);  // walks where code sends it
  s.frame();
  ASSERT_TRUE(nav.mesh_pending());
  EXPECT_TRUE(told->set_destination(Vec3(15, 0, 5))) << "waits rather than failing";
  int frames = 1;
  while (frames < 100) {
    const Vec3 a = pos(follower), b = pos(told);
    s.frame();
    ++frames;
    if (!nav.mesh_pending()) break;
    EXPECT_FALSE(nav.has_mesh());
    EXPECT_EQ(nav.mesh_version(), 0u);
    Vec3 out;
    EXPECT_FALSE(nav.nearest_point(Vec3(0, 0, 0), out));
    EXPECT_EQ(nav.find_path(Vec3(-15, 0, 0), Vec3(15, 0, 0)).status, NavPathStatus::None);
    EXPECT_EQ(pos(follower), a);
    EXPECT_EQ(pos(told), b);
    EXPECT_EQ(follower->velocity(), Vec3(0, 0, 0));
    EXPECT_TRUE(told->has_destination());
  }
  const int tiles = nav.tiles().tile_count();
  EXPECT_EQ(frames, (tiles + 7) / 8) << "8 tiles a frame";
  EXPECT_EQ(nav.mesh_version(), 1u);
  EXPECT_EQ(follower->path_status(), NavPathStatus::Complete) << "planned in the frame the mesh stood";
  EXPECT_EQ(told->path_status(), NavPathStatus::Complete);
  EXPECT_GT(
      s.run_until([&] { return follower->velocity() == Vec3(0, 0, 0) && told->velocity() == Vec3(0, 0, 0); }),
      10);
  EXPECT_LT(flat_distance(pos(follower), Vec3(15, 0, 0)), 0.05f);
  EXPECT_LT(flat_distance(pos(told), Vec3(15, 0, 5)), 0.05f);
}

// Markers keep their world box between frames; every way of changing one must still reach the mesh:
// its fields, its own pose and an ancestor's pose each give exactly one rebuild, and a still frame none.
TEST(TiledNav, EveryKindOfMarkerChangeReachesTheMesh) {
  Scene s;
  DetourNav& nav = nav_of(s);
  s.floor(Vec3(40, 0.1f, 40));
  GameObject* stand = s.engine.world().create("Stand");
  GameObject* fixture = s.fixture(Vec3(1, 1, 1), 5, 5);
  fixture->set_parent(stand);
  GameObject* elsewhere = s.engine.world().create("Elsewhere");
  elsewhere->transform().set_position(Vec3(6, 0, -6));
  auto* ob = fixture->get<plat::NavObstacle>();
  s.frames(60);
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"still", [] {}},
      {"resized", [&] { ob->set_size(Vec3(2, 1, 1)); }},
      {"re-centred", [&] { ob->set_center(Vec3(0.5f, 0.5f, 0)); }},
      {"moved", [&] { fixture->transform().set_position(Vec3(-5, 0, 5)); }},
      {"turned", [&] { fixture->transform().set_euler_angles(Vec3(0, 30, 0)); }},
      {"parent moved", [&] { stand->transform().set_position(Vec3(0, 0, -8)); }},
      {"parent scaled", [&] { stand->transform().set_local_scale(Vec3(1.5f)); }},
      {"given another parent", [&] { fixture->set_parent(elsewhere, false); }},
      {"switched off", [&] { ob->set_enabled(false); }},
      {"switched on", [&] { ob->set_enabled(true); }},
  };
  for (const auto& c : cases) {
    const auto before = nav.mesh_version();
    c.change();
    s.frames(60);
    EXPECT_EQ(nav.mesh_version(), before + (std::string(c.name) == "still" ? 0 : 1)) << c.name;
    EXPECT_EQ(ob->world_box(),
              plat::NavBox::from(fixture->transform().local_to_world(), ob->center(), ob->size()))
        << c.name;
  }
}

TEST(TiledNav, AgentsPlanAgainOnlyWhenTheChangeTouchesTheirWay) {
  Scene s;
  s.floor(Vec3(40, 0.1f, 40));
  GameObject* target = s.point(Vec3(15, 0, 0));
  NavAgent* a = s.agent(Vec3(-15, 0, 0), target);
  s.frames(5);
  ASSERT_EQ(a->path_status(), NavPathStatus::Complete);
  const Vec3 planned_from = a->path().corners.front();

  // Far from its way: the agent keeps its plan (a new plan would start where it stands now).
  const auto built = nav_of(s).mesh_version();
  s.fixture(Vec3(2, 2, 2), 0, 15);
  s.frame();
  ASSERT_EQ(nav_of(s).mesh_version(), built + 1);
  EXPECT_EQ(a->path().corners.front(), planned_from);
  // Across its way: it plans again from where it stands and walks round.
  s.fixture(Vec3(2, 2, 2), 5, 0);
  s.frame();
  EXPECT_NE(a->path().corners.front(), planned_from);
  ASSERT_GT(s.run_until([&] { return flat_distance(pos(a), target->transform().position()) <= 0.05f; }), 0);
  EXPECT_EQ(a->path_status(), NavPathStatus::Complete);
}

TEST(TiledNav, HoldsBatchChangesIntoOneRebuild) {
  Scene s;
  DetourNav& nav = nav_of(s);
  s.floor(Vec3(30, 0.1f, 30));
  s.frame();
  const auto built = nav.mesh_version();
  nav.hold();
  nav.hold();
  std::vector<GameObject*> units;
  for (int i = 0; i < 6; ++i) units.push_back(s.fixture(Vec3(1.5f, 2, 0.6f), -10.0f + 4.0f * i, 0));
  s.frames(3);
  for (GameObject* u : units) u->transform().translate(Vec3(0, 0, 5));  // they move to their place
  s.frames(30);
  EXPECT_EQ(nav.mesh_version(), built) << "held";
  nav.release();
  s.frame();
  EXPECT_EQ(nav.mesh_version(), built) << "one hold is left";
  nav.release();
  nav.release();  // one too many does nothing
  const int frames = s.run_until([&] { return nav.mesh_version() != built; }, 50);
  EXPECT_GT(frames, 0);
  s.frames(50);
  EXPECT_EQ(nav.mesh_version(), built + 1) << "one rebuild for everything";
  // The fixtures are carved where they ended up, not where they were made.
  Vec3 p;
  ASSERT_TRUE(nav.nearest_point(Vec3(-10, 0, 5), p));
  EXPECT_GT(flat_distance(p, Vec3(-10, 0, 5)), 0.3f);
  ASSERT_TRUE(nav.nearest_point(Vec3(-10, 0, 0), p));
  EXPECT_LT(flat_distance(p, Vec3(-10, 0, 0)), 0.01f);

  // A scene unload drops every hold.
  nav.hold();
  s.engine.world().unload_scene();
  nav.on_scene_unload();
  EXPECT_FALSE(nav.held());
}

}  // namespace
}  // namespace navtest
