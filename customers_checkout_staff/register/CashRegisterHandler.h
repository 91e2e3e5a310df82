#pragma once
// The player's cash register: drawer, change and money pieces (GlobalVariables.cashRegisterHandler).
// The scene data names it in that field (a plain component reference in the store core); its own feature
// fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class CashRegisterHandler : public plat::Component {
  PLAT_COMPONENT(CashRegisterHandler)
};

}  // namespace game
