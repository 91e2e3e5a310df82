/*
 * Converts a finger's position into a two-axis deflection and moves the knob to match. Down and
 * drag events go through follow(), which stores value_; up, cancel and disable go through reset().
 * feed_axes() adds the stored value on each call, so a finger held still keeps steering without
 * new events.
 */
#include "platform/ui/OnScreenStick.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

namespace plat {

PLAT_REFLECT(OnScreenStick) {
  t.field("interactable", &OnScreenStick::interactable)
      .field("horizontalAxis", &OnScreenStick::horizontal_axis)
      .field("verticalAxis", &OnScreenStick::vertical_axis)
      .field("radius", &OnScreenStick::radius)
      .field("deadZone", &OnScreenStick::dead_zone)
      .field("knob", &OnScreenStick::knob);
}

void OnScreenStick::on_pointer_down(const PointerEvent& e) { follow(e.canvas); }
void OnScreenStick::on_pointer_drag(const PointerEvent& e) { follow(e.canvas); }
void OnScreenStick::on_pointer_up(const PointerEvent&) { reset(); }
void OnScreenStick::on_pointer_cancel() { reset(); }

void OnScreenStick::follow(Vec2 p) {
  if (!interactable) return reset();
  const RectTransform* rt = get<RectTransform>();
  if (!rt) return;
  const Rect r = rt->canvas_rect();
  const float rad = radius > 0 ? radius : std::min(r.w, r.h) * 0.5f;
  if (!(rad > 0)) return reset();
  // With radius 50 and a finger 100 units right of centre, off is (2, 0) and is cut to (1, 0), so
  // the knob stops 50 units out.
  Vec2 off = (p - r.center()) / rad;
  const float len = glm::length(off);
  if (len > 1.0f) off /= len;
  if (knob) knob->anchored_position = off * rad;
  // The dead zone silences the axes but not the knob, and the rest is not rescaled: with 0.2, a
  // deflection of 0.3 reads 0.3. y is negated because canvas y points down.
  value_ = std::min(len, 1.0f) <= dead_zone ? Vec2(0, 0) : Vec2(off.x, -off.y);
}

void OnScreenStick::reset() {
  value_ = Vec2(0, 0);
  if (knob) knob->anchored_position = Vec2(0, 0);
}

void OnScreenStick::feed_axes() {
  Input& in = Input::current();
  in.add_axis(horizontal_axis, value_.x);
  in.add_axis(vertical_axis, value_.y);
}

void OnScreenStick::on_enable() { Ui::add_axis_feeder(*this); }

void OnScreenStick::on_disable() {
  Selectable::on_disable();
  reset();
  Ui::remove_axis_feeder(*this);
}

}  // namespace plat
