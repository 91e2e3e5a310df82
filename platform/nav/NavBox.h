#pragma once
// A box in world space (centre and three half-edge vectors), as a navigation marker occupies it.
#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace plat {

struct NavBox {
  Vec3 center{0, 0, 0};
  std::array<Vec3, 3> half{Vec3(0.5f, 0, 0), Vec3(0, 0.5f, 0), Vec3(0, 0, 0.5f)};

  // The box of `size` around `local_center`, carried into world space by `local_to_world`.
  static NavBox from(const glm::mat4& local_to_world, const Vec3& local_center, const Vec3& size);

  bool operator==(const NavBox&) const = default;
  // A box with no extent along some axis (a zero scale or size) or with a non-finite value encloses
  // nothing and is left out.
  bool degenerate() const;
  std::array<Vec3, 8> corners() const;
  float min_y() const;
  float max_y() const;
  // The face that looks most upwards, as four corners ordered so that (c1 - c0) x (c2 - c0) points up.
  std::array<Vec3, 4> top_face() const;
  // The height of the top face straight above or below (x, z); false when (x, z) is outside it.
  bool top_height_at(float x, float z, float& y) const;
  // The outline of the box seen from above (convex, counter-clockwise), as (x, z) points.
  std::vector<Vec2> footprint() const;
};

}  // namespace plat
