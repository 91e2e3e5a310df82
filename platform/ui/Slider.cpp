/*
 * Maps a pointer's horizontal position to a value and shows it through the anchors of the fill and
 * handle. Drags and code share set_value(), which clamps, stores, refreshes the view and then
 * notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace plat {

PLAT_REFLECT(Slider) {
  t.field("interactable", &Slider::interactable)
      .field("minValue", &Slider::min_value)
      .field("maxValue", &Slider::max_value)
      .field("wholeNumbers", &Slider::whole_numbers)
      .field("value", &Slider::value_)
      .field("fillRect", &Slider::fill_rect)
      .field("handleRect", &Slider::handle_rect)
      .field("onValueChanged", &Slider::on_value_changed);
}

float Slider::clamp(float v) const {
  // The bounds may be given in reverse, while std::clamp needs lo <= hi; NaN falls to the lower
  // bound.
  const float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return whole_numbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
  v = clamp(v);
  // Also stops a listener that sets the same value again from looping.
  if (v == value_) return;
  value_ = v;
  refresh_view();
  on_value_changed.invoke(value_);
}

void Slider::set_value_without_notify(float v) {
  value_ = clamp(v);
  refresh_view();
}

float Slider::normalized_value() const {
  const float span = max_value - min_value;
  return span != 0 ? std::clamp((value_ - min_value) / span, 0.0f, 1.0f) : 0.0f;
}

void Slider::on_pointer_down(const PointerEvent& e) { follow_pointer(e); }
void Slider::on_pointer_drag(const PointerEvent& e) { follow_pointer(e); }

void Slider::follow_pointer(const PointerEvent& e) {
  if (!interactable) return;
  const RectTransform* rt = get<RectTransform>();
  if (!rt) return;
  const Rect r = rt->canvas_rect();
  if (!(r.w > 0)) return;
  // On a rectangle at x 100 with width 200, pointer x 150 gives t = 0.25; a range of 0 to 10 then
  // gives 2.5, or 3 with whole numbers.
  const float t = std::clamp((e.canvas.x - r.x) / r.w, 0.0f, 1.0f);
  set_value(min_value + (max_value - min_value) * t);
}

// The value field is bound directly to value_, past set_value(), so the view is brought in line
// here.
void Slider::on_enable() { refresh_view(); }

void Slider::refresh_view() {
  const float t = normalized_value();
  if (RectTransform* f = fill_rect.get()) {
    f->anchor_min.x = 0;
    f->anchor_max.x = t;
  }
  if (RectTransform* h = handle_rect.get()) {
    h->anchor_min.x = t;
    h->anchor_max.x = t;
  }
}

}  // namespace plat
