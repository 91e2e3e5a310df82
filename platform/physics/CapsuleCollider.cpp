#include "platform/physics/CapsuleCollider.h"

namespace plat {

PLAT_REFLECT(CapsuleCollider) {
  t.field("isTrigger", &CapsuleCollider::is_trigger)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction)
      .field("center", &CapsuleCollider::center);
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  s.axis = direction >= 0 && direction <= 2 ? direction : 1;
  s.center = center;
  return s;
}

}  // namespace plat
