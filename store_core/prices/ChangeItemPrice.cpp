#include "store_core/prices/ChangeItemPrice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

PLAT_REFLECT(ChangeItemPrice) { t.method("CallChange", &ChangeItemPrice::CallChange); }

void ChangeItemPrice::CallChange() {
  plat::Log::info("ChangeItemPrice.CallChange on '" + object().path() +
                  "': the price panel is not built yet");
}

}  // namespace game
