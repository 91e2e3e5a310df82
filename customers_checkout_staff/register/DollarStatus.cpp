/*
 * Registers a denomination's value, piece template and coin flag with the reflection system.
 */
#include "customers_checkout_staff/register/DollarStatus.h"

namespace game {

PLAT_REFLECT(DollarStatus) {
  t.field("DollarValue", &DollarStatus::DollarValue)
      .field("moneyType", &DollarStatus::moneyType)
      .field("Coin", &DollarStatus::Coin);
}

}  // namespace game
