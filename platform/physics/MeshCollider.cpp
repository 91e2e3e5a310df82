/*
 * Holds a mesh in local space and hands it to the physics side by pointer, with a version count
 * that shows when it was replaced.
 */
#include "platform/physics/MeshCollider.h"

namespace plat {

PLAT_REFLECT(MeshCollider) {
  t.field("isTrigger", &MeshCollider::is_trigger_)
      .field("vertices", &MeshCollider::vertices_)
      .field("triangles", &MeshCollider::triangles_)
      .field("convex", &MeshCollider::convex_);
}

void MeshCollider::set_mesh(std::vector<Vec3> v, std::vector<int> tris) {
  vertices_ = std::move(v);
  triangles_ = std::move(tris);
  // shape() passes `this`, which stays the same for new data, so the count must change.
  ++version_;
  shape_changed();
}

bool MeshCollider::mesh_valid() const {
  // The hull ignores the triangle list.
  if (convex_) return vertices_.size() >= 4;
  if (triangles_.empty() || triangles_.size() % 3 != 0) return false;
  for (int i : triangles_)
    if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size()) return false;
  return true;
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = this;
  s.mesh_version = version_;
  s.convex = convex_;
  return s;
}

}  // namespace plat
