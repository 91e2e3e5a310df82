#pragma once
// The landing watcher for a drop by the player: enabled by the drop routine 0.7 s after the drop button,
// it also ends the carry (GlobalVariables.holdingBox) when the box lands.
// Disabled on the box template; fires once per drop (see LandingWatcher).
#include "platform/core/TypeInfo.h"
#include "store_core/boxes/LandingWatcher.h"

namespace game {

class ObjectDrop : public LandingWatcher {
  PLAT_COMPONENT(ObjectDrop)

 protected:
  bool ends_carry() const override { return true; }
};

}  // namespace game
