/*
 * Computes element rectangles by walking from the root canvas down to the element. frame_of()
 * gathers the ancestors and applies child_frame() to each in turn; child_frame() takes a rectangle
 * from a layout group's slot or from place(), then composes the scale and the clip. Sizes asked by
 * groups come from layout_size(), which can recurse through LayoutGroup::content_size().
 */
#include "platform/ui/RectLayout.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace {
const LayoutGroup* fitting_group(const GameObject& o) {
  const LayoutGroup* g = o.get<LayoutGroup>();
  return g && g->enabled() && g->fit_content ? g : nullptr;
}
}  // namespace

Canvas* RectLayout::root_canvas(const GameObject& o) {
  Canvas* top = nullptr;
  // Keeps climbing after a match, so a nested canvas gives way to the outermost one.
  for (const GameObject* p = &o; p; p = p->parent())
    if (Canvas* c = p->get<Canvas>()) top = c;
  return top;
}

bool RectLayout::frame_of(const GameObject& o, UiFrame& out) {
  Canvas* canvas = root_canvas(o);
  if (!canvas) return false;
  std::vector<const GameObject*> chain;
  // The canvas object is left out because root_frame() covers it; for the canvas itself the chain
  // is empty.
  for (const GameObject* p = &o; p != &canvas->object(); p = p->parent()) chain.push_back(p);
  UiFrame f = root_frame(*canvas);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = child_frame(f, **it);
  out = f;
  return true;
}

UiFrame RectLayout::root_frame(const Canvas& c) {
  UiFrame f;
  f.rect = c.rect();
  return f;
}

Rect RectLayout::place(const RectTransform& rt, const Rect& parent, const Vec2* size) {
  const float ax0 = parent.x + rt.anchor_min.x * parent.w, ax1 = parent.x + rt.anchor_max.x * parent.w;
  const float ay0 = parent.y + rt.anchor_min.y * parent.h, ay1 = parent.y + rt.anchor_max.y * parent.h;
  const float w = size ? size->x : (ax1 - ax0) + rt.size_delta.x;
  const float h = size ? size->y : (ay1 - ay0) + rt.size_delta.y;
  // Parent x 0 and width 800, both anchors 0.5, width 100, pivot 0.5 and position 20 give px = 420
  // and a left edge of 370.
  const float px = ax0 + (ax1 - ax0) * rt.pivot.x + rt.anchored_position.x;
  const float py = ay0 + (ay1 - ay0) * rt.pivot.y + rt.anchored_position.y;
  return Rect{px - w * rt.pivot.x, py - h * rt.pivot.y, w, h};
}

Vec2 RectLayout::layout_size(const GameObject& o) {
  const RectTransform* rt = o.get<RectTransform>();
  const Vec2 own = rt ? rt->size_delta : Vec2(0, 0);
  if (const LayoutGroup* g = fitting_group(o)) return g->content_size(own);
  return own;
}

UiFrame RectLayout::child_frame(const UiFrame& parent, const GameObject& child) {
  UiFrame f;
  const GameObject* p = child.parent();
  const RectTransform* rt = child.get<RectTransform>();
  if (!rt) {
    f.rect = parent.rect;
  } else {
    const LayoutGroup* group = p ? p->get<LayoutGroup>() : nullptr;
    if (group && group->enabled() && child.active_self()) {
      f.rect = group->slot(child, parent.rect);
    } else if (const LayoutGroup* fit = fitting_group(child)) {
      // The natural size supplies the side the group leaves unchanged; placing again with the new
      // size makes the element grow around its pivot.
      const Rect natural = place(*rt, parent.rect);
      const Vec2 size = fit->content_size(Vec2(natural.w, natural.h));
      f.rect = place(*rt, parent.rect, &size);
    } else {
      f.rect = place(*rt, parent.rect);
    }
  }
  const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f, 0.5f);
  const Vec2 pp(f.rect.x + f.rect.w * pivot.x, f.rect.y + f.rect.h * pivot.y);
  const Vec3& ls = child.transform().local_scale();
  const Vec2 s(ls.x, ls.y);
  // Scales about the pivot: at pp = 100 and s = 2 the offset is -100, so 100 stays at 100 and 150
  // goes to 200.
  f.to_canvas = parent.to_canvas.after(Affine2{s, pp - pp * s});
  f.clip = parent.clip;
  f.clipped = parent.clipped;
  if (p) {
    if (const RectMask* m = p->get<RectMask>(); m && m->enabled()) {
      // The mask sits on the parent, so it clips this child but not the masked object itself;
      // nested masks shrink the area.
      const Rect area = parent.canvas_rect();
      f.clip = parent.clipped ? parent.clip.intersect(area) : area;
      f.clipped = true;
    }
  }
  return f;
}

}  // namespace plat
