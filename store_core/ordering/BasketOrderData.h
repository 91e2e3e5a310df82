#pragma once
// One line of the order basket: an item, the quantity it shows and what it costs. A goods line
// delivers `Quanity` boxes of eight, a furniture line ("Furnitures") one crate.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Text;
}

namespace game {

class BasketOrderData : public plat::Component {
  PLAT_COMPONENT(BasketOrderData)

  std::string ItemID;
  plat::Ref<plat::Text> ItemName;             // scene: identifier " x" quantity
  plat::Ref<plat::Text> ItemCalculatedPrice;  // scene: "$" price
  float Price = 0.0f;
  float Quanity = 0.0f;
  std::string MyItemType;

  bool furniture() const;
  // How many boxes a goods line delivers: its quantity, at least one.
  int boxes() const;

  void SetOrderData();
  void RemoveOrder();
};

}  // namespace game
