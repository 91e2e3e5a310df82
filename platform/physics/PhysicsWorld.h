#pragma once
// Internal: the Bullet world behind the Physics service. It keeps one record per registered collider
// and rigid body, brings Bullet up to date with the scene (sync), steps it, writes dynamic bodies
// back, finds trigger overlaps with exact shape tests and answers ray casts and capsule sweeps.
//
// Bullet objects come in three groups: bodies (btRigidBody, dynamic or kinematic), solids (colliders
// that are not part of a body) and query objects (triggers, and the per-collider stand-ins of body
// members). Only body-body and body-solid pairs reach Bullet's collision pipeline; rays, sweeps and
// trigger tests look at solids and query objects, so they always answer per collider.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/QueryMemo.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RestingAwareWorld.h"
#include "platform/physics/TriggerTracker.h"

namespace plat {

class Collider;
class RigidBody;
class GameObject;

class PhysicsWorld {
 public:
  struct Config {
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    float sleep_linear_speed = 0.2f;
    float sleep_angular_speed = 0.3f;
  };
  struct MoveResult {
    Vec3 center{0, 0, 0};
    std::uint32_t flags = 0;  // CharacterController::Flags
  };

  explicit PhysicsWorld(const Config& c);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- registration, from the component hooks ----
  void add_collider(Collider& c);
  void remove_collider(Collider& c);
  // The collider is about to be freed: its pairs end now, with exits while it can still be read.
  void collider_destroyed(Collider& c);
  void add_body(RigidBody& b);
  void remove_body(RigidBody& b);
  // Forgets every component (the service is going away).
  void detach_all();

  // Puts a record in the queue of the next sync: something it mirrors (pose, layer, shape, trigger
  // flag, body settings, members) may have changed. Records that are not queued are up to date.
  void queue(ColliderRecord& r);
  void queue(BodyRecord& b);

  // ---- stepping ----
  // Brings the queued records up to date: colliders, then bodies, each in registration order.
  void sync();
  void simulate(float dt);
  void update_triggers();
  void clear_pairs() { triggers_.clear(); }
  std::size_t trigger_pair_count() const { return triggers_.pair_count(); }

  // ---- queries ----
  bool raycast(const Ray& ray, float max_distance, std::uint32_t mask, RaycastHit& hit);
  std::vector<RaycastHit> raycast_all(const Ray& ray, float max_distance, std::uint32_t mask);
  // Moves an upright capsule (centre, radius, half the straight part) by `delta` with sliding.
  MoveResult move_capsule(ColliderRecord& self, const Vec3& center, const Vec3& delta, float radius,
                          float half_height, float skin, float ground_cos);

  // ---- bodies ----
  Vec3 linear_velocity(const BodyRecord& b) const;
  Vec3 angular_velocity(const BodyRecord& b) const;
  void set_velocities(BodyRecord& b, const Vec3* linear, const Vec3* angular);
  void stop_body(BodyRecord& b);
  bool sleeping(const BodyRecord& b) const;
  void wake(BodyRecord& b);

  // ---- settings ----
  void set_layer_collision(int a, int b, bool collide);
  bool layers_collide(int a, int b) const;
  void set_gravity(const Vec3& g);
  void world_bounds(const ColliderRecord& r, Vec3& min, Vec3& max) const;

  // Whether one object is the other or an ancestor of it.
  static bool related(const GameObject& a, const GameObject& b);

  enum Group : int { kBody = 1, kSolid = 2, kQuery = 4 };

 private:
  struct OverlapFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  // A ray cast, or the same answer as the last time it was asked if nothing it could meet changed;
  // held by the kept answers until the next ray cast.
  const std::vector<RaycastHit>& cast_kept(const Ray& ray, float max_distance, std::uint32_t mask, bool all);
  void sync_collider(ColliderRecord& r);
  // Keeps `volumes_` in step with the record's role and presence in the world.
  void list_volume(ColliderRecord& r);
  // A body came or went on `o`: the colliders on it and below may belong to another body now.
  void reattach_below(GameObject& o);
  void dequeue(ColliderRecord& r);
  void dequeue(BodyRecord& b);
  void sync_body(BodyRecord& b);
  void apply_body_setup(BodyRecord& b);
  void add_object(ColliderRecord& r);
  void remove_object(ColliderRecord& r);
  void readd_body(BodyRecord& b);
  BodyRecord* find_body(const Collider& c) const;
  void detach_member(ColliderRecord& r);
  void wake_in(const btVector3& min, const btVector3& max);
  // Wakes the bodies within reach of the solid `r` where it is now or at `before` (bounds old_min-old_max).
  void wake_touching(ColliderRecord& r, const btTransform& before, const btVector3& old_min,
                     const btVector3& old_max);
  // Writes the moved dynamic bodies back to their Transforms; false when none moved.
  bool write_back();
  void deliver(const std::vector<TriggerTracker::Event>& events);
  btTransform body_pose(const BodyRecord& b) const;
  Vec3 depenetrate(ColliderRecord& self, btConvexShape& shape, Vec3 center, float skin);
  Vec3 slide(ColliderRecord& self, btConvexShape& shape, Vec3 center, const Vec3& delta, bool vertical,
             float skin, float ground_cos, std::uint32_t& flags);

  Config config_;
  std::unique_ptr<btDefaultCollisionConfiguration> collision_config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<RestingAwareWorld> world_;
  OverlapFilter filter_;

  std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // registration order
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  // The records the next sync visits; the second of each pair holds the batch being worked.
  std::vector<ColliderRecord*> queued_colliders_, syncing_colliders_;
  std::vector<BodyRecord*> queued_bodies_, syncing_bodies_;
  std::vector<ColliderRecord*> volumes_;  // trigger volumes in the world, by serial
  std::uint64_t next_order_ = 0;
  TriggerTracker triggers_;
  QueryMemo memo_;  // answers kept while nothing they could meet changed
  std::array<std::uint32_t, 32> matrix_{};
  std::uint64_t placements_ = 0;  // every record's `placed` comes from here
  bool syncing_ = false;
};

}  // namespace plat
