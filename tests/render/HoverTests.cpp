// The hover trigger lights an outline while a camera's view ray meets its object.
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/HoverTrigger.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/OutlineProfile.h"
#include "platform/render/RenderService.h"
#include "tests/support/LogCheckedTest.h"

namespace plat {
namespace {

// A stand-in for the physics ray cast: the nearest shown renderer whose world box the ray enters.
GameObject* cast_against_renderers(World& w, const Ray& ray, float max_distance) {
  GameObject* best = nullptr;
  float best_t = max_distance;
  for (MeshRenderer* r : w.find_objects_of_type<MeshRenderer>()) {
    const Bounds b = r->bounds();
    float t0 = 0, t1 = max_distance;
    bool hit = true;
    for (int a = 0; a < 3 && hit; ++a) {
      const float o = ray.origin[a], d = ray.direction[a];
      const float lo = b.min()[a], hi = b.max()[a];
      if (std::abs(d) < 1e-9f) {
        hit = o >= lo && o <= hi;
        continue;
      }
      float ta = (lo - o) / d, tb = (hi - o) / d;
      if (ta > tb) std::swap(ta, tb);
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
      hit = t0 <= t1;
    }
    if (hit && t0 < best_t) {
      best_t = t0;
      best = &r->object();
    }
  }
  return best;
}

class Hover : public testsupport::LogCheckedTest {
 protected:
  void SetUp() override {
    Log::clear();
    render = &engine.add_service<RenderService>();
    render->set_ray_cast([this](const Ray& r, float max) {
      ++casts;
      return cast_against_renderers(engine.world(), r, max);
    });
    GameObject* cam_obj = engine.world().create("RegisterCamera");
    camera = cam_obj->add<Camera>();  // at the origin, looking along +Z
  }

  // A box 5 units ahead (or off to the side), with an outline and a hover trigger on the camera.
  GameObject* item(const char* name, Vec3 pos) {
    GameObject* o = engine.world().create(name);
    o->transform().set_local_position(pos);
    o->add<MeshRenderer>();
    o->add<Outline>();
    o->add<HoverTrigger>()->camera = camera;
    return o;
  }
  void frame() { engine.tick(10'000'000); }
  void look(float yaw) { camera->transform().set_local_euler({0, yaw, 0}); }

