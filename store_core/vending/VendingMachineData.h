#pragma once
// A placed vending machine (kind "VendingMachine04").
// Its identity (UniqueID; Instiated true when placed new, false when restored) is written onto the
// template before each copy; `myType` is its placement ghost template, whose object name is its kind.
// The store core reaches it as a PlacedFixture. Its behaviour comes with the vending-machine feature.
#include <string>
#include <string_view>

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

  bool Instiated = false;
  std::string UniqueID;
  plat::Ref<plat::GameObject> myType;  // scene: the placement ghost template

  // The Move and Destroy context buttons, bound by the aim.
  void MoveShelf();
  void DestroyShelf();
};

}  // namespace game
