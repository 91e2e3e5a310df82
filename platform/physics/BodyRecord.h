#pragma once
// Internal: what the physics world keeps for one registered rigid body: the Bullet body, whose shape
// is a compound of its member colliders' shapes placed relative to the body's object.
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/PoseWatcher.h"
#include "platform/physics/ShapeFactory.h"

namespace plat {

class PhysicsWorld;
class RigidBody;
struct ColliderRecord;

// Like a collider's record, it watches its object's pose and is queued for the next sync whenever
// something it mirrors may have changed.
struct BodyRecord final : PoseWatcher {
  struct Child {
    std::uint64_t serial = 0;
    std::uint64_t geometry_version = 0;
    btTransform local;
  };

  PhysicsWorld* world = nullptr;
  RigidBody* rb = nullptr;
  std::uint64_t serial = 0;
  std::uint64_t order = 0;  // registration order
  bool queued = false;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  std::vector<std::unique_ptr<BuiltShape>> child_shapes;
  std::vector<Child> children;
  std::vector<ColliderRecord*> members;  // by serial
  bool members_dirty = true;             // the set of members changed: rebuild the compound
  bool needs_check = true;               // a member moved or changed: compare its place in the compound
  std::uint64_t stamp = 0;
  bool fresh = true;
  bool was_active = true;  // awake after the previous step
  // What the Bullet body was last set up with.
  bool kinematic = false;
  bool gravity = true;
  float mass = 0.0f;
  int layer = 0;
  float drag = -1.0f;
  float angular_drag = -1.0f;

  void pose_changed() override;
};

}  // namespace plat
