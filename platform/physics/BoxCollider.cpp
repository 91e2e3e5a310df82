#include "platform/physics/BoxCollider.h"

namespace plat {

PLAT_REFLECT(BoxCollider) {
  t.field("isTrigger", &BoxCollider::is_trigger)
      .field("size", &BoxCollider::size)
      .field("center", &BoxCollider::center);
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  s.center = center;
  return s;
}

}  // namespace plat
