/*
 * Takes a renderer's bounds from its mesh when one is set, otherwise from its shape, and keeps it
 * in the registry's Drawn list between the enable and disable hooks.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderRegistry.h"

namespace plat {

PLAT_REFLECT(MeshRenderer) { reflect_renderer(t); }

Bounds MeshRenderer::local_bounds() const {
  if (const Mesh* m = mesh.get()) return m->local_bounds();
  return shape_bounds(shape);
}

Bounds MeshRenderer::bounds() const { return local_bounds().transformed(transform().local_to_world()); }

void MeshRenderer::on_enable() { RenderRegistry::add(RenderRegistry::Kind::Drawn, *this); }
void MeshRenderer::on_disable() { RenderRegistry::remove(RenderRegistry::Kind::Drawn, *this); }

}  // namespace plat
