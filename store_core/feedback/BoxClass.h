#pragma once
// A marker component type that templates may carry; it has no fields and no behaviour.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class BoxClass : public plat::Component {
  PLAT_COMPONENT(BoxClass)
};

}  // namespace game
