#pragma once
// Keeps its object turned towards the first-person camera about the vertical axis only (labels above
// boxes, signs). Does nothing while the scene has no hub or no camera.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class LookAtPlayer : public plat::Component {
  PLAT_COMPONENT(LookAtPlayer)

  void on_update() override;
};

}  // namespace game
