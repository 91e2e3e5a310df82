#pragma once
// A sphere of `radius` around `center`; the radius follows the largest axis of the object's scale.
#include "platform/physics/Collider.h"

namespace plat {

class SphereCollider final : public Collider {
 public:
  PLAT_COMPONENT(SphereCollider)

  float radius = 0.5f;
  Vec3 center{0, 0, 0};

  ColliderShape shape() const override;
};

}  // namespace plat
