/*
 * Moves a content rectangle by pointer deltas and pulls it back within limits. Each drag passes
 * the movement since the previous event to scroll_by(), which shifts the enabled axes and then
 * calls keep_inside().
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace plat {

PLAT_REFLECT(ScrollRect) {
  t.field("interactable", &ScrollRect::interactable)
      .field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical);
}

void ScrollRect::on_pointer_down(const PointerEvent& e) { last_ = e.canvas; }

void ScrollRect::on_pointer_drag(const PointerEvent& e) {
  const Vec2 d = e.canvas - last_;
  // Updated even when not interactable, so switching it back on mid-drag causes no jump.
  last_ = e.canvas;
  if (interactable) scroll_by(d);
}

void ScrollRect::scroll_by(Vec2 delta) {
  RectTransform* c = content.get();
  if (!c) return;
  if (horizontal) c->anchored_position.x += delta.x;
  if (vertical) c->anchored_position.y += delta.y;
  // Must follow the move, because the limits are measured from the content's new rectangle.
  keep_inside();
}

void ScrollRect::scroll_to_start() {
  RectTransform* c = content.get();
  if (!c) return;
  const RectTransform* v = viewport ? viewport.get() : get<RectTransform>();
  if (!v) return;
  const Rect cr = c->canvas_rect(), vr = v->canvas_rect();
  if (horizontal) c->anchored_position.x += vr.x - cr.x;
  if (vertical) c->anchored_position.y += vr.y - cr.y;
}

void ScrollRect::keep_inside() {
  RectTransform* c = content.get();
  const RectTransform* v = viewport ? viewport.get() : get<RectTransform>();
  if (!c || !v) return;
  const Rect cr = c->canvas_rect(), vr = v->canvas_rect();
  // Content smaller than the viewport stays at its start; larger content may not leave a gap.
  auto shift = [](float c0, float clen, float v0, float vlen) {
    // With a viewport from 0 to 100 and content 300 long, a start at 20 shifts by -20; a start at
    // -250 ends at 50 and shifts by +50.
    if (clen <= vlen) return v0 - c0;
    if (c0 > v0) return v0 - c0;
    if (c0 + clen < v0 + vlen) return (v0 + vlen) - (c0 + clen);
    return 0.0f;
  };
  if (horizontal) c->anchored_position.x += shift(cr.x, cr.w, vr.x, vr.w);
  if (vertical) c->anchored_position.y += shift(cr.y, cr.h, vr.y, vr.h);
}

}  // namespace plat
