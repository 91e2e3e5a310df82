// The physics world looks only at colliders and bodies told to have changed. Every way a collider can
// change (its setters, its object's pose and layer, the hierarchy above it, a body coming or going,
// switching, copies and scene data, a change inside a physics callback) must reach the next query.
#include "PhysicsFixture.h"

#include <functional>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneLoader.h"

using plat::GameObject;
using plat::LayerMask;
using plat::Ray;
using plat::RaycastHit;
using plat::Vec3;

namespace {
const Ray kForward{Vec3(0, 0, 0), Vec3(0, 0, 1)};
constexpr float kMiss = -1.0f;

// The distance to the first collider on the ray, or kMiss.
float cast(const Ray& ray = kForward) {
  RaycastHit hit;
  return plat::Physics::raycast(ray, 100.0f, hit) ? hit.distance : kMiss;
}

// How a case looks at its collider: the forward ray, or the bounds the physics world holds for it
// (nearest z, or top), which a query brings up to date first just as a ray cast does.
enum class Seen { ByRay, NearFace, Top };
float seen(GameObject* o, Seen how) {
  if (how == Seen::ByRay) return cast();
  Vec3 mn, mx;
  o->get<plat::Collider>()->world_bounds(mn, mx);
  return how == Seen::NearFace ? mn.z : mx.y;
}

// A quad across the forward ray at depth z.
std::vector<Vec3> quad_at(float z) {
  return {Vec3(-1, -1, z), Vec3(1, -1, z), Vec3(1, 1, z), Vec3(-1, 1, z)};
}
const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};
}  // namespace

class ChangeTrackingTest : public PhysicsTest {
 protected:
  GameObject* target(Vec3 pos = Vec3(0, 0, 5)) {
    GameObject* o = engine.world().create("Target");
    o->transform().set_position(pos);
    return o;
  }
};

