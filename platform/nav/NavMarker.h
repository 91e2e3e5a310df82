#pragma once
// Base of the scene markers that shape walkable space: a box (`size` around `center`, in the object's
// local space, so it follows the object's position, rotation and scale). A marker counts while it is
// enabled on an active object; adding, moving, resizing, hiding or removing one rebuilds the navmesh
// at the next update.
//
// Every such change bumps one count (changes()), so the service looks at its markers again only in
// frames after one of them changed: the marker watches its object's pose while it is enabled.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/PoseWatcher.h"
#include "platform/nav/NavBox.h"

namespace plat {

class NavMarker : public Component, private PoseWatcher {
 public:
  const Vec3& size() const { return size_; }
  void set_size(const Vec3& s);
  const Vec3& center() const { return center_; }
  void set_center(const Vec3& c);

  // True for an obstacle (carves walkable space), false for a walkable surface.
  virtual bool carves() const = 0;
  // Kept from the last call while the object's pose stamp, `center` and `size` are the same, so the
  // service's look at its markers costs a few compares.
  NavBox world_box() const;
  // Bumped whenever any marker is enabled, disabled, moved (with its object or an ancestor), resized or
  // re-centred.
  static std::uint64_t changes() { return changes_; }

  void on_enable() override;
  void on_disable() override;

 protected:
  // Scene data fills these in before the marker is enabled.
  Vec3 size_{1, 1, 1};
  Vec3 center_{0, 0, 0};

 private:
  void pose_changed() override { ++changes_; }

  inline static std::uint64_t changes_ = 0;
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
