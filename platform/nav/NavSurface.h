#pragma once
// Walkable ground: the top face of the box is floor agents walk on (its sides and bottom are not used).
#include "platform/core/TypeInfo.h"
#include "platform/nav/NavMarker.h"

namespace plat {

class NavSurface : public NavMarker {
 public:
  PLAT_COMPONENT(NavSurface)
  bool carves() const override { return false; }
};

}  // namespace plat
