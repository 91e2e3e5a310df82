#include "customers_checkout_staff/customers/ShopItemGiver.h"

namespace game {

PLAT_REFLECT(ShopItemGiver) {}

}  // namespace game
