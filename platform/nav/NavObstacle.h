#pragma once
// A static obstacle (a fixture, a wall): agents keep their radius away from the box's outline wherever it
// stands on or hangs within head height above walkable ground.
#include "platform/core/TypeInfo.h"
#include "platform/nav/NavMarker.h"

namespace plat {

class NavObstacle : public NavMarker {
 public:
  PLAT_COMPONENT(NavObstacle)
  bool carves() const override { return true; }
};

}  // namespace plat
