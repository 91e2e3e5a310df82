#pragma once
// A price tag's price panel opener (GlobalVariables.globalPriceChange while its panel is open).
// Declared here so that the scene hub and the shop state can refer to it; its own feature fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class ChangeItemPrice : public plat::Component {
  PLAT_COMPONENT(ChangeItemPrice)

  // Opens the price panel for this tag (the ChangePrice context button, bound by the aim).
  void CallChange();
};

}  // namespace game
