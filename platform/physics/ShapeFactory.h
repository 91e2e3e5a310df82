#pragma once
// Internal: turns a collider's local shape and its object's Transform into a world-space shape, and
// that into a Bullet shape. Scale is baked into the Bullet shape; a zero scale on any axis leaves no
// shape at all (the collider then takes no part in physics until the scale comes back).
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace plat {

class Transform;

struct ResolvedShape {
  ColliderShape::Kind kind = ColliderShape::Kind::Box;
  bool valid = false;
  Vec3 origin{0, 0, 0};  // world position of the shape's centre
  Quat rotation{1, 0, 0, 0};
  Vec3 half_extents{0, 0, 0};  // box
  float radius = 0.0f;         // sphere, capsule
  float half_height = 0.0f;    // capsule: half the straight part between the caps
  int axis = 1;                // capsule
  Vec3 mesh_scale{1, 1, 1};
  const MeshCollider* mesh = nullptr;
  std::uint64_t mesh_version = 0;
  bool convex = false;

  // Equal apart from the pose.
  bool same_geometry(const ResolvedShape& o) const;
};

// A Bullet shape with whatever it points into.
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btBvhTriangleMeshShape> unscaled_mesh;
  std::unique_ptr<btTriangleIndexVertexArray> arrays;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
};

class ShapeFactory {
 public:
  static ResolvedShape resolve(const ColliderShape& s, const Transform& t);
  // nullptr for an invalid shape or an unusable mesh.
  static std::unique_ptr<BuiltShape> build(const ResolvedShape& r);
  // Whether a world point lies inside the shape (concave meshes have no inside).
  static bool contains(const ResolvedShape& r, const Vec3& world_point);
};

inline btVector3 to_bt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 from_bt(const btVector3& v) {
  return Vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline btQuaternion to_bt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat from_bt(const btQuaternion& q) {
  return Quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
              static_cast<float>(q.z()));
}

}  // namespace plat
