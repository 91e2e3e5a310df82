/*
 * Turns frame time into physics steps and forwards queries and settings to the PhysicsWorld it
 * owns. The constructor makes the new service the current one, and the static ray casts go through
 * that pointer. run() chooses the step length, step() simulates and then updates triggers, and the
 * leftover time of fixed steps is carried in accumulator_.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace plat {
namespace {
Physics* g_physics = nullptr;

PhysicsWorld::Config world_config(const Physics::Settings& s) {
  PhysicsWorld::Config c;
  c.gravity = s.gravity;
  c.sleep_linear_speed = s.sleep_linear_speed;
  c.sleep_angular_speed = s.sleep_angular_speed;
  return c;
}
}  // namespace

Physics::Physics() : Physics(Settings{}) {}

Physics::Physics(const Settings& s) : settings_(s), world_(std::make_unique<PhysicsWorld>(world_config(s))) {
  // How long a body must stay slow before it sleeps (Bullet keeps this one setting process-wide).
  gDeactivationTime = s.sleep_time;
  // The earlier service is remembered so that the destructor can make it current again.
  previous_ = g_physics;
  g_physics = this;
  // Colliders and bodies that were already live before the service came.
  if (World::has_current()) {
    World& w = World::current();
    // Bodies go first: add_collider() syncs at once and looks for a body that already has a
    // record.
    for (RigidBody* b : w.find_objects_of_type<RigidBody>())
      if (b->created() && b->active_and_enabled()) world_->add_body(*b);
    for (Collider* c : w.find_objects_of_type<Collider>())
      if (c->created() && c->active_and_enabled()) world_->add_collider(*c);
  }
}

Physics::~Physics() {
  world_->detach_all();
  if (g_physics == this) g_physics = previous_;
}

Physics* Physics::current() { return g_physics; }

void Physics::run(Phase p) {
  if (p != Phase::Physics || !Engine::has_current()) return;
  const std::int64_t dt_ns = Engine::current().clock().delta_ns();
  if (dt_ns <= 0) return;
  if (settings_.fixed_step <= 0.0f) {
    step(static_cast<float>(static_cast<double>(dt_ns) * 1e-9));
    return;
  }
  const double fixed = settings_.fixed_step;
  accumulator_ += static_cast<double>(dt_ns) * 1e-9;
  int n = 0;
  // The 1e-9 allowance lets a total that rounding left a hair short still count as a full step.
  // With fixed_step 0.02 a 50 ms frame runs two steps and carries 0.01 s over.
  while (accumulator_ + 1e-9 >= fixed && n < settings_.max_steps_per_frame) {
    step(settings_.fixed_step);
    accumulator_ -= fixed;
    ++n;
  }
  // A frame far too long for the step budget drops the backlog instead of snowballing.
  if (n == settings_.max_steps_per_frame && accumulator_ >= fixed)
    accumulator_ = std::fmod(accumulator_, fixed);
}

void Physics::on_scene_unload() {
  // Teardown ends every trigger pair without exits.
  world_->clear_pairs();
}

void Physics::step(float dt) {
  // simulate() ends with the moved bodies' colliders synced, so the trigger tests see the poses of
  // this step.
  world_->simulate(dt);
  ++steps_;
  world_->update_triggers();
}

void Physics::sync() { world_->sync(); }

bool Physics::raycast(const Ray& ray, float max_distance, std::uint32_t layer_mask, RaycastHit& hit) {
  if (!g_physics) {
    // The caller's old hit is cleared, so a miss never leaves an earlier collider in it.
    hit = RaycastHit{};
    return false;
  }
  return g_physics->world_->raycast(ray, max_distance, layer_mask, hit);
}

std::vector<RaycastHit> Physics::raycast_all(const Ray& ray, float max_distance, std::uint32_t layer_mask) {
  if (!g_physics) return {};
  return g_physics->world_->raycast_all(ray, max_distance, layer_mask);
}

void Physics::set_layer_collision(int a, int b, bool collide) { world_->set_layer_collision(a, b, collide); }
bool Physics::layers_collide(int a, int b) const { return world_->layers_collide(a, b); }
std::size_t Physics::trigger_pair_count() const { return world_->trigger_pair_count(); }

void Physics::set_gravity(const Vec3& g) {
  settings_.gravity = g;
  world_->set_gravity(g);
}

}  // namespace plat
