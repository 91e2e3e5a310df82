/*
 * Describes the capsule for the physics world from its reflected fields.
 */
#include "platform/physics/CapsuleCollider.h"

namespace plat {

PLAT_REFLECT(CapsuleCollider) {
  t.field("isTrigger", &CapsuleCollider::is_trigger_)
      .field("radius", &CapsuleCollider::radius_)
      .field("height", &CapsuleCollider::height_)
      .field("direction", &CapsuleCollider::direction_)
      .field("center", &CapsuleCollider::center_);
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  s.height = height_;
  // The setter stores any number, so an axis outside 0..2 becomes Y here while direction() still
  // returns it.
  s.axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
  s.center = center_;
  return s;
}

}  // namespace plat
