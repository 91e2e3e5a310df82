/*
 * Exposes an element's placement settings and answers where it ends up, leaving the arithmetic to
 * RectLayout. Scale is read from and written to the object's Transform, so there is no second copy
 * to keep in step.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

namespace plat {

PLAT_REFLECT(RectTransform) {
  t.field("anchorMin", &RectTransform::anchor_min)
      .field("anchorMax", &RectTransform::anchor_max)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchored_position)
      .field("sizeDelta", &RectTransform::size_delta);
}

Vec2 RectTransform::scale() const {
  const Vec3& s = transform().local_scale();
  return Vec2(s.x, s.y);
}

void RectTransform::set_scale(Vec2 s) {
  // Keeps the transform's z, which a Vec2 cannot carry.
  transform().set_local_scale(Vec3(s.x, s.y, transform().local_scale().z));
}

void RectTransform::stretch() {
  anchor_min = Vec2(0, 0);
  anchor_max = Vec2(1, 1);
  anchored_position = Vec2(0, 0);
  size_delta = Vec2(0, 0);
}

Canvas* RectTransform::canvas() const { return RectLayout::root_canvas(object()); }

Rect RectTransform::canvas_rect() const {
  UiFrame f;
  if (!RectLayout::frame_of(object(), f)) return Rect{};
  return f.canvas_rect();
}

Rect RectTransform::screen_rect() const {
  Canvas* c = canvas();
  // canvas_rect() gives an area for hidden elements too, so visibility is checked here, on both
  // the root canvas and the object.
  if (!c || c->render_mode != RenderMode::Screen || !c->active_and_enabled() ||
      !object().active_in_hierarchy())
    return Rect{};
  return canvas_rect().scaled(c->scale_factor());
}

}  // namespace plat
