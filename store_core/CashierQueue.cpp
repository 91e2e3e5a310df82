#include "store_core/CashierQueue.h"

namespace game {

PLAT_REFLECT(CashierQueue) {}

}  // namespace game
