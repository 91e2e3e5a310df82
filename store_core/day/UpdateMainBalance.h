#pragma once
// The computer screen's balance label: every frame "商店余额:" with eight blanks, a green "$" and the
// balance with two decimals (a negative balance keeps its minus sign).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Text;
}

namespace game {

class UpdateMainBalance : public plat::Component {
  PLAT_COMPONENT(UpdateMainBalance)

  plat::Ref<plat::Text> balanceText;  // run-time: the label on this object

  static std::string label_for(float balance);

  void on_start() override;
  void on_update() override;
};

}  // namespace game
