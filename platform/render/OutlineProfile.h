#pragma once
// A named outline look (colour and width) that an Outline can load.
// Description (kind "outline"): {"color": "#RRGGBB" | [r, g, b, a], "width": 3}
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class OutlineProfile : public Object {
  PLAT_STRUCT(OutlineProfile)
  std::string name;  // the asset name
  Color color{1.0f, 0.75f, 0.1f, 1.0f};
  float width = 3.0f;  // pixels at the window's resolution, 0 to 20
};

}  // namespace plat
