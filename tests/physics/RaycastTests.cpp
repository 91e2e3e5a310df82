// Ray casts: layer masks, the default query, triggers, distance, and changes made in the same frame.
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

using plat::LayerMask;
using plat::Ray;
using plat::RaycastHit;
using plat::Vec3;

namespace {
const Ray kForward{Vec3(0, 0, 0), Vec3(0, 0, 1)};

std::string hit_name(const RaycastHit& h) { return h.object() ? h.object()->name() : std::string("-"); }
}  // namespace

class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Unit boxes straight ahead, their near faces at z = 1.5, 2.5, 3.5 and 5.5.
    box("Preview", Vec3(0, 0, 2), Vec3(1), LayerMask::IgnoreRay);
    trigger("Zone", Vec3(0, 0, 3), Vec3(1));
    box("Crate", Vec3(0, 0, 4), Vec3(1), TestLayers::BoxLayer);
    box("Floor", Vec3(0, 0, 6), Vec3(1), TestLayers::FloorLayer);
  }
};

TEST_F(RaycastTest, MasksAndDistances) {
  struct Case {
    std::uint32_t mask;
    float max_distance;
    const char* expected;
    float distance;
  };
  const Case cases[] = {
      {LayerMask::kDefaultQuery, 100.0f, "Crate", 3.5f},  // skips the ignore-ray layer and the trigger
      {LayerMask::kAll, 100.0f, "Preview", 1.5f},         // an explicit mask may include layer 2
      {7u, 0.5f, "-", 0.0f},                              // layers 0..2, but too short
      {7u, 1.6f, "Preview", 1.5f},
      {LayerMask::of(TestLayers::FloorLayer), 100.0f, "Floor", 5.5f},
      {LayerMask::of(TestLayers::FloorLayer), 5.4f, "-", 0.0f},
      {LayerMask::get_mask({"BoxLayer", "FloorLayer"}), 100.0f, "Crate", 3.5f},
      {0u, 100.0f, "-", 0.0f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = plat::Physics::raycast(kForward, c.max_distance, c.mask, hit);
    EXPECT_EQ(hit_name(hit), c.expected) << "mask " << c.mask << " max " << c.max_distance;
    EXPECT_EQ(got, std::string(c.expected) != "-");
    if (got) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
      EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
      EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
  }
}

TEST_F(RaycastTest, AllHitsNearestFirstWithoutTriggers) {
  std::vector<std::string> names;
  for (const RaycastHit& h : plat::Physics::raycast_all(kForward, 100.0f, LayerMask::kAll))
    names.push_back(hit_name(h));
  EXPECT_EQ(names, (std::vector<std::string>{"Preview", "Crate", "Floor"}));
}

TEST_F(RaycastTest, AMissLeavesNoColliderAndADestroyedOneReadsAsNone) {
  RaycastHit hit;
  ASSERT_TRUE(plat::Physics::raycast(kForward, 100.0f, hit));
  plat::GameObject* crate = hit.object();
  EXPECT_FALSE(plat::Physics::raycast(Ray{Vec3(0), Vec3(0, 1, 0)}, 100.0f, hit));
  EXPECT_FALSE(hit);
  EXPECT_EQ(hit.object(), nullptr);

  ASSERT_TRUE(plat::Physics::raycast(kForward, 100.0f, hit));
  plat::destroy(crate);
  frames();
  EXPECT_FALSE(hit) << "a kept hit must not point at a freed collider";
  EXPECT_TRUE(plat::Physics::raycast(kForward, 100.0f, hit));
  EXPECT_EQ(hit_name(hit), "Floor");
}

// The aim switches colliders and moves objects, then casts in the same frame.
TEST_F(RaycastTest, SeesChangesMadeEarlierInTheSameFrame) {
  plat::GameObject* crate = engine.world().find("Crate");
  RaycastHit hit;
  collider(crate)->set_enabled(false);
  plat::Physics::raycast(kForward, 100.0f, hit);
  EXPECT_EQ(hit_name(hit), "Floor");
  collider(crate)->set_enabled(true);
  plat::Physics::raycast(kForward, 100.0f, hit);
  EXPECT_EQ(hit_name(hit), "Crate");

  crate->set_active(false);  // hiding takes every collider of the object out at once
  plat::Physics::raycast(kForward, 100.0f, hit);
  EXPECT_EQ(hit_name(hit), "Floor");
  crate->set_active(true);
  plat::Physics::raycast(kForward, 100.0f, hit);
  EXPECT_EQ(hit_name(hit), "Crate");

  crate->set_layer(LayerMask::IgnoreRay);
  plat::Physics::raycast(kForward, 100.0f, hit);
  EXPECT_EQ(hit_name(hit), "Floor");
  crate->set_layer(TestLayers::BoxLayer);

  crate->transform().set_position(Vec3(-5144, -1.94333f, -13435));  // parked far away
  plat::Physics::raycast(kForward, 100.0f, hit);
  EXPECT_EQ(hit_name(hit), "Floor");
  crate->transform().set_position(Vec3(0, 0, 1));
  plat::Physics::raycast(kForward, 100.0f, hit);
  EXPECT_EQ(hit_name(hit), "Crate");
  EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);

  collider(crate)->set_size(Vec3(1, 1, 0.2f));  // reshaped in place
  plat::Physics::raycast(kForward, 100.0f, hit);
  EXPECT_NEAR(hit.distance, 0.9f, 1e-3f);
}

