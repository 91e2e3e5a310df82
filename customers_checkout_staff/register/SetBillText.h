#pragma once
// The bill overlay's label: when shown it names the bill the customer handed over.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Text;
}

namespace game {

class SetBillText : public plat::Component {
  PLAT_COMPONENT(SetBillText)

  plat::Ref<plat::Text> myText;  // scene

  // "顾客给你 $" + the bill (F2) + a line break + " 你需要找余."
  static std::string bill_text(float bill);

  void on_enable() override;
};

}  // namespace game
