#pragma once
// Drives the NavAgent on the same object: every frame the agent walks to `target`'s current position.
// With no target (cleared, or destroyed) the agent drops its path and stands still. While this
// component is switched off the agent keeps whatever destination it was last given.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class NavDestination : public Component {
 public:
  PLAT_COMPONENT(NavDestination)
  Ref<GameObject> target;
};

}  // namespace plat
