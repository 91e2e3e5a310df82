#pragma once
// The price panel's accept button: reads the typed price, refuses text that is not a price (a log line
// only) and prices too high (a toast), and otherwise writes it into every slot of the open tag and
// closes the panel. The field's text is never cleared, so the last price stays typed.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Button;
class InputField;
}  // namespace plat

namespace game {

class PriceChangeLayout;

class AcceptPrice : public plat::Component {
  PLAT_COMPONENT(AcceptPrice)

  static constexpr const char* kInvalid = "Invalid input. Please enter a valid number.";
  static constexpr const char* kTooHigh = "这个价格太高了，没必要定!";
  static constexpr const char* kChanged = "销售价格已更改!";

  plat::Ref<plat::InputField> m_InputField;  // scene
  plat::Ref<plat::Button> setPrice;          // run-time: the own button
  plat::Ref<PriceChangeLayout> priceMain;    // scene: the panel

  void FinishSet();

  void on_start() override;
  void on_update() override;
};

}  // namespace game
