#pragma once
// A placed restocker employee (kind "Restocker"). The store core reaches it as a PlacedFixture and, when a
// bar's fill ends, as its RestockerFill. Its behaviour comes with the restocker feature.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "store_core/build/PlacedFixtureOf.h"
#include "store_core/save/ObjectKinds.h"
#include "store_core/shelves/RestockerFill.h"

namespace game {

class StockerAI : public PlacedFixtureOf<StockerAI>, public RestockerFill {
  PLAT_COMPONENT(StockerAI)

  static constexpr std::string_view kKind = ObjectKinds::kRestocker;

  // The Move and Destroy context buttons, bound by the aim.
  void MoveShelf();
  void DestroyShelf();

  // Called by a bar's restocker fill when it has moved what it could from the carried box.
  void CheckOurBox() override;
};

}  // namespace game
