/*
 * Registers the row's two text labels with the reflection system by name.
 */
#include "customers_checkout_staff/register/BasketSellData.h"

#include "platform/ui/Text.h"

namespace game {

PLAT_REFLECT(BasketSellData) {
  t.field("ItemUI", &BasketSellData::ItemUI).field("PriceUI", &BasketSellData::PriceUI);
}

}  // namespace game
