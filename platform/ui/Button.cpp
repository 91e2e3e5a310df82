#include "platform/ui/Button.h"

namespace plat {

PLAT_REFLECT(Button) { t.field("interactable", &Button::interactable).field("onClick", &Button::on_click); }

void Button::on_pointer_click(const PointerEvent&) {
  if (interactable) on_click.invoke();
}

}  // namespace plat
