#pragma once
// A capsule along local axis `direction` (0 = X, 1 = Y, 2 = Z): `height` is the full length caps
// included, `radius` the caps' radius. The height follows the scale along the axis, the radius the
// larger of the other two.
#include "platform/physics/Collider.h"

namespace plat {

class CapsuleCollider final : public Collider {
 public:
  PLAT_COMPONENT(CapsuleCollider)

  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  Vec3 center{0, 0, 0};

  ColliderShape shape() const override;
};

}  // namespace plat
