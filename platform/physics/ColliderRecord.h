#pragma once
// Internal: what the physics world keeps for one registered collider. Its Bullet object answers ray
// casts, sweeps and trigger tests; for a collider that is not part of a rigid body it is also the
// static obstacle that bodies collide with.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/core/PoseWatcher.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ShapeFactory.h"

namespace plat {

class Collider;
class PhysicsWorld;
struct BodyRecord;

enum class ColliderRole {
  Solid,    // blocks bodies and the character capsule
  Trigger,  // reports overlaps only
  Member,   // part of a rigid body's shape; its own object serves queries only
};

// It watches its object's pose and joins the world's queue of records for the next sync when the pose,
// layer, shape, trigger flag or body may have changed; a sync looks at queued records only.
struct ColliderRecord final : PoseWatcher {
  PhysicsWorld* world = nullptr;
  Collider* collider = nullptr;
  std::uint64_t serial = 0;
  std::uint64_t order = 0;  // registration order: a sync visits its queue in this order
  bool queued = false;
  bool listed = false;  // in the world's list of trigger volumes
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<BuiltShape> built;
  ResolvedShape resolved;
  ColliderShape local;
  std::uint64_t stamp = 0;  // the Transform's pose stamp last seen
  std::uint64_t geometry_version = 0;
  int layer = 0;
  bool is_trigger = false;
  bool in_world = false;
  bool fresh = true;
  bool attach_dirty = true;
  ColliderRole role = ColliderRole::Solid;
  BodyRecord* body = nullptr;
  // Bumped whenever sync puts the Bullet object somewhere new or changes its shape, role or layer.
  std::uint64_t placed = 0;

  // A trigger volume's exact overlap test with each collider its bounds reached in the last step, by
  // serial; a pair whose two sides have not been placed anew since is not tested again.
  struct Seen {
    std::uint64_t serial;
    std::uint64_t placed;
    bool overlaps;
  };
  std::vector<Seen> seen;
  std::uint64_t seen_placed = 0;  // this volume's `placed` when `seen` was made

  void pose_changed() override;
};

}  // namespace plat
