#pragma once
// The first-person hands' walking blend: layer 1 of GlobalVariables.BoxHandAnimator fades towards 1
// while the player's capsule moves (a fall counts) and towards 0 while it stands still.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class AnimateMovement : public plat::Component {
  PLAT_COMPONENT(AnimateMovement)

  float lerpSpeed = 1.0f;  // scene

  void on_update() override;
};

}  // namespace game
