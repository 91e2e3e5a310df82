#pragma once
// A claim flag on a register wait spot, a counter slot or a side-cashier item slot. Whoever claims it
// tests and sets the flag in one step.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class Occupy : public plat::Component {
  PLAT_COMPONENT(Occupy)

  bool Occupied = false;
};

}  // namespace game
