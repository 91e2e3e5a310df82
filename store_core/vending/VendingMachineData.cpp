#include "store_core/vending/VendingMachineData.h"

#include "platform/core/Log.h"

namespace game {

PLAT_REFLECT(VendingMachineData) {
  t.field("Instiated", &VendingMachineData::Instiated)
      .field("UniqueID", &VendingMachineData::UniqueID)
      .field("myType", &VendingMachineData::myType);
  t.method("MoveShelf", &VendingMachineData::MoveShelf)
      .method("DestroyShelf", &VendingMachineData::DestroyShelf);
}

void VendingMachineData::MoveShelf() {
  plat::Log::info("VendingMachineData.MoveShelf on '" + object().path() +
                  "': moving a vending machine is not built yet");
}

void VendingMachineData::DestroyShelf() {
  plat::Log::info("VendingMachineData.DestroyShelf on '" + object().path() +
                  "': removing a vending machine is not built yet");
}

}  // namespace game
