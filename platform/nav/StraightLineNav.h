#pragma once
// Navigation without walkable space: every point is walkable and every path is the straight line to
// the destination (in 3-D). For unit tests of game code that only needs agents to get somewhere; the
// game and the end-to-end tests walk on DetourNav. Markers are kept but change nothing.
#include "platform/nav/NavService.h"

namespace plat {

class StraightLineNav : public NavService {
 public:
  bool nearest_point(const Vec3& p, Vec3& out) const override;
  NavPath find_path(const Vec3& from, const Vec3& to) const override;

 protected:
  void rebuild(const std::vector<NavBox>&, const std::vector<NavBox>&, const NavChange&) override {}
};

}  // namespace plat
