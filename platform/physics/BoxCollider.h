#pragma once
// A box of `size` (full edge lengths) around `center`, in the object's local space.
//
// Added by code (add<BoxCollider>()), it fits what the object draws: the box around every mesh
// renderer on the object and below it, in the object's own space (an item whose model is a child
// gets a box around the model, so taps and rays meet the item itself). An object that draws nothing
// gets the unit box. Boxes from scene data and template copies keep the size they were given.
#include "platform/physics/Collider.h"

namespace plat {

class BoxCollider final : public Collider {
 public:
  PLAT_COMPONENT(BoxCollider)

  const Vec3& size() const { return size_; }
  void set_size(const Vec3& s) {
    size_ = s;
    shape_changed();
  }
  const Vec3& center() const { return center_; }
  void set_center(const Vec3& c) {
    center_ = c;
    shape_changed();
  }

  // Sets centre and size to the box around the object's renderers (see above); false, changing
  // nothing, when there is none.
  bool fit_to_renderers();

  ColliderShape shape() const override;
  void on_added() override { fit_to_renderers(); }

 private:
  Vec3 size_{1, 1, 1};
  Vec3 center_{0, 0, 0};
};

}  // namespace plat