// Each change is made after the world is up to date (a frame has run), and the next ray cast in the
// same frame must see it.
TEST_F(ChangeTrackingTest, EverySetterReachesTheNextRayInTheSameFrame) {
  struct Case {
    const char* name;
    std::function<GameObject*()> make;
    std::function<void(GameObject*)> change;
    float before;
    float after;
    Seen by = Seen::ByRay;
  };
  // Capsules are looked at through their bounds, the rest by the ray.
  const Case cases[] = {
      {"box size", [&] { return box("Target", Vec3(0, 0, 5)); },
       [](GameObject* o) { o->get<plat::BoxCollider>()->set_size(Vec3(3)); }, 4.5f, 3.5f},
      {"box centre", [&] { return box("Target", Vec3(0, 0, 5)); },
       [](GameObject* o) { o->get<plat::BoxCollider>()->set_center(Vec3(0, 0, -1)); }, 4.5f, 3.5f},
      {"box fitted to a renderer added later", [&] { return box("Target", Vec3(0, 0, 5)); },
       [&](GameObject* o) {
         GameObject* model = engine.world().create("Model", o);
         model->transform().set_local_scale(Vec3(3));
         model->add<plat::MeshRenderer>();
         ASSERT_TRUE(o->get<plat::BoxCollider>()->fit_to_renderers());
       },
       4.5f, 3.5f},
      {"trigger flag on", [&] { return box("Target", Vec3(0, 0, 5)); },
       [](GameObject* o) { o->get<plat::BoxCollider>()->set_trigger(true); }, 4.5f, kMiss},
      {"trigger flag off",
       [&] {
         GameObject* o = box("Target", Vec3(0, 0, 5));
         o->get<plat::BoxCollider>()->set_trigger(true);
         return o;
       },
       [](GameObject* o) { o->get<plat::BoxCollider>()->set_trigger(false); }, kMiss, 4.5f},
      {"resized while switched off", [&] { return box("Target", Vec3(0, 0, 5)); },
       [](GameObject* o) {
         auto* c = o->get<plat::BoxCollider>();
         c->set_enabled(false);
         c->set_size(Vec3(3));
         c->set_enabled(true);
       },
       4.5f, 3.5f},
      {"sphere radius",
       [&] {
         GameObject* o = target();
         o->add<plat::SphereCollider>();
         return o;
       },
       [](GameObject* o) { o->get<plat::SphereCollider>()->set_radius(1.5f); }, 4.5f, 3.5f},
      {"sphere centre",
       [&] {
         GameObject* o = target();
         o->add<plat::SphereCollider>();
         return o;
       },
       [](GameObject* o) { o->get<plat::SphereCollider>()->set_center(Vec3(0, 0, -1)); }, 4.5f, 3.5f},
      {"capsule radius",
       [&] {
         GameObject* o = target();
         o->add<plat::CapsuleCollider>();  // upright, 2 high, radius 0.5
         return o;
       },
       [](GameObject* o) { o->get<plat::CapsuleCollider>()->set_radius(1.5f); }, 4.5f, 3.5f, Seen::NearFace},
      {"capsule direction",
       [&] {
         GameObject* o = target();
         o->add<plat::CapsuleCollider>()->set_height(4.0f);
         return o;
       },
       [](GameObject* o) { o->get<plat::CapsuleCollider>()->set_direction(2); }, 4.5f, 3.0f, Seen::NearFace},
      {"capsule height",
       [&] {
         GameObject* o = target();
         o->add<plat::CapsuleCollider>()->set_direction(2);
         return o;
       },
       [](GameObject* o) { o->get<plat::CapsuleCollider>()->set_height(4.0f); }, 4.0f, 3.0f, Seen::NearFace},
      {"capsule centre",
       [&] {
         GameObject* o = target();
         o->add<plat::CapsuleCollider>();
         return o;
       },
       [](GameObject* o) { o->get<plat::CapsuleCollider>()->set_center(Vec3(0, 0, -1)); }, 4.5f, 3.5f,
       Seen::NearFace},
      {"mesh replaced",
       [&] {
         GameObject* o = target(Vec3(0));
         o->add<plat::MeshCollider>()->set_mesh(quad_at(5), kQuad);
         return o;
       },
       [](GameObject* o) { o->get<plat::MeshCollider>()->set_mesh(quad_at(3), kQuad); }, 5.0f, 3.0f},
      {"mesh made convex",
       [&] {
         GameObject* o = target(Vec3(0));
         std::vector<Vec3> v = quad_at(6);
         for (const Vec3& p : quad_at(4)) v.push_back(p);
         o->add<plat::MeshCollider>()->set_mesh(v, kQuad);  // only the far face has triangles
         return o;
       },
       [](GameObject* o) { o->get<plat::MeshCollider>()->set_convex(true); }, 6.0f, 4.0f},
      {"capsule of a character: radius",
       [&] {
         GameObject* o = target(Vec3(0, -1, 5));  // centre (0, 1, 0): on the ray
         o->add<plat::CharacterController>();
         return o;
       },
       [](GameObject* o) { o->get<plat::CharacterController>()->set_radius(1.5f); }, 4.5f, 3.5f,
       Seen::NearFace},
      {"capsule of a character: centre",
       [&] {
         GameObject* o = target(Vec3(0, -1, 5));
         o->add<plat::CharacterController>();
         return o;
       },
       [](GameObject* o) { o->get<plat::CharacterController>()->set_center(Vec3(0, 1, -1)); }, 4.5f, 3.5f,
       Seen::NearFace},
      {"capsule of a character: height (the top rises, the foot stays)",
       [&] {
         GameObject* o = target(Vec3(0, 0, 5));  // the top at y = 2
         o->add<plat::CharacterController>();
         return o;
       },
       [](GameObject* o) { o->get<plat::CharacterController>()->set_height(4.0f); }, 2.0f, 4.0f, Seen::Top},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = c.make();
    ASSERT_NE(o, nullptr);
    frames();
    // Bullet pads the bounds of moved objects by its contact threshold (2 cm).
    const float tolerance = c.by == Seen::ByRay ? 2e-3f : 0.03f;
    EXPECT_NEAR(seen(o, c.by), c.before, tolerance);
    c.change(o);
    EXPECT_NEAR(seen(o, c.by), c.after, tolerance);
    frames();
    EXPECT_NEAR(seen(o, c.by), c.after, tolerance) << "and it stays so after a step";
    plat::destroy(o);
    frames();
  }
}

