#pragma once
// The landing watcher for a put-down by a restocker: enabled by BoxDataHolder.NPC_Drop; it leaves
// the player's carry (GlobalVariables.holdingBox) alone.
// Disabled on the box template; fires once per drop (see LandingWatcher).
#include "platform/core/TypeInfo.h"
#include "store_core/boxes/LandingWatcher.h"

namespace game {

class ObjectDropNPC : public LandingWatcher {
  PLAT_COMPONENT(ObjectDropNPC)

 protected:
  bool ends_carry() const override { return false; }
};

}  // namespace game
