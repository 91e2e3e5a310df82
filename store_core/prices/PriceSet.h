#pragma once
// A price tag on a shelf bar: shows the selling price of the slots it covers as "3.50$". Its text label
// sits on the first child of `priceTag`; the price panel walks `mySlot` when a new price is set.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Text;
}

namespace game {

class PriceSet : public plat::Component {
  PLAT_COMPONENT(PriceSet)

  plat::Ref<plat::GameObject> priceTag;             // scene: the tag; its first child carries the text
  std::vector<plat::Ref<plat::GameObject>> mySlot;  // scene: the slot objects this tag prices
  plat::Ref<plat::Text> priceText;                  // run-time: taken when the tag starts

  // The label shows the price with two decimals followed by "$" (2 -> "2.00$").
  void UpdatePrice(float price);

  void on_start() override;

 private:
  plat::Text* label();
};

}  // namespace game