// A collider under other objects follows every change above it, and its own layer.
TEST_F(ChangeTrackingTest, ChangesAboveAColliderReachIt) {
  struct Case {
    const char* name;
    std::function<void(GameObject* top, GameObject* mid, GameObject* leaf, GameObject* other)> change;
    float after;
  };
  const Case cases[] = {
      {"parent moved",
       [](GameObject*, GameObject* mid, GameObject*, GameObject*) {
         mid->transform().set_local_position(Vec3(0, 0, -2));
       },
       2.5f},
      {"grandparent moved",
       [](GameObject* top, GameObject*, GameObject*, GameObject*) {
         top->transform().set_position(Vec3(0, 0, 1));
       },
       5.5f},
      {"grandparent scaled",
       [](GameObject* top, GameObject*, GameObject*, GameObject*) {
         top->transform().set_local_scale(Vec3(0.5f));
       },
       2.25f},
      {"grandparent turned",
       [](GameObject* top, GameObject*, GameObject*, GameObject*) {
         top->transform().set_euler_angles(Vec3(0, 90, 0));
       },
       kMiss},
      {"moved to another parent",
       [](GameObject*, GameObject*, GameObject* leaf, GameObject* other) {
         leaf->set_parent(other, false);  // keeps its local place: 3 nearer
       },
       1.5f},
      {"its parent moved to another parent",
       [](GameObject*, GameObject* mid, GameObject*, GameObject* other) { mid->set_parent(other, false); },
       1.5f},
      {"moved to another parent, keeping its place",
       [](GameObject*, GameObject*, GameObject* leaf, GameObject* other) {
         leaf->set_parent(other, true);
         other->transform().set_position(Vec3(0, 0, -4));  // and then that parent moves
       },
       3.5f},
      {"layer changed",
       [](GameObject*, GameObject*, GameObject* leaf, GameObject*) { leaf->set_layer(LayerMask::IgnoreRay); },
       kMiss},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* top = engine.world().create("Top");
    GameObject* mid = engine.world().create("Mid", top);
    GameObject* leaf = box("Leaf", Vec3(0, 0, 5), Vec3(1), 0, mid);
    GameObject* other = engine.world().create("Other");
    other->transform().set_position(Vec3(0, 0, -3));
    frames();
    EXPECT_NEAR(cast(), 4.5f, 1e-3f);
    c.change(top, mid, leaf, other);
    EXPECT_NEAR(cast(), c.after, 1e-3f);
    plat::destroy(top);
    plat::destroy(other);
    frames();
  }
}

// A body added on an ancestor takes the collider along; removed again, it leaves the collider where
// it is, following its Transform once more.
TEST_F(ChangeTrackingTest, ABodyAddedAboveAColliderAndRemovedAgain) {
  floor();
  GameObject* crate = engine.world().create("Crate");
  crate->transform().set_position(Vec3(0, 3, 0));
  GameObject* part = box("Part", Vec3(0, 3, 0), Vec3(1), TestLayers::BoxLayer, crate);
  auto* part_collider = collider(part);
  const Ray down{Vec3(0, 10, 0), Vec3(0, -1, 0)};
  frames();
  EXPECT_NEAR(cast(down), 6.5f, 1e-3f);
  EXPECT_EQ(part_collider->attached_rigidbody(), nullptr);

  auto* rb = crate->add<plat::RigidBody>();
  physics->sync();
  EXPECT_EQ(part_collider->attached_rigidbody(), rb);
  frames(150);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f) << "the crate fell with its part";
  EXPECT_NEAR(cast(down), 9.0f, 0.03f);

  rb->set_enabled(false);
  physics->sync();
  EXPECT_EQ(part_collider->attached_rigidbody(), nullptr);
  crate->transform().set_position(Vec3(0, 3, 0));
  EXPECT_NEAR(cast(down), 6.5f, 1e-3f) << "a plain collider again, where its Transform is";
  frames(50);
  EXPECT_NEAR(crate->transform().position().y, 3.0f, 1e-4f) << "nothing holds it up, and nothing moves it";

  // A body on the part itself takes it from the crate's (switched on again): the nearest body wins.
  rb->set_enabled(true);
  auto* own = part->add<plat::RigidBody>();
  physics->sync();
  EXPECT_EQ(part_collider->attached_rigidbody(), own);
  own->set_enabled(false);
  physics->sync();
  EXPECT_EQ(part_collider->attached_rigidbody(), rb) << "back to the crate's body";
}

// Body settings and the body's layer reach a body at rest.
TEST_F(ChangeTrackingTest, BodySettingsAndLayerReachASleepingBody) {
  floor();
  GameObject* crate = dynamic_box("Crate", Vec3(0, 0.5f, 0));
  frames(100);
  ASSERT_TRUE(body(crate)->is_sleeping());

  body(crate)->set_kinematic(true);
  crate->transform().set_position(Vec3(0, 2, 0));
  frames(20);
  EXPECT_NEAR(crate->transform().position().y, 2.0f, 1e-4f) << "kinematic: it stays where it is put";
  body(crate)->set_kinematic(false);
  frames(150);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f) << "dynamic again: it falls back";

  constexpr int kGhost = 20;
  physics->set_layer_collision(kGhost, TestLayers::FloorLayer, false);
  crate->set_layer(kGhost);
  frames(50);
  EXPECT_LT(crate->transform().position().y, 0.0f) << "on a layer the floor ignores it falls through";
}

