#pragma once
// The customers' goods chooser (ShopVariable.shopItemGiver).
// Declared here so that the scene hub and the shop state can refer to it; its own feature fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class ShopItemGiver : public plat::Component {
  PLAT_COMPONENT(ShopItemGiver)
};

}  // namespace game
