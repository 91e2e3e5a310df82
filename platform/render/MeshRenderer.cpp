#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"

namespace plat {

PLAT_REFLECT(MeshRenderer) { reflect_renderer(t); }

Bounds MeshRenderer::local_bounds() const {
  if (const Mesh* m = mesh.get()) return m->local_bounds();
  return shape_bounds(shape);
}

Bounds MeshRenderer::bounds() const { return local_bounds().transformed(transform().local_to_world()); }

}  // namespace plat
