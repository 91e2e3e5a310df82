#pragma once
// Base of the scene markers that shape walkable space: a box (`size` around `center`, in the object's
// local space, so it follows the object's position, rotation and scale). A marker counts while it is
// enabled on an active object; adding, moving, resizing, hiding or removing one rebuilds the navmesh
// at the next update.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/nav/NavBox.h"

namespace plat {

class NavMarker : public Component {
 public:
  Vec3 size{1, 1, 1};
  Vec3 center{0, 0, 0};

  // True for an obstacle (carves walkable space), false for a walkable surface.
  virtual bool carves() const = 0;
  // Kept from the last call while the object's pose stamp, `center` and `size` are the same, so the
  // service's per-frame look at every marker costs a few compares.
  NavBox world_box() const;

  void on_enable() override;
  void on_disable() override;

 private:
  // A template copy starts without a kept box.
  struct Kept {
    bool valid = false;
    std::uint64_t stamp = 0;
    Vec3 size{0, 0, 0}, center{0, 0, 0};
    NavBox box;
    Kept() = default;
    Kept(const Kept&) {}
    Kept& operator=(const Kept&) { return *this; }
  };
  mutable Kept kept_;
};

}  // namespace plat
