#pragma once
// A marker component type that templates may carry; it has no fields and no behaviour.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class MoveTo : public plat::Component {
  PLAT_COMPONENT(MoveTo)
};

}  // namespace game
