/*
 * Registers the station's fields and button methods by name; each button method writes an info
 * line with the object's path and leaves the station as it is.
 */
#include "customers_checkout_staff/staff/SideCashier.h"

#include "platform/core/Log.h"

namespace game {

PLAT_REFLECT(SideCashier) {
  // These three fields are inherited, yet registered here under the derived type.
  t.field("Instiated", &SideCashier::Instiated)
      .field("UniqueID", &SideCashier::UniqueID)
      .field("myType", &SideCashier::myType);
  t.method("MoveShelf", &SideCashier::MoveShelf).method("DestroyShelf", &SideCashier::DestroyShelf);
}

void SideCashier::MoveShelf() {
  plat::Log::info("SideCashier.MoveShelf on '" + object().path() +
                  "': moving a side cashier is not built yet");
}

void SideCashier::DestroyShelf() {
  plat::Log::info("SideCashier.DestroyShelf on '" + object().path() +
                  "': removing a side cashier is not built yet");
}

}  // namespace game
