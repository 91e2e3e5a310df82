#pragma once
// A button: a click (press and release on it) fires on_click while it is interactable.
#include "platform/core/TypeInfo.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

class Button : public Selectable {
 public:
  PLAT_COMPONENT(Button)

  UiEvent<> on_click;

  void on_pointer_click(const PointerEvent&) override;
};

}  // namespace plat
