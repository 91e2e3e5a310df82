#pragma once
// The register queue (ShopVariable.cashierQueue).
// Declared here so that the scene hub and the shop state can refer to it; its own feature fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class CashierQueue : public plat::Component {
  PLAT_COMPONENT(CashierQueue)
};

}  // namespace game
