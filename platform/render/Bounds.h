#pragma once
// An axis-aligned box in world space: centre and half-size (extents), as renderers report it.
#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

namespace plat {

struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};

  static Bounds from_min_max(const Vec3& min, const Vec3& max);
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool contains(const Vec3& p) const;
  // Grows the box to take in a point.
  void encapsulate(const Vec3& p);
  // The axis-aligned box around the eight corners of this box moved by `m`.
  Bounds transformed(const glm::mat4& m) const;
};

}  // namespace plat
