/*
 * Writes an item's two prices and its picture into the price panel's widgets, passing over a
 * widget whose reference is empty.
 */
#include "store_core/prices/PriceChangeLayout.h"

#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

PLAT_REFLECT(PriceChangeLayout) {
  t.field("MarketPrice", &PriceChangeLayout::MarketPrice)
      .field("CurrentPrice", &PriceChangeLayout::CurrentPrice)
      .field("ItemImage", &PriceChangeLayout::ItemImage);
}

// tolerancePrice is not touched here, so it has to be set separately.
void PriceChangeLayout::UpdateData(float marketPrice, float currentPrice, const std::string& image) {
  // The whole text is replaced, so the prefix must be added again each time.
  if (plat::Text* t = MarketPrice.get()) t->text = kMarketPrefix + plat::format_g7(marketPrice);
  if (plat::Text* t = CurrentPrice.get()) t->text = kCurrentPrefix + plat::format_g7(currentPrice);
  if (plat::Image* i = ItemImage.get()) i->sprite = image;
}

}  // namespace game
