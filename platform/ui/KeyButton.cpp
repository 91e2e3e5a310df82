/*
 * Presses an input key while a pointer holds the button and releases it on up, cancel or disable.
 */
#include "platform/ui/KeyButton.h"

#include "platform/input/Input.h"

namespace plat {

PLAT_REFLECT(KeyButton) { t.field("interactable", &KeyButton::interactable).field("key", &KeyButton::key); }

void KeyButton::on_pointer_down(const PointerEvent&) {
  if (!interactable || key.empty() || !held_.empty()) return;
  // A copy, so release() names the pressed key even if key changes meanwhile; empty means nothing
  // is held.
  held_ = key;
  Input::current().press_key(held_);
}

void KeyButton::on_pointer_up(const PointerEvent&) { release(); }
void KeyButton::on_pointer_cancel() { release(); }

void KeyButton::on_disable() {
  Selectable::on_disable();
  release();
}

void KeyButton::release() {
  if (held_.empty()) return;
  Input::current().release_key(held_);
  held_.clear();
}

}  // namespace plat
