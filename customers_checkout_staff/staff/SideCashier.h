#pragma once
// A placed side cashier station with its employee (kind "SideCashier").
// Its identity (UniqueID; Instiated true when placed new, false when restored) is written onto the
// template before each copy; `myType` is its placement ghost template, whose object name is its kind.
// The store core reaches it as a PlacedFixture. Its behaviour comes with the side-cashier feature.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "store_core/build/PlacedFixtureOf.h"
#include "store_core/save/ObjectKinds.h"

namespace game {

class SideCashier : public PlacedFixtureOf<SideCashier> {
  PLAT_COMPONENT(SideCashier)

  static constexpr std::string_view kKind = ObjectKinds::kSideCashier;

  bool Instiated = false;
  std::string UniqueID;
  plat::Ref<plat::GameObject> myType;  // scene: the placement ghost template

  // The Move and Destroy context buttons, bound by the aim.
  void MoveShelf();
  void DestroyShelf();
};

}  // namespace game
