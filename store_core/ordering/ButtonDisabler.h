#pragma once
// The basket toggle: opens and closes the basket panel; while the basket holds a line, the empty and
// order buttons are shown (only closing the panel hides them).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Button;
}

namespace game {

class ButtonDisabler : public plat::Component {
  PLAT_COMPONENT(ButtonDisabler)

  plat::Ref<plat::Button> myButton;              // run-time: this object's button
  bool switching = false;                        // the panel is open
  plat::Ref<plat::GameObject> basketScrollView;  // scene: the basket panel
  plat::Ref<plat::GameObject> emptyBasket;       // scene
  plat::Ref<plat::GameObject> orderItem;         // scene

  void Enabler();

  void on_start() override;
  void on_update() override;
};

}  // namespace game
