#pragma once
// Draws its object as a built-in shape or a mesh asset, in a material. Switching the component off
// hides the drawing only. Scene data:
//   {"type": "MeshRenderer", "shape": "box", "material": "asset:material/Red"}
//   {"type": "MeshRenderer", "mesh": "asset:mesh/Crate", "material": "asset:material/Wood"}
// A set mesh is drawn in place of the shape; a renderer without a material is drawn light grey.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shape.h"

namespace plat {

class MeshRenderer : public Component {
 public:
  PLAT_COMPONENT(MeshRenderer)

  Shape shape = Shape::Box;
  Ref<Mesh> mesh;          // shared: replacing it on one renderer leaves the asset as it is
  Ref<Material> material;  // shared: its colour is every user's colour

  // Bounds of what is drawn, before the object's transform.
  Bounds local_bounds() const;
  // World bounds: the axis-aligned box around the eight transformed corners of the local bounds.
  // Computed from the transform whether or not the renderer is switched on.
  Bounds bounds() const;

  // Listed in the render registry while shown.
  void on_enable() override;
  void on_disable() override;

  // The fields, shared with renderer types built on this one.
  template <class D>
  static void reflect_renderer(TypeBuilder<D>& t) {
    t.field("shape", &MeshRenderer::shape)
        .field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::material);
  }
};

}  // namespace plat
