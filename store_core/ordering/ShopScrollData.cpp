/*
 * Switches off the tabs other than currentShopID, which ActiveShop has to set before it calls
 * Check.
 */
#include "store_core/ordering/ShopScrollData.h"

#include "store_core/ordering/ShopID.h"

namespace game {

PLAT_REFLECT(ShopScrollData) { t.field("ShopID", &ShopScrollData::ShopID); }

void ShopScrollData::Check() {
  const game::ShopID* chosen = currentShopID->get();
  for (const auto& ref : ShopID) {
    game::ShopID* tab = ref.get();
    if (!tab || tab == chosen) continue;
    tab->show(false);
  }
}

}  // namespace game
