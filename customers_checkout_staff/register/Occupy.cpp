#include "customers_checkout_staff/register/Occupy.h"

namespace game {

PLAT_REFLECT(Occupy) { t.field("Occupied", &Occupy::Occupied); }

}  // namespace game
