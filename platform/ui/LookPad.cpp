/*
 * Collects finger movement between frames and hands it to the input axes. Pointer events add to
 * moved_; feed_axes() sends the sum and clears it, so several drags between two feeds add up and a
 * resting finger gives 0.
 */
#include "platform/ui/LookPad.h"

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace plat {

PLAT_REFLECT(LookPad) {
  t.field("interactable", &LookPad::interactable)
      .field("horizontalAxis", &LookPad::horizontal_axis)
      .field("verticalAxis", &LookPad::vertical_axis)
      .field("sensitivity", &LookPad::sensitivity);
}

void LookPad::on_pointer_down(const PointerEvent& e) {
  held_ = interactable;
  last_ = e.canvas;
}

void LookPad::on_pointer_drag(const PointerEvent& e) {
  if (held_) moved_ += e.canvas - last_;
  last_ = e.canvas;
}

void LookPad::on_pointer_up(const PointerEvent& e) {
  // Counts the last stretch of movement, which stays in moved_ for the next feed; a cancel drops
  // it instead.
  on_pointer_drag(e);
  held_ = false;
}

void LookPad::on_pointer_cancel() {
  held_ = false;
  moved_ = Vec2(0, 0);
}

void LookPad::feed_axes() {
  Input& in = Input::current();
  in.add_axis(horizontal_axis, moved_.x * sensitivity);
  in.add_axis(vertical_axis, -moved_.y * sensitivity);
  moved_ = Vec2(0, 0);
}

void LookPad::on_enable() { Ui::add_axis_feeder(*this); }

void LookPad::on_disable() {
  Selectable::on_disable();
  on_pointer_cancel();
  Ui::remove_axis_feeder(*this);
}

}  // namespace plat
