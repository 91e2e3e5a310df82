/*
 * Gives UpdateTotalBalance its reflection entry, with no fields or methods listed.
 */
#include "store_core/UpdateTotalBalance.h"

namespace game {

PLAT_REFLECT(UpdateTotalBalance) {}

}  // namespace game