TEST_F(RaycastTest, ARayStartingInsideAColliderPassesThroughIt) {
  RaycastHit hit;
  ASSERT_TRUE(plat::Physics::raycast(Ray{Vec3(0, 0, 4.2f), Vec3(0, 0, 1)}, 100.0f, hit));
  EXPECT_EQ(hit_name(hit), "Floor");
  // ...and so does one going back (with a mask that includes the preview's ignore-ray layer).
  ASSERT_TRUE(plat::Physics::raycast(Ray{Vec3(0, 0, 4.2f), Vec3(0, 0, -1)}, 100.0f, LayerMask::kAll, hit));
  EXPECT_EQ(hit_name(hit), "Preview");
}

TEST_F(RaycastTest, ScaledAndRotatedCollidersAndChildren) {
  plat::GameObject* parent = engine.world().create("Snap");
  parent->transform().set_position(Vec3(10, 0, 0));
  parent->transform().set_local_scale(Vec3(0.5f));
  parent->transform().set_euler_angles(Vec3(0, 90, 0));
  plat::GameObject* held = box("Held", Vec3(0), Vec3(1), TestLayers::BoxLayer, parent);
  held->transform().set_local_position(Vec3(0, 0, 0));
  held->transform().set_local_scale(Vec3(4));  // world size 2
  RaycastHit hit;
  ASSERT_TRUE(plat::Physics::raycast(Ray{Vec3(10, 0, -10), Vec3(0, 0, 1)}, 100.0f, hit));
  EXPECT_EQ(hit_name(hit), "Held");
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
}

// Rays meet a capsule from outside, also at the height of its straight part and beside its axis, and
// pass through it from inside.
TEST_F(PhysicsTest, RaysMeetCapsulesFromOutside) {
  plat::GameObject* post = engine.world().create("Post");
  post->transform().set_position(Vec3(0, 1, 5));
  post->add<plat::CapsuleCollider>();  // upright: radius 0.5, height 2
  const struct {
    Vec3 from;
    float distance;  // -1: no hit
  } cases[] = {
      {Vec3(0, 1, 0), 4.5f},      // at the middle
      {Vec3(0, 0.6f, 0), 4.5f},   // at the straight part, off the middle
      {Vec3(0, 1.7f, 0), 4.5f},   // at the straight part's end
      {Vec3(0.3f, 1, 0), 4.6f},   // beside the axis: sqrt(0.5^2 - 0.3^2) short of the centre
      {Vec3(0.6f, 1, 0), -1.0f},  // past the side
      {Vec3(0, 1, 5), -1.0f},     // from inside
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    const bool met = plat::Physics::raycast(Ray{c.from, Vec3(0, 0, 1)}, 100.0f, hit);
    if (c.distance < 0) {
      EXPECT_FALSE(met) << "from " << c.from.x << " " << c.from.y << " " << c.from.z;
    } else {
      ASSERT_TRUE(met) << "from " << c.from.x << " " << c.from.y << " " << c.from.z;
      EXPECT_EQ(hit_name(hit), "Post");
      EXPECT_NEAR(hit.distance, c.distance, 0.05f);  // Bullet casts rays at convex shapes to a few cm
    }
  }
}

TEST_F(PhysicsTest, RaysMeetMeshColliders) {
  plat::GameObject* ground = engine.world().create("Ground");
  ground->set_layer(TestLayers::FloorLayer);
  auto* mesh = ground->add<plat::MeshCollider>();
  mesh->set_mesh({Vec3(-5, 0, -5), Vec3(5, 0, -5), Vec3(5, 0, 5), Vec3(-5, 0, 5)}, {0, 2, 1, 0, 3, 2});
  ground->transform().set_position(Vec3(0, 1, 0));
  RaycastHit hit;
  ASSERT_TRUE(plat::Physics::raycast(Ray{Vec3(1, 5, 1), Vec3(0, -1, 0)}, 10.0f, hit));
  EXPECT_EQ(hit_name(hit), "Ground");
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  // Two-sided: also from below.
  EXPECT_TRUE(plat::Physics::raycast(Ray{Vec3(1, -5, 1), Vec3(0, 1, 0)}, 10.0f, hit));

  // A broken mesh is refused with a message and never crashes a query.
  plat::Log::clear();
  mesh->set_mesh({Vec3(0), Vec3(1, 0, 0)}, {0, 1, 7});
  EXPECT_FALSE(plat::Physics::raycast(Ray{Vec3(1, 5, 1), Vec3(0, -1, 0)}, 10.0f, hit));
  EXPECT_EQ(plat::Log::count_containing("no usable triangles"), 1u);
}

