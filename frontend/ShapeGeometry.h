#pragma once
// Triangle lists for the built-in shapes and for mesh assets, ready to upload. Every shape is unit
// sized around its origin, as renderers define them: box 1 x 1 x 1, sphere 1 across, cylinder and
// capsule 1 across and 2 high, plane 1 x 1 in x and z. Meshes are drawn flat-shaded (one normal per
// triangle); their outline directions are the averaged normals of each shared point, so the outline
// shell stays closed around corners.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Shape.h"

namespace plat {
class Mesh;
}

namespace frontend {

struct ShapeVertex {
  plat::Vec3 position;
  plat::Vec3 normal;
  plat::Vec2 uv;
  plat::Vec3 outline;  // the direction the outline shell pushes this point out
};

class ShapeGeometry {
 public:
  static std::vector<ShapeVertex> shape(plat::Shape s);
  // Empty when the mesh has no usable triangles.
  static std::vector<ShapeVertex> mesh(const plat::Mesh& m);
};

}  // namespace frontend
