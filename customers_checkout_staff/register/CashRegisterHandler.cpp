#include "customers_checkout_staff/register/CashRegisterHandler.h"

namespace game {

PLAT_REFLECT(CashRegisterHandler) {}

}  // namespace game
