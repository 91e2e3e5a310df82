#pragma once
// A surface look shared by every renderer that uses it: a colour and an optional texture file.
// Materials are run-lifetime assets, so a colour change shows on every user and outlives scene loads.
// Description (kind "material"): {"color": "#RRGGBB" | [r, g, b, a], "texture": "textures/wood.png"}
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class Material : public Object {
  PLAT_STRUCT(Material)
  std::string name;  // the asset name (not a description field)
  Color color{0.8f, 0.8f, 0.8f, 1.0f};
  std::string texture;  // file under assets/, drawn by the window; empty for none
};

}  // namespace plat
