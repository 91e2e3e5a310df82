#pragma once
// Triangle geometry for renderers that draw more than a built-in shape. Shared by every renderer
// that names it; its bounds come from its points, so they exist headless too.
// Description (kind "mesh"): {"positions": [[x, y, z], ...], "indices": [0, 1, 2, ...]}
// (triangles, three indices each, every index naming a position).
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Bounds.h"

namespace plat {

class Mesh : public Object {
  PLAT_STRUCT(Mesh)
  std::string name;  // the asset name
  std::vector<Vec3> positions;
  std::vector<int> indices;

  // Empty when the geometry is unusable, else a message naming the fault.
  std::string check() const;
  // The box around the positions (a zero box at the origin when there are none).
  Bounds local_bounds() const;
};

}  // namespace plat
