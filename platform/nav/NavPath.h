#pragma once
// The result of a path query: the corners to walk through, from the start (on walkable space) to the end.
#include <vector>

#include "platform/core/Math.h"

namespace plat {

enum class NavPathStatus {
  None,      // no path: the start or the destination has no walkable space near it
  Partial,   // the destination cannot be reached; the path ends at the nearest reachable point
  Complete,  // the path ends at the destination (or the walkable point nearest to it)
};

struct NavPath {
  NavPathStatus status = NavPathStatus::None;
  std::vector<Vec3> corners;  // corners.front() is the start, corners.back() the end
};

}  // namespace plat
