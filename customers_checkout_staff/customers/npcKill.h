#pragma once
// The exit zone (a trigger): removes whatever enters it tagged "deathNPC" (customers on their way out).
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class npcKill : public plat::Component {
  PLAT_COMPONENT(npcKill)
  void on_trigger_enter(plat::Collider& other) override;
};

}  // namespace game
