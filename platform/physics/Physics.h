#pragma once
// The physics service (Bullet underneath). Add it to the engine once:
//   engine.add_service<plat::Physics>();
// It runs in the physics phase of every frame: by default one step of the frame's own time (the
// headless host's 10 ms frames), or, with `fixed_step` set, as many fixed steps as the frame time
// holds (the window). Each step brings the physics world up to date with the scene, simulates,
// writes dynamic bodies back to their Transforms and then calls the trigger hooks:
//
//   on_trigger_enter(other)  the first step a non-trigger collider overlaps the trigger
//   on_trigger_stay(other)   every later step while it still overlaps (also when both are at rest)
//   on_trigger_exit(other)   the first step it no longer does
//
// on the enabled components of the trigger's own object, one call per (trigger, collider) pair and
// step, pairs in the order they began. A pair that ends because a collider was switched off or its
// object hidden gets its exit in the next step; one that ends because a collider is destroyed gets it
// when the destroy takes effect at the end of the frame, while both objects can still be read.
// A trigger never reports other triggers, nor colliders of its own object, its ancestors or its
// descendants, nor layers the layer matrix keeps apart. A scene unload ends every pair silently.
//
// Without this service colliders stay inert, ray casts miss and the character capsule moves freely.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Service.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace plat {

class PhysicsWorld;

class Physics final : public Service {
 public:
  struct Settings {
    float fixed_step = 0.0f;  // seconds; 0 = one step per frame of the frame's time
    int max_steps_per_frame = 5;
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    // A dynamic body slower than these for `sleep_time` seconds goes to sleep (velocity exactly 0).
    float sleep_time = 0.3f;
    float sleep_linear_speed = 0.2f;   // units per second
    float sleep_angular_speed = 0.3f;  // radians per second
  };

  Physics();
  explicit Physics(const Settings& s);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The service of the running engine, or nullptr.
  static Physics* current();

  void run(Phase p) override;
  void on_scene_unload() override;

  // One simulation step of `dt` seconds followed by the trigger hooks.
  void step(float dt);
  // Brings the physics world up to date with moved, switched and reshaped colliders. Queries and
  // steps do it themselves; tests and tools may call it.
  void sync();

  // The closest collider on the ray within `max_distance`, on a layer of `layer_mask`. Triggers are
  // never met, and neither is a collider that the ray starts inside. `hit` holds no collider after a
  // miss.
  static bool raycast(const Ray& ray, float max_distance, std::uint32_t layer_mask, RaycastHit& hit);
  static bool raycast(const Ray& ray, float max_distance, RaycastHit& hit) {
    return raycast(ray, max_distance, LayerMask::kDefaultQuery, hit);
  }
  // Every collider on the ray (one hit each), nearest first.
  static std::vector<RaycastHit> raycast_all(const Ray& ray,
                                             float max_distance = std::numeric_limits<float>::infinity(),
                                             std::uint32_t layer_mask = LayerMask::kDefaultQuery);

  // The layer matrix: whether colliders on two layers collide and report trigger overlaps (all
  // pairs do until told otherwise). Ray casts use their own mask instead.
  void set_layer_collision(int a, int b, bool collide);
  bool layers_collide(int a, int b) const;

  const Settings& settings() const { return settings_; }
  void set_gravity(const Vec3& g);
  std::uint64_t step_count() const { return steps_; }
  // Trigger pairs currently overlapping (for tests and the debug overlay).
  std::size_t trigger_pair_count() const;

  // The Bullet side, for the physics components themselves.
  PhysicsWorld& world() { return *world_; }

 private:
  Settings settings_;
  std::unique_ptr<PhysicsWorld> world_;
  double accumulator_ = 0.0;
  std::uint64_t steps_ = 0;
  Physics* previous_ = nullptr;
};

}  // namespace plat
