/*
 * Works out the size and scale of a canvas and lists the shown root canvases in drawing order.
 * Enabling a canvas registers it in one static list and disabling removes it; roots() filters and
 * sorts a copy, so the list itself keeps its order.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace {
// Shown canvases (any engine; entries of freed objects read empty and are dropped).
std::vector<Ref<Canvas>>& shown() {
  static std::vector<Ref<Canvas>> list;
  return list;
}
}  // namespace

PLAT_REFLECT(Canvas) {
  t.field("renderMode", &Canvas::render_mode)
      .field("sortOrder", &Canvas::sort_order)
      .field("referenceHeight", &Canvas::reference_height);
}

float Canvas::scale_factor() const {
  // The negated test also catches a NaN height.
  if (render_mode == RenderMode::World || !(reference_height > 0.0f)) return 1.0f;
  const float h = Screen::size().y;
  // A 1080 pixel screen with a reference height of 540 gives 2. The fallback of 1 keeps rect()
  // from dividing by zero.
  return h > 0 ? h / reference_height : 1.0f;
}

Rect Canvas::rect() const {
  if (render_mode == RenderMode::Screen) {
    const Vec2 px = Screen::size();
    const float s = scale_factor();
    return Rect{0, 0, px.x / s, px.y / s};
  }
  // Used without a RectTransform: 100 by 100 around the centre, so the area starts at (-50, -50).
  Vec2 size{100, 100}, pivot{0.5f, 0.5f};
  if (auto* rt = get<RectTransform>()) {
    size = rt->size_delta;
    pivot = rt->pivot;
  }
  return Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

bool Canvas::is_root() const {
  for (const GameObject* o = object().parent(); o; o = o->parent())
    if (o->get<Canvas>()) return false;
  return true;
}

std::vector<Canvas*> Canvas::roots(RenderMode mode) {
  auto& list = shown();
  // Freed canvases go first, so the pointers read below are not null.
  std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (auto& r : list) {
    Canvas* c = r.get();
    if (c->render_mode == mode && c->active_and_enabled() && c->is_root()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sort_order != b->sort_order) return a->sort_order < b->sort_order;
    return a->serial() < b->serial();
  });
  return out;
}

void Canvas::on_enable() {
  auto& list = shown();
  // A second enable must not list the canvas twice, or roots() would return it twice.
  for (auto& r : list)
    if (r.get() == this) return;
  list.push_back(Ref<Canvas>(this));
}

void Canvas::on_disable() {
  std::erase_if(shown(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

}  // namespace plat