  Engine engine;
  RenderService* render = nullptr;
  Camera* camera = nullptr;
  int casts = 0;
};

TEST_F(Hover, OutlineFollowsTheViewRay) {
  GameObject* a = item("A", {0, 0, 5});
  Outline* outline = a->get<Outline>();
  EXPECT_FALSE(outline->lit()) << "before the first late phase the trigger has not looked yet";
  frame();
  EXPECT_TRUE(a->get<HoverTrigger>()->hovered());
  EXPECT_TRUE(outline->lit());
  look(90);  // away
  frame();
  EXPECT_FALSE(outline->lit());
  look(0);
  frame();
  EXPECT_TRUE(outline->lit());
}

TEST_F(Hover, ChildHitsCountOnlyWithChildrenIncluded) {
  GameObject* money = engine.world().create("Money");
  money->add<Outline>();
  auto* trigger = money->add<HoverTrigger>();
  trigger->camera = camera;
  GameObject* bill = engine.world().create("Bill", money);
  bill->transform().set_local_position({0, 0, 5});
  bill->add<MeshRenderer>();
  frame();
  EXPECT_TRUE(money->get<Outline>()->lit()) << "the ray meets a child of the piece";
  trigger->include_children = false;
  frame();
  EXPECT_FALSE(money->get<Outline>()->lit());
  // The trigger belongs to the parent: looking at the child's own outline is not the parent's business.
  EXPECT_FALSE(trigger->hovered());
}

TEST_F(Hover, ExplicitOnWaitsForTheHoverAndOffAlwaysWins) {
  GameObject* a = item("A", {3, 0, 5});  // off to the side: not looked at
  Outline* outline = a->get<Outline>();
  frame();
  outline->set_enabled(true);  // "highlight on" after a scan, while the trigger still runs
  frame();
  EXPECT_FALSE(outline->lit()) << "the running hover trigger decides";
  a->get<HoverTrigger>()->set_enabled(false);  // scan complete: trigger off ...
  EXPECT_TRUE(outline->lit()) << "without a trigger an enabled outline shows";
  outline->set_enabled(false);  // ... and highlight off
  frame();
  EXPECT_FALSE(outline->lit());
  // Looked at, a switched-off outline stays dark.
  a->get<HoverTrigger>()->set_enabled(true);
  a->transform().set_local_position({0, 0, 5});
  frame();
  EXPECT_TRUE(a->get<HoverTrigger>()->hovered());
  EXPECT_FALSE(outline->lit());
}

TEST_F(Hover, OneRayPerCameraPerFrameAndTheNearestObjectBlocks) {
  GameObject* nearer = item("Near", {0, 0, 3});
  GameObject* farther = item("Far", {0, 0, 8});
  item("Side", {4, 0, 5});
  frame();
  EXPECT_EQ(render->rays_last_frame(), 1u);
  EXPECT_EQ(casts, 1);
  EXPECT_TRUE(nearer->get<Outline>()->lit());
  EXPECT_FALSE(farther->get<Outline>()->lit()) << "hidden behind the near one";
}

TEST_F(Hover, MissingOrGoneCamerasSeeNothing) {
  GameObject* a = item("A", {0, 0, 5});
  frame();
  ASSERT_TRUE(a->get<Outline>()->lit());
  camera->object().set_active(false);  // cashier mode left: the register view is hidden
  frame();
  EXPECT_FALSE(a->get<Outline>()->lit());
  camera->object().set_active(true);
  destroy(&camera->object());
  frame();
  frame();
  EXPECT_FALSE(a->get<Outline>()->lit()) << "a set camera that is gone is not replaced by another";

  // No camera set: the main camera looks.
  GameObject* main = engine.world().create("Main");
  main->set_tag("MainCamera");
  main->add<Camera>();
  GameObject* b = engine.world().create("B");
  b->transform().set_local_position({0, 0, 4});
  b->add<MeshRenderer>();
  b->add<Outline>();
  b->add<HoverTrigger>();
  frame();
  EXPECT_TRUE(b->get<Outline>()->lit());
}

TEST_F(Hover, DestroyedItemsLeaveTheServiceAndProfilesLoad) {
  GameObject* a = item("A", {0, 0, 5});
  OutlineProfile profile;
  profile.color = Color{0, 1, 0, 1};
  profile.width = 6;
  a->get<Outline>()->load_profile(&profile);
  a->get<Outline>()->load_profile(nullptr);  // a missing profile changes nothing
  EXPECT_EQ(a->get<Outline>()->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(a->get<Outline>()->width, 6);
  frame();
  EXPECT_EQ(render->trigger_count(), 1u);
  destroy(a);
  frame();
  EXPECT_EQ(render->trigger_count(), 0u);
  frame();  // no ray is cast for nobody
  EXPECT_EQ(render->rays_last_frame(), 0u);
}

TEST(HoverNoService, TriggersWithoutServiceOrRayCastStayDark) {
  Log::clear();
  Engine e;
  GameObject* o = e.world().create("A");
  o->add<Outline>();
  o->add<HoverTrigger>();
  e.tick(10'000'000);
  EXPECT_FALSE(o->get<Outline>()->lit());
  e.add_service<RenderService>();  // a service but no ray cast
  o->get<HoverTrigger>()->set_enabled(false);
  o->get<HoverTrigger>()->set_enabled(true);
  e.tick(10'000'000);
  EXPECT_FALSE(o->get<Outline>()->lit());
  EXPECT_EQ(Log::error_count(), 0u);
}

}  // namespace
}  // namespace plat
