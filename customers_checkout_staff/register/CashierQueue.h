#pragma once
// The register queue (ShopVariable.cashierQueue).
// The scene data names it in that field (a plain component reference in the store core); its own feature
// fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class CashierQueue : public plat::Component {
  PLAT_COMPONENT(CashierQueue)

  bool customerInProgress = false;  // a customer is being served at the register
};

}  // namespace game
