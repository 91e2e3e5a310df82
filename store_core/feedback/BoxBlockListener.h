#pragma once
// A marker component type that templates may carry; it has no fields and no behaviour.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class BoxBlockListener : public plat::Component {
  PLAT_COMPONENT(BoxBlockListener)
};

}  // namespace game
