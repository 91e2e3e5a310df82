#pragma once
// The look of the register view (ShopVariable.shopMouse).
// The scene data names it in that field (a plain component reference in the store core); its own feature
// fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RotateMoveCamera : public plat::Component {
  PLAT_COMPONENT(RotateMoveCamera)
};

}  // namespace game