TEST(PhysicsWithout, RaysMissWhenThereIsNoPhysicsService) {
  plat::Engine e;
  auto* o = e.world().create("Box");
  o->add<plat::BoxCollider>();
  RaycastHit hit;
  hit.distance = 3;
  EXPECT_FALSE(plat::Physics::raycast(Ray{Vec3(0, 0, -5), Vec3(0, 0, 1)}, 10.0f, hit));
  EXPECT_FALSE(hit);
  EXPECT_EQ(hit.distance, 0.0f);
}

// The landing watcher casts from the falling box's own centre with mask 7 while the box is on layer
// 0: it must see what lies below, never the box itself.
TEST_F(PhysicsTest, TheLandingRayFromInsideTheBoxSeesOnlyWhatIsBelow) {
  box("Mat", Vec3(0, -0.05f, 0), Vec3(4, 0.1f, 4), 1);
  plat::GameObject* b = dynamic_box("Crate", Vec3(0, 3, 0));
  b->set_layer(LayerMask::Default);
  const Ray down{Vec3(0), Vec3(0, -1, 0)};
  RaycastHit hit;
  int landed_at = -1;
  for (int i = 0; i < 200 && landed_at < 0; ++i) {
    frames();
    if (plat::Physics::raycast(Ray{b->transform().position(), down.direction}, 0.5f, 7u, hit)) landed_at = i;
  }
  ASSERT_GE(landed_at, 0);
  EXPECT_EQ(hit_name(hit), "Mat");
  EXPECT_LT(b->transform().position().y, 0.55f);
}

// An item packed out at the register gets a box collider from code: it must fit the drawn model (a
// child here), so that a tap on the item hits the item and a tap beside it misses.
TEST_F(PhysicsTest, ABoxAddedByCodeFitsWhatTheObjectDraws) {
  plat::GameObject* item = engine.world().create("Item");
  item->transform().set_position(Vec3(2, 0, 0));
  item->transform().set_local_scale(Vec3(2));
  plat::GameObject* model = engine.world().create("Model", item);
  model->transform().set_local_position(Vec3(0, 0.055f, 0));
  model->transform().set_local_scale(Vec3(0.08f, 0.055f, 0.08f));
  model->add<plat::MeshRenderer>()->shape = plat::Shape::Cylinder;  // 1 across, 2 high before scaling

  auto* fitted = item->add<plat::BoxCollider>();
  EXPECT_NEAR(glm::length(fitted->size() - Vec3(0.08f, 0.11f, 0.08f)), 0.0f, 1e-6f);
  EXPECT_NEAR(glm::length(fitted->center() - Vec3(0, 0.055f, 0)), 0.0f, 1e-6f);
  struct Case {
    float x;  // where the tap ray comes down, the item's centre at x = 2
    const char* expected;
  };
  const Case taps[] = {{2.0f, "Item"}, {2.07f, "Item"}, {2.1f, "-"}, {2.5f, "-"}};
  for (const Case& c : taps) {
    RaycastHit hit;
    plat::Physics::raycast(Ray{Vec3(c.x, 5, 0), Vec3(0, -1, 0)}, 10.0f, hit);
    EXPECT_EQ(hit_name(hit), c.expected) << c.x;
  }

  // Drawing nothing: the unit box. From scene data or a copy: the size given is kept.
  EXPECT_EQ(engine.world().create("Bare")->add<plat::BoxCollider>()->size(), Vec3(1));
  fitted->set_size(Vec3(3));
  auto* copy = engine.world().instantiate(*fitted);
  EXPECT_EQ(copy->size(), Vec3(3));
}

// The same ray asked every frame (an aim at rest) sees what physics moves through it and what moves
// with a parent.
TEST_F(RaycastTest, TheSameRayEveryFrameSeesWhatMovesThroughIt) {
  plat::GameObject* falling = dynamic_box("Falling", Vec3(0, 3, 1), Vec3(0.5f));
  plat::GameObject* base = engine.world().create("Base");
  base->transform().set_position(Vec3(0, 5, 0));
  box("Carried", Vec3(0, 5, 0.8f), Vec3(0.2f), TestLayers::BoxLayer, base);
  bool seen_falling = false;
  for (int f = 0; f < 200; ++f) {
    frames();
    RaycastHit hit;
    plat::Physics::raycast(kForward, 100.0f, hit);
    const float y = falling->transform().position().y;
    const bool across = std::abs(y) < 0.2f;  // the box's faces well clear of the ray's line either way
    const bool apart = std::abs(y) > 0.3f;
    if (across) {
      EXPECT_EQ(hit_name(hit), "Falling") << "frame " << f << " y " << y;
    }
    if (apart) {
      EXPECT_EQ(hit_name(hit), "Crate") << "frame " << f << " y " << y;
    }
    seen_falling |= across;
  }
  EXPECT_TRUE(seen_falling);
  base->transform().set_position(Vec3(0, 0, 0));
  RaycastHit hit;
  plat::Physics::raycast(kForward, 100.0f, hit);
  EXPECT_EQ(hit_name(hit), "Carried");
}
