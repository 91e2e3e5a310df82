/*
 * Returns each point unchanged and answers each path request with two corners, even when both ends
 * coincide.
 */
#include "platform/nav/StraightLineNav.h"

namespace plat {

bool StraightLineNav::nearest_point(const Vec3& p, Vec3& out) const {
  out = p;
  return true;
}

NavPath StraightLineNav::find_path(const Vec3& from, const Vec3& to) const {
  NavPath path;
  path.status = NavPathStatus::Complete;
  path.corners = {from, to};
  return path;
}

}  // namespace plat
