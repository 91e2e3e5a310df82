#pragma once
// A box of `size` (full edge lengths) around `center`, in the object's local space.
#include "platform/physics/Collider.h"

namespace plat {

class BoxCollider final : public Collider {
 public:
  PLAT_COMPONENT(BoxCollider)

  Vec3 size{1, 1, 1};
  Vec3 center{0, 0, 0};

  ColliderShape shape() const override;
};

}  // namespace plat
