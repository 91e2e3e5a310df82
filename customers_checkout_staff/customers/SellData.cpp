/*
 * Registers SellData with reflection as single() and lists no fields.
 */
#include "customers_checkout_staff/customers/SellData.h"

namespace game {

PLAT_REFLECT(SellData) { t.single(); }

}  // namespace game
