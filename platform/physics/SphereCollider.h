#pragma once
// A sphere of `radius` around `center`; the radius follows the largest axis of the object's scale.
#include "platform/physics/Collider.h"

namespace plat {

class SphereCollider final : public Collider {
 public:
  PLAT_COMPONENT(SphereCollider)

  float radius() const { return radius_; }
  void set_radius(float r) {
    radius_ = r;
    shape_changed();
  }
  const Vec3& center() const { return center_; }
  void set_center(const Vec3& c) {
    center_ = c;
    shape_changed();
  }

  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  Vec3 center_{0, 0, 0};
};

}  // namespace plat
