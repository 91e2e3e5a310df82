#include "platform/physics/SphereCollider.h"

namespace plat {

PLAT_REFLECT(SphereCollider) {
  t.field("isTrigger", &SphereCollider::is_trigger)
      .field("radius", &SphereCollider::radius)
      .field("center", &SphereCollider::center);
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius;
  s.center = center;
  return s;
}

}  // namespace plat
