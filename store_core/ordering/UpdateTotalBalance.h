#pragma once
// The order basket's total and its order buttons (GlobalVariables.totalBalance).
// Declared here so that the scene hub and the shop state can refer to it; its own feature fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class UpdateTotalBalance : public plat::Component {
  PLAT_COMPONENT(UpdateTotalBalance)
};

}  // namespace game
