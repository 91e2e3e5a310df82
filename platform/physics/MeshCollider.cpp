#include "platform/physics/MeshCollider.h"

namespace plat {

PLAT_REFLECT(MeshCollider) {
  t.field("isTrigger", &MeshCollider::is_trigger)
      .field("vertices", &MeshCollider::vertices)
      .field("triangles", &MeshCollider::triangles)
      .field("convex", &MeshCollider::convex);
}

void MeshCollider::set_mesh(std::vector<Vec3> v, std::vector<int> tris) {
  vertices = std::move(v);
  triangles = std::move(tris);
  ++version_;
}

bool MeshCollider::mesh_valid() const {
  if (convex) return vertices.size() >= 4;
  if (triangles.empty() || triangles.size() % 3 != 0) return false;
  for (int i : triangles)
    if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return false;
  return true;
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = this;
  s.mesh_version = version_;
  s.convex = convex;
  return s;
}

}  // namespace plat
