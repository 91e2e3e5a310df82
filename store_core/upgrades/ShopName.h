#pragma once
// The naming panel of the first run. When it starts with `tutorial` off it pays the starting money
// (700) and makes its tutorial button non-interactable; the panel is inactive in the scene and shown only
// by the restore on a first run, so the money is paid once. Confirming stores the typed name under
// "ShopName" and shows it on the shop's label; any text is a name, kept as a value only.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Button;
class InputField;
}  // namespace plat

namespace game {

class ShopName : public plat::Component {
  PLAT_COMPONENT(ShopName)

  static constexpr float kStartingMoney = 700.0f;

  plat::Ref<plat::InputField> ShopNameField;  // scene
  plat::Ref<plat::Button> ReTutorial;         // scene
  bool tutorial = false;                      // scene: off pays the starting money

  void SetShopName();

  void on_start() override;
};

}  // namespace game
