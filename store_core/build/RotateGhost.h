#pragma once
// The build HUD's two turn buttons: turn the live placement ghost by 90 degrees about the vertical axis,
// one turn at a time (GlobalVariables.rotateHappen is set while a turn runs).
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RotateGhost : public plat::Component {
  PLAT_COMPONENT(RotateGhost)

  float rotateDuration = 0.5f;  // scene: seconds per turn

  void Rotate90();
  void RotateMinus90();

 private:
  void turn(float degrees);
};

}  // namespace game
