#pragma once
// A placed side cashier station with its employee (kind "SideCashier"); the store core reaches it as a
// PlacedFixture. Its behaviour comes with the side-cashier feature.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "store_core/build/PlacedFixtureOf.h"
#include "store_core/save/ObjectKinds.h"

namespace game {

class SideCashier : public PlacedFixtureOf<SideCashier> {
  PLAT_COMPONENT(SideCashier)

  static constexpr std::string_view kKind = ObjectKinds::kSideCashier;

  // The Move and Destroy context buttons, bound by the aim.
  void MoveShelf();
  void DestroyShelf();
};

}  // namespace game
