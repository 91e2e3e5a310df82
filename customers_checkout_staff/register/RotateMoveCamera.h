#pragma once
// The look of the register view (ShopVariable.shopMouse): the look pad's axes turn `Camera` (yaw
// unbounded, pitch between minY and maxY). The view turns only in frames whose axis values differ from
// those of the last frame it turned in.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RotateMoveCamera : public plat::Component {
  PLAT_COMPONENT(RotateMoveCamera)

  plat::Ref<plat::GameObject> Camera;  // scene: the object turned
  float minY = -45.0f;
  float maxY = 45.0f;
  float sensX = 100.0f;  // degrees per unit of axis per second
  float sensY = 100.0f;
  float rotationY = 0.0f;  // pitch
  float rotationX = 0.0f;  // yaw
  float MouseX = 0.0f;     // the axes of the last turning frame
  float MouseY = 0.0f;

  void on_update() override;
};

}  // namespace game
