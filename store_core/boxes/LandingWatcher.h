#pragma once
// What the two landing watchers of a stock box share (ObjectDrop after the player's drop, ObjectDropNPC
// after a restocker's put-down). Enabled by the drop, a watcher tests every frame whether the box has
// landed: a ray 0.5 down from the box against layer mask 7 (layers 0, 1 and 2 - not the floor layer 7,
// nor boxes on layer 6, which are therefore seen only by the speed test), or a squared speed below 0.5.
// On landing it plays sound 1, ends the drop, stores the box's position under UniqueID + "pos" and
// switches itself off. The position is where the box is then, which may be before it has come to rest.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace plat {
class RigidBody;
}

namespace game {

class BoxDataHolder;

class LandingWatcher : public plat::Component {
 public:
  static constexpr std::uint32_t kLandingMask = 7u;  // layers 0, 1 and 2
  static constexpr float kRayLength = 0.5f;
  static constexpr float kRestSpeedSquared = 0.5f;
  static constexpr int kLandSound = 1;

  bool grounded = false;
  plat::Ref<BoxDataHolder> boxHolder;  // run-time: the box on this object
  plat::Ref<plat::RigidBody> rb;       // run-time: the box's body

  void on_start() override;
  void on_update() override;

 protected:
  // The player's watcher also ends the carry (GlobalVariables.holdingBox).
  virtual bool ends_carry() const = 0;

 private:
  bool landed() const;
};

}  // namespace game
