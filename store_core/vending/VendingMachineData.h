#pragma once
// A placed vending machine (kind "VendingMachine04"); the store core reaches it as a PlacedFixture.
// When it starts it joins ShopVariable.CurrentVendingMachines. Customers use it (`currentlyOccupied`,
// set and cleared by the customer); while one does, it can be neither moved nor destroyed. The rest of
// its behaviour comes with the vending-machine feature.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "store_core/build/PlacedFixtureOf.h"
#include "store_core/save/ObjectKinds.h"

namespace game {

class VendingMachineData : public PlacedFixtureOf<VendingMachineData> {
  PLAT_COMPONENT(VendingMachineData)

  static constexpr std::string_view kKind = ObjectKinds::kVendingMachine;
  static constexpr const char* kInUse = "THIS MACHINE IS IN USE CURRENTLY!";

  float HourRate = 0.0f;                      // scene: the refill fee
  float ProfitRate = 0.0f;                    // scene: what one customer's use pays
  plat::Ref<plat::GameObject> VendingArrive;  // scene: where the customer stands to use it
  bool currentlyOccupied = false;
  std::vector<plat::Ref<plat::GameObject>> sideArrive;  // scene: waiting spots beside it (three)

  // A customer uses the machine: it may be neither moved nor destroyed.
  bool in_use() const { return currentlyOccupied; }

  // The Move and Destroy context buttons, bound by the aim.
  void MoveShelf();
  void DestroyShelf();

  void on_start() override;
};

}  // namespace game
