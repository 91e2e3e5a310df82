#pragma once
// The price panel (GlobalVariables.priceChangeUI): the item's picture, its market (default) price and
// the current selling price, and the tolerance price that caps what may be typed.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace game {

class PriceChangeLayout : public plat::Component {
  PLAT_COMPONENT(PriceChangeLayout)

  static constexpr const char* kMarketPrefix = "市场价格:    <color=#14EE00>$</color>";
  static constexpr const char* kCurrentPrefix = "当前价格:  <color=#14EE00>$</color>";

  plat::Ref<plat::Text> MarketPrice;   // scene
  plat::Ref<plat::Text> CurrentPrice;  // scene
  plat::Ref<plat::Image> ItemImage;    // scene
  float tolerancePrice = 0.0f;         // run-time: written when the panel opens

  void UpdateData(float marketPrice, float currentPrice, const std::string& image);
};

}  // namespace game
