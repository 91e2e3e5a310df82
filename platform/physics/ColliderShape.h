#pragma once
// The local description of a collider's shape, before its object's scale and pose are applied.
#include <cstdint>

#include "platform/core/Math.h"

namespace plat {

class MeshCollider;

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center{0, 0, 0};  // in the object's local space
  Vec3 size{1, 1, 1};    // box: full edge lengths
  float radius = 0.5f;   // sphere and capsule
  float height = 2.0f;   // capsule: full height, caps included
  int axis = 1;          // capsule: 0 = X, 1 = Y, 2 = Z
  bool upright = false;  // keeps world axes whatever the object's rotation (the character capsule)
  const MeshCollider* mesh = nullptr;
  std::uint64_t mesh_version = 0;
  bool convex = false;

  bool operator==(const ColliderShape&) const = default;
};

}  // namespace plat
