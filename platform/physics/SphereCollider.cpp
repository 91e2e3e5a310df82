/*
 * Reflects the sphere's fields and describes them as a local shape, with the object's scale left
 * for ShapeFactory::resolve to apply.
 */
#include "platform/physics/SphereCollider.h"

namespace plat {

PLAT_REFLECT(SphereCollider) {
  t.field("isTrigger", &SphereCollider::is_trigger_)
      .field("radius", &SphereCollider::radius_)
      .field("center", &SphereCollider::center_);
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius_;
  s.center = center_;
  return s;
}

}  // namespace plat
