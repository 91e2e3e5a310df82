#include "store_core/vending/VendingMachineData.h"

#include "platform/core/Log.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"

namespace game {

PLAT_REFLECT(VendingMachineData) {
  t.field("Instiated", &VendingMachineData::Instiated)
      .field("HourRate", &VendingMachineData::HourRate)
      .field("ProfitRate", &VendingMachineData::ProfitRate)
      .field("UniqueID", &VendingMachineData::UniqueID)
      .field("VendingArrive", &VendingMachineData::VendingArrive)
      .field("myType", &VendingMachineData::myType)
      .field("sideArrive", &VendingMachineData::sideArrive);
  t.method("MoveShelf", &VendingMachineData::MoveShelf)
      .method("DestroyShelf", &VendingMachineData::DestroyShelf);
}

void VendingMachineData::on_start() {
  if (ShopVariable* shop = ShopVariable::shop()) shop->CurrentVendingMachines.emplace_back(this);
}

void VendingMachineData::MoveShelf() {
  if (in_use()) {
    Feedback::toast(kInUse);
    return;
  }
  plat::Log::info("VendingMachineData.MoveShelf on '" + object().path() +
                  "': moving a vending machine is not built yet");
}

void VendingMachineData::DestroyShelf() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub || hub->shelfDestroy) return;
  if (in_use()) {
    // A customer stands at it and will read it when done: removing it now would pull it from under them.
    Feedback::toast(kInUse);
    return;
  }
  plat::Log::info("VendingMachineData.DestroyShelf on '" + object().path() +
                  "': removing a vending machine is not built yet");
}

}  // namespace game