// Copies of a template and colliders from scene data are in the world at once and follow their
// setters from then on.
TEST_F(ChangeTrackingTest, CopiesAndSceneDataAreSeenAtOnceAndFollowTheirSetters) {
  GameObject* proto = engine.world().create_template("Crate");
  proto->add<plat::BoxCollider>()->set_size(Vec3(3));
  GameObject* copy = engine.world().instantiate(*proto, Vec3(0, 0, 5), plat::Quat(1, 0, 0, 0));
  EXPECT_NEAR(cast(), 3.5f, 1e-3f);
  copy->get<plat::BoxCollider>()->set_size(Vec3(1));
  EXPECT_NEAR(cast(), 4.5f, 1e-3f);
  proto->get<plat::BoxCollider>()->set_size(Vec3(5));  // the template is inert
  EXPECT_NEAR(cast(), 4.5f, 1e-3f);
  plat::destroy(copy);
  frames();

  plat::SceneLoader loader(".");
  plat::SceneErrors errors;
  engine.world().begin_scene_build();
  loader.build_scene_text(engine.world(), R"({"objects": [{"name": "Wall", "pos": [0, 0, 5],
      "components": [{"type": "BoxCollider", "size": [3, 3, 3]}, {"type": "SphereCollider", "radius": 2,
      "isTrigger": true}]}]})",
                          "wall.json", errors);
  engine.world().end_scene_build();
  ASSERT_EQ(errors.size(), 0u) << errors.joined();
  EXPECT_NEAR(cast(), 3.5f, 1e-3f) << "the box is in; the larger sphere is a trigger";
  GameObject* wall = engine.world().find("Wall");
  wall->get<plat::SphereCollider>()->set_trigger(false);
  EXPECT_NEAR(cast(), 3.0f, 1e-3f);
}

// A volume switched to a trigger starts reporting, and one switched back ends its pairs.
TEST_F(ChangeTrackingTest, FlippingTheTriggerFlagStartsAndEndsReports) {
  GameObject* zone = box("Zone", Vec3(0), Vec3(2));
  auto* log = zone->add<TriggerLog>();
  box("Crate", Vec3(0.5f, 0, 0), Vec3(0.5f));
  frames(2);
  EXPECT_EQ(log->take(), Events{});
  collider(zone)->set_trigger(true);
  frames();
  EXPECT_EQ(log->take(), (Events{"enter:Crate"}));
  frames();
  EXPECT_EQ(log->take(), (Events{"stay:Crate"}));
  collider(zone)->set_trigger(false);
  frames();
  EXPECT_EQ(log->take(), (Events{"exit:Crate"}));
  frames();
  EXPECT_EQ(log->take(), Events{});
}

// Changes made inside a trigger callback: a ray cast right after them, still inside the step, sees
// them, and the next step's trigger tests use them.
namespace {
class Reshaper : public plat::Component {
  PLAT_COMPONENT(Reshaper)
  plat::BoxCollider* wall = nullptr;
  plat::BoxCollider* gate = nullptr;
  std::vector<float> seen;
  void on_trigger_enter(plat::Collider&) override {
    seen.push_back(cast());
    wall->set_size(Vec3(3));
    seen.push_back(cast());
    gate->set_trigger(true);  // the gate now stands in the zone as a volume of its own
    seen.push_back(cast());
  }
};
PLAT_REFLECT(Reshaper) {}
}  // namespace

TEST_F(ChangeTrackingTest, ChangesMadeInAPhysicsCallbackAreSeenAtOnce) {
  auto* reshaper = trigger("Zone", Vec3(0, 5, 0))->object().add<Reshaper>();
  reshaper->wall = collider(box("Wall", Vec3(0, 0, 5)));
  reshaper->gate = collider(box("Gate", Vec3(0, 0, 2)));
  reshaper->gate->object().add<TriggerLog>();
  frames();
  box("Crate", Vec3(0, 5, 0), Vec3(0.5f));
  frames();
  EXPECT_EQ(reshaper->seen, (std::vector<float>{1.5f, 1.5f, 3.5f}));
  frames();
  EXPECT_EQ(reshaper->gate->object().get<TriggerLog>()->take(), Events{})
      << "the gate overlaps nothing but the ray's path";
}
