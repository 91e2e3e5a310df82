#pragma once
// One receipt row on the register screen (the ShopVariable.ShopUIContentPrefab template): the item and
// its price ("$2.50").
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Text;
}

namespace game {

class BasketSellData : public plat::Component {
  PLAT_COMPONENT(BasketSellData)

  plat::Ref<plat::Text> ItemUI;   // scene: the item identifier
  plat::Ref<plat::Text> PriceUI;  // scene: the price
};

}  // namespace game
