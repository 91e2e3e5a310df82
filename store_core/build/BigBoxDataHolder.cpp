#include "store_core/build/BigBoxDataHolder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

PLAT_REFLECT(BigBoxDataHolder) {
  t.field("UniqueID", &BigBoxDataHolder::UniqueID)
      .field("instiatedItem", &BigBoxDataHolder::instiatedItem)
      .field("myType", &BigBoxDataHolder::myType);
  t.method("Unpack", &BigBoxDataHolder::Unpack);
}

void BigBoxDataHolder::Unpack() {
  plat::Log::info("BigBoxDataHolder.Unpack on '" + object().path() + "': unpacking a crate is not built yet");
}

}  // namespace game
