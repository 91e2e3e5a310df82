/*
 * Fits a box to the meshes drawn by an object and its children, and describes it as a local shape.
 */
#include "platform/physics/BoxCollider.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace plat {

PLAT_REFLECT(BoxCollider) {
  t.field("isTrigger", &BoxCollider::is_trigger_)
      .field("size", &BoxCollider::size_)
      .field("center", &BoxCollider::center_);
}

bool BoxCollider::fit_to_renderers() {
  std::vector<MeshRenderer*> renderers;
  object().get_all_in_children<MeshRenderer>(renderers, true);
  if (renderers.empty()) return false;
  const glm::mat4 to_local = transform().world_to_local();
  bool first = true;
  Bounds box;
  for (const MeshRenderer* r : renderers) {
    // Goes from the renderer's space through world space into this object's space, where all boxes
    // can be merged.
    const Bounds b = r->local_bounds().transformed(to_local * r->transform().local_to_world());
    if (first) {
      box = b;
      first = false;
    } else {
      // Adding both extreme corners takes in the whole box: 0..1 and 3..4 merge to 0..4, center 2,
      // size 4.
      box.encapsulate(b.min());
      box.encapsulate(b.max());
    }
  }
  center_ = box.center;
  size_ = box.size();
  // The fields were written without the setters, so the physics world must be told here.
  shape_changed();
  return true;
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size_;
  s.center = center_;
  return s;
}

}  // namespace plat
