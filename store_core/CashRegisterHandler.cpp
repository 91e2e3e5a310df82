/*
 * Gives CashRegisterHandler its reflection entry, with no fields or methods listed.
 */
#include "store_core/CashRegisterHandler.h"

namespace game {

PLAT_REFLECT(CashRegisterHandler) {}

}  // namespace game
