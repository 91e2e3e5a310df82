#pragma once
// The build preview of a fixture or employee (GlobalVariables.globalGhost while one is live).
// Declared here so that the scene hub and the shop state can refer to it; its own feature fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RaycastGhost : public plat::Component {
  PLAT_COMPONENT(RaycastGhost)
};

}  // namespace game
