/*
 * Registers the restocker's inherited fields and its three methods by name; each method writes an
 * info line with the object's path and changes no state.
 */
#include "customers_checkout_staff/staff/StockerAI.h"

#include "platform/core/Log.h"

namespace game {

PLAT_REFLECT(StockerAI) {
  t.field("Instiated", &StockerAI::Instiated)
      .field("UniqueID", &StockerAI::UniqueID)
      .field("myType", &StockerAI::myType);
  t.method("MoveShelf", &StockerAI::MoveShelf)
      .method("DestroyShelf", &StockerAI::DestroyShelf)
      .method("CheckOurBox", &StockerAI::CheckOurBox);
}

void StockerAI::MoveShelf() {
  plat::Log::info("StockerAI.MoveShelf on '" + object().path() + "': moving a restocker is not built yet");
}

void StockerAI::DestroyShelf() {
  plat::Log::info("StockerAI.DestroyShelf on '" + object().path() +
                  "': removing a restocker is not built yet");
}

// Overrides RestockerFill, so a caller that holds only that interface lands here too.
void StockerAI::CheckOurBox() {
  plat::Log::info("StockerAI.CheckOurBox on '" + object().path() +
                  "': the restocker's work cycle is not built yet");
}

}  // namespace game
