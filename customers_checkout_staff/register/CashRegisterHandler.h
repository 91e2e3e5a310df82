#pragma once
// The player's cash register: drawer, change and money pieces (GlobalVariables.cashRegisterHandler).
// Declared here so that the scene hub and the shop state can refer to it; its own feature fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class CashRegisterHandler : public plat::Component {
  PLAT_COMPONENT(CashRegisterHandler)
};

}  // namespace game
