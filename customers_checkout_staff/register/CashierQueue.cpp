#include "customers_checkout_staff/register/CashierQueue.h"

namespace game {

PLAT_REFLECT(CashierQueue) {}

}  // namespace game
