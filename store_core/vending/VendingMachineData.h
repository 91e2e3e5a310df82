#pragma once
// A placed vending machine (kind "VendingMachine04"); the store core reaches it as a PlacedFixture.
// Its behaviour comes with the vending-machine feature.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "store_core/build/PlacedFixtureOf.h"
#include "store_core/save/ObjectKinds.h"

namespace game {

class VendingMachineData : public PlacedFixtureOf<VendingMachineData> {
  PLAT_COMPONENT(VendingMachineData)

  static constexpr std::string_view kKind = ObjectKinds::kVendingMachine;

  // The Move and Destroy context buttons, bound by the aim.
  void MoveShelf();
  void DestroyShelf();
};

}  // namespace game
