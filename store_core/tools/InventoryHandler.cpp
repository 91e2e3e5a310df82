#include "store_core/tools/InventoryHandler.h"

namespace game {

PLAT_REFLECT(InventoryHandler) { t.field("inventoryClasses", &InventoryHandler::inventoryClasses); }

}  // namespace game
