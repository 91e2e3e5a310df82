#include "store_core/ordering/UpdateTotalBalance.h"

namespace game {

PLAT_REFLECT(UpdateTotalBalance) {}

}  // namespace game
