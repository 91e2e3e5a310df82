#include "store_core/ShopItemGiver.h"

namespace game {

PLAT_REFLECT(ShopItemGiver) {}

}  // namespace game
