#include "customers_checkout_staff/register/RotateMoveCamera.h"

namespace game {

PLAT_REFLECT(RotateMoveCamera) {}

}  // namespace game
