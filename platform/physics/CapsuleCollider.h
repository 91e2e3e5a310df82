#pragma once
// A capsule along local axis `direction` (0 = X, 1 = Y, 2 = Z): `height` is the full length caps
// included, `radius` the caps' radius. The height follows the scale along the axis, the radius the
// larger of the other two.
#include "platform/physics/Collider.h"

namespace plat {

class CapsuleCollider final : public Collider {
 public:
  PLAT_COMPONENT(CapsuleCollider)

  float radius() const { return radius_; }
  void set_radius(float r) {
    radius_ = r;
    shape_changed();
  }
  float height() const { return height_; }
  void set_height(float h) {
    height_ = h;
    shape_changed();
  }
  int direction() const { return direction_; }
  void set_direction(int axis) {
    direction_ = axis;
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
  float height_ = 2.0f;
  int direction_ = 1;
  Vec3 center_{0, 0, 0};
};

}  // namespace plat
