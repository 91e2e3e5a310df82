#pragma once
// The customers' goods chooser (ShopVariable.shopItemGiver).
// The scene data names it in that field (a plain component reference in the store core); its own feature
// fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class ShopItemGiver : public plat::Component {
  PLAT_COMPONENT(ShopItemGiver)
};

}  // namespace game
