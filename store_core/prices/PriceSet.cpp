#include "store_core/prices/PriceSet.h"

#include "platform/core/Log.h"
#include "platform/text/Text.h"
#include "platform/ui/Text.h"

namespace game {

PLAT_REFLECT(PriceSet) {
  t.field("priceTag", &PriceSet::priceTag).required().field("mySlot", &PriceSet::mySlot);
  t.method("UpdatePrice", &PriceSet::UpdatePrice);
}

void PriceSet::on_start() { label(); }

plat::Text* PriceSet::label() {
  // A unit restored in the frame its tags start may price them first: find the label then.
  if (!priceText) {
    plat::GameObject* first = priceTag ? priceTag->child(0) : nullptr;
    if (first) priceText = first->get<plat::Text>();
  }
  return priceText.get();
}

void PriceSet::UpdatePrice(float price) {
  plat::Text* text = label();
  if (!text) {
    plat::Log::error("PriceSet on '" + object().path() + "': the first child of priceTag has no text label");
    return;
  }
  text->text = plat::format_f2(price) + "$";
}

}  // namespace game
