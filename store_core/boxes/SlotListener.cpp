#include "store_core/boxes/SlotListener.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/save/SaveKeys.h"

namespace game {

PLAT_REFLECT(SlotListener) { t.method("SaveMyValue", &SlotListener::SaveMyValue); }

void SlotListener::on_start() { box(); }

BoxDataHolder* SlotListener::box() {
  if (!boxDataHolder) {
    plat::GameObject* parent = object().parent();
    if (parent) boxDataHolder = parent->get<BoxDataHolder>();
  }
  return boxDataHolder.get();
}

void SlotListener::SaveMyValue() {
  BoxDataHolder* b = box();
  if (!b || b->UniqueID.empty()) {
    // Without the box's identity the key would be the bare slot name, which belongs to no box.
    plat::Log::error("SlotListener on '" + object().path() + "': no box identity, no key deleted");
    return;
  }
  plat::SaveStore::current().remove(b->UniqueID + object().name(), SaveKeys::kSlotDataFile);
}

}  // namespace game
