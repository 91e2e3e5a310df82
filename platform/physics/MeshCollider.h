#pragma once
// A collider made of triangles in the object's local space: `triangles()` holds three vertex indices
// per triangle. A concave mesh suits static and kinematic geometry (floors, counters); with `convex`
// set the hull of the vertices is used, which a dynamic body needs. set_mesh() changes the mesh and
// the physics world rebuilds it. Triangles are two-sided for ray casts.
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace plat {

class MeshCollider final : public Collider {
 public:
  PLAT_COMPONENT(MeshCollider)

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  void set_mesh(std::vector<Vec3> v, std::vector<int> tris);
  bool convex() const { return convex_; }
  void set_convex(bool on) {
    convex_ = on;
    shape_changed();
  }
  // Indices that point outside `vertices` and a count that is not a multiple of 3 make the mesh
  // unusable: it then takes no part in physics (and says so in the log once).
  bool mesh_valid() const;
  std::uint64_t mesh_version() const { return version_; }

  ColliderShape shape() const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
  bool convex_ = false;
  std::uint64_t version_ = 1;
};

}  // namespace plat
