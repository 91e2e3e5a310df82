/*
 * Turns collider settings into shapes in two stages: resolve applies the Transform to give plain
 * world-space numbers, and build makes the Bullet object from those numbers. contains answers
 * point tests from the resolved numbers alone, without Bullet. An invalid shape carries only its
 * kind and pose, and both build and contains turn it away.
 */
#include "platform/physics/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"

namespace plat {
namespace {
constexpr float kZeroScale = 1e-6f;
constexpr float kMinExtent = 1e-4f;  // the thinnest a shape gets (a flat box stays a thin plate)

float max3(const Vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }
float min3(const Vec3& v) { return std::min(v.x, std::min(v.y, v.z)); }
}  // namespace

// The mesh is compared by address and by version, so a collider whose mesh_version has moved on
// counts as different even though the pointer is the same.
bool ResolvedShape::same_geometry(const ResolvedShape& o) const {
  return kind == o.kind && valid == o.valid && half_extents == o.half_extents && radius == o.radius &&
         half_height == o.half_height && axis == o.axis && mesh_scale == o.mesh_scale && mesh == o.mesh &&
         mesh_version == o.mesh_version && convex == o.convex;
}

ResolvedShape ShapeFactory::resolve(const ColliderShape& s, const Transform& t) {
  ResolvedShape r;
  r.kind = s.kind;
  // Only the size of the scale matters for the extents: -2 gives the same shape size as 2.
  const Vec3 scale = glm::abs(t.lossy_scale());
  r.origin = t.transform_point(s.center);
  r.rotation = s.upright ? identity_quat() : t.rotation();
  r.valid = min3(scale) > kZeroScale && std::isfinite(r.origin.x) && std::isfinite(r.origin.y) &&
            std::isfinite(r.origin.z);
  if (!r.valid) return r;
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      // A size of (2, 0, 1) at unit scale gives half extents of (1, 0.0001, 0.5).
      r.half_extents = glm::max(glm::abs(s.size * scale) * 0.5f, Vec3(kMinExtent));
      break;
    case ColliderShape::Kind::Sphere:
      // A sphere cannot stretch, so the largest scale wins: radius 0.5 under scale (1, 3, 2)
      // becomes 1.5.
      r.radius = std::max(std::fabs(s.radius) * max3(scale), kMinExtent);
      break;
    case ColliderShape::Kind::Capsule: {
      // An axis outside 0 to 2 falls back to Y; it indexes the scale vector just below, so it must
      // be in range.
      r.axis = s.axis >= 0 && s.axis <= 2 ? s.axis : 1;
      const float along = scale[r.axis];
      const float across = std::max(scale[(r.axis + 1) % 3], scale[(r.axis + 2) % 3]);
      r.radius = std::max(std::fabs(s.radius) * across, kMinExtent);
      // The height includes both caps and is never less than they need. Height 2 with radius 0.5
      // leaves a half_height of 0.5; height 0.6 is raised to 1, which leaves 0, a plain sphere.
      const float full = std::max(std::fabs(s.height) * along, 2.0f * r.radius);
      r.half_height = full * 0.5f - r.radius;
      break;
    }
    case ColliderShape::Kind::Mesh:
      r.mesh = s.mesh;
      r.mesh_version = s.mesh_version;
      r.convex = s.convex;
      r.mesh_scale = scale;
      break;
  }
  return r;
}

std::unique_ptr<BuiltShape> ShapeFactory::build(const ResolvedShape& r) {
  if (!r.valid) return nullptr;
  auto b = std::make_unique<BuiltShape>();
  switch (r.kind) {
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(to_bt(r.half_extents));
      // The margin rounds the corners a little; keep it well inside small boxes.
      box->setMargin(std::min(0.01f, 0.25f * min3(r.half_extents)));
      b->shape = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere:
      b->shape = std::make_unique<btSphereShape>(r.radius);
      break;
    case ColliderShape::Kind::Capsule:
      // Bullet's capsules take the length between the cap centres, not the full height: radius 0.5
      // and half_height 0.5 pass 1, for a capsule 2 long overall.
      if (r.axis == 0)
        b->shape = std::make_unique<btCapsuleShapeX>(r.radius, 2.0f * r.half_height);
      else if (r.axis == 2)
        b->shape = std::make_unique<btCapsuleShapeZ>(r.radius, 2.0f * r.half_height);
      else
        b->shape = std::make_unique<btCapsuleShape>(r.radius, 2.0f * r.half_height);
      break;
    case ColliderShape::Kind::Mesh: {
      if (!r.mesh || !r.mesh->mesh_valid()) return nullptr;
      const MeshCollider& m = *r.mesh;
      if (r.convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box, which recalcLocalAabb then works out once for
        // all the points.
        for (const Vec3& v : m.vertices()) hull->addPoint(to_bt(v), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.001f);
        hull->setLocalScaling(to_bt(r.mesh_scale));
        b->shape = std::move(hull);
        break;
      }
      // Bullet keeps pointers into these buffers, not copies, so both must be filled before the
      // arrays are made and must not be resized afterwards. Copying to btScalar keeps the stride
      // right whichever precision Bullet uses.
      b->vertices.reserve(m.vertices().size() * 3);
      for (const Vec3& v : m.vertices()) {
        b->vertices.push_back(v.x);
        b->vertices.push_back(v.y);
        b->vertices.push_back(v.z);
      }
      b->indices = m.triangles();
      b->arrays = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(b->indices.size() / 3), b->indices.data(), static_cast<int>(3 * sizeof(int)),
          static_cast<int>(m.vertices().size()), b->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
      // The tree is built over the unscaled points, and the wrapper below adds the scale; each
      // object points to the one made before it, so BuiltShape has to own them all.
      b->unscaled_mesh = std::make_unique<btBvhTriangleMeshShape>(b->arrays.get(), true);
      b->shape = std::make_unique<btScaledBvhTriangleMeshShape>(b->unscaled_mesh.get(), to_bt(r.mesh_scale));
      break;
    }
  }
  return b;
}

bool ShapeFactory::contains(const ResolvedShape& r, const Vec3& p) {
  if (!r.valid) return false;
  // Undoes position and rotation only, because the resolved sizes already include the scale.
  const Vec3 l = glm::inverse(r.rotation) * (p - r.origin);
  switch (r.kind) {
    case ColliderShape::Kind::Box:
      return std::fabs(l.x) <= r.half_extents.x && std::fabs(l.y) <= r.half_extents.y &&
             std::fabs(l.z) <= r.half_extents.z;
    case ColliderShape::Kind::Sphere:
      return glm::dot(l, l) <= r.radius * r.radius;
    case ColliderShape::Kind::Capsule: {
      // The nearest point of the capsule's core segment, on its axis.
      Vec3 q(0.0f);
      // With half_height and radius both 0.5, a point 0.9 along the axis clamps to 0.5 and is 0.4
      // away, so inside; one at 1.1 is 0.6 away, so outside.
      q[r.axis] = std::clamp(l[r.axis], -r.half_height, r.half_height);
      const Vec3 d = l - q;
      return glm::dot(d, d) <= r.radius * r.radius;
    }
    case ColliderShape::Kind::Mesh:
      return false;
  }
  return false;
}

}  // namespace plat
