#pragma once
// The look of the register view (ShopVariable.shopMouse).
// Declared here so that the scene hub and the shop state can refer to it; its own feature fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RotateMoveCamera : public plat::Component {
  PLAT_COMPONENT(RotateMoveCamera)
};

}  // namespace game
