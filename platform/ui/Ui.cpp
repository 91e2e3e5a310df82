/*
 * Turns pointer positions into calls on widgets, and canvas trees into a flat list of draw items.
 * A press searches the screen canvases from front to back, climbs from the graphic it hits to a
 * widget, and stores that widget in captures_ under the pointer id. Moves and releases then go to
 * the stored widget, wherever the pointer is by then; an id without a capture is ignored. Captures
 * and focus change before the callbacks that report the change, so a callback that calls back in
 * here meets the new state.
 */
#include "platform/ui/Ui.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace plat {
namespace {

constexpr int kClickPointer = -1000;  // the pointer id of Ui::click

// One list shared by every Ui, which lets the add and remove functions be static. An entry whose
// widget is gone stays until feed_axes or remove_axis_feeder sweeps it out.
std::vector<Ref<Selectable>>& feeders() {
  static std::vector<Ref<Selectable>> list;
  return list;
}

// Searches in the reverse of the order in which collect emits items, so what is drawn last is hit
// first. With children A and B under o, collect emits o, A, B and this tries B, A, o. A change to
// one order needs the same change in the other.
Graphic* hit_in(const GameObject& o, const UiFrame& frame, Vec2 p) {
  const auto& kids = o.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const GameObject& c = **it;
    // Skips the whole subtree: nothing below a hidden object can be hit, whatever its own flag
    // says.
    if (!c.active_self()) continue;
    if (Graphic* g = hit_in(c, RectLayout::child_frame(frame, c), p)) return g;
  }
  for (auto it = o.components().rbegin(); it != o.components().rend(); ++it) {
    auto* g = dynamic_cast<Graphic*>(it->get());
    if (g && g->enabled() && g->raycast_target && frame.hit(p)) return g;
  }
  return nullptr;
}

// The look of the widget on the same object: not interactable (dimmed) or held down.
void widget_state(const GameObject& o, bool& dimmed, bool& pressed) {
  // The first enabled widget decides. Without one the flags keep the caller's values; a label on a
  // child object does not pick up the state of the widget above it.
  for (auto& c : o.components())
    if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) {
      dimmed = !s->interactable;
      pressed = s->pressed();
      return;
    }
}

void collect(const GameObject& o, const UiFrame& frame, const Canvas& canvas, std::vector<UiDrawItem>& out) {
  const bool world = canvas.render_mode == RenderMode::World;
  const float px = canvas.scale_factor();
  for (auto& comp : o.components()) {
    auto* g = dynamic_cast<const Graphic*>(comp.get());
    if (!g || !g->enabled()) continue;
    UiDrawItem d;
    d.source = g;
    d.world_space = world;
    d.sort_order = canvas.sort_order;
    d.rect = frame.canvas_rect().scaled(px);
    d.clipped = frame.clipped;
    d.clip = frame.clip.scaled(px);
    if (world) d.canvas_to_world = canvas.transform().local_to_world();
    d.color = g->color;
    widget_state(o, d.dimmed, d.pressed);
    if (auto* img = dynamic_cast<const Image*>(g)) {
      d.kind = UiDrawItem::Kind::Image;
      d.sprite = img->sprite;
      d.fill_method = img->fill_method;
      d.fill_amount = std::clamp(img->fill_amount(), 0.0f, 1.0f);
    } else if (auto* txt = dynamic_cast<const Text*>(g)) {
      d.kind = UiDrawItem::Kind::Text;
      d.runs = txt->runs();
      // A font size of 24 under a vertical scale of 1.5 and a canvas factor of 2 gives 24 * 1.5 *
      // 2 = 72, which keeps the text in step with the scaled rect.
      d.font_size = txt->font_size * frame.to_canvas.scale.y * px;
      d.alignment = txt->alignment;
    } else {
      // A graphic that is neither image nor text adds no item, yet hit_in can still return it, so
      // it can block pointers without being drawn.
      continue;
    }
    out.push_back(std::move(d));
  }
  for (const GameObject* c : o.children())
    if (c->active_self()) collect(*c, RectLayout::child_frame(frame, *c), canvas, out);
}

template <class F>
void guarded(Selectable& s, const char* what, F&& f) {
  World::guarded(s, what, std::forward<F>(f));
}

}  // namespace

Ui& Ui::current() {
  if (Engine::has_current())
    if (auto* u = Engine::current().service<Ui>()) return *u;
  static Ui standalone;
  return standalone;
}

Graphic* Ui::hit_test(Vec2 screen) const {
  const auto canvases = Canvas::roots(RenderMode::Screen);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& c = **it;
    // Frames are in canvas units: at a scale factor of 2 the pixel (200, 100) is tested as (100,
    // 50).
    if (Graphic* g = hit_in(c.object(), RectLayout::root_frame(c), screen / c.scale_factor())) return g;
  }
  return nullptr;
}

// Disabled widgets are passed over and the climb goes on, but one that is merely not interactable
// is returned and so keeps the press from its parents. The root canvas's own object is still
// checked before the climb stops.
Selectable* Ui::handler_for(const Graphic& g) {
  const Canvas* root = RectLayout::root_canvas(g.object());
  for (const GameObject* o = &g.object(); o; o = o->parent()) {
    for (auto& c : o->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) return s;
    if (root && o == &root->object()) break;
  }
  return nullptr;
}

Selectable* Ui::handler_at(Vec2 screen) const {
  Graphic* g = hit_test(screen);
  return g ? handler_for(*g) : nullptr;
}

PointerEvent Ui::event_for(const Selectable& s, int id, Vec2 screen, Vec2 press) {
  PointerEvent e;
  e.id = id;
  e.screen = screen;
  e.press_screen = press;
  const Canvas* c = RectLayout::root_canvas(s.object());
  e.canvas = screen / (c ? c->scale_factor() : 1.0f);
  return e;
}

bool Ui::click(Button& button) {
  if (!button.active_and_enabled() || !button.interactable) return false;
  const RectTransform* rt = button.get<RectTransform>();
  if (!rt) return false;
  const Rect r = rt->screen_rect();
  if (r.empty()) return false;
  const Vec2 p = r.center();
  if (handler_at(p) != &button) return false;
  // Uses the ordinary press and release, so side effects such as ending another field's edit
  // happen too. True means that both were sent, not that a click listener ran.
  pointer_down(kClickPointer, p);
  pointer_up(kClickPointer, p);
  return true;
}

bool Ui::click_path(std::string_view path) {
  GameObject* o = World::current().find(path);
  Button* b = o ? o->get<Button>() : nullptr;
  return b && click(*b);
}

InputField* Ui::focused() const { return focused_.get(); }

void Ui::focus(InputField* field) {
  InputField* old = focused_.get();
  if (old == field) return;
  // Set before on_end_edit fires, so a listener that asks for the focus sees the new field, and
  // one that clears it does not end the old edit twice.
  focused_ = Ref<InputField>(field);
  if (old) guarded(*old, "on_end_edit", [old] { old->on_end_edit.invoke(old->text()); });
}

PointerTake Ui::pointer_down(int id, Vec2 screen) {
  if (auto it = captures_.find(id); it != captures_.end()) {
    // A press without the release of the one before: the old one ends unclicked.
    Ref<Selectable> old = it->second.target;
    // Erased before the callback, which may itself change captures_ and would leave the iterator
    // dangling.
    captures_.erase(it);
    if (Selectable* s = old.get()) {
      s->pressed_ = false;
      guarded(*s, "on_pointer_cancel", [s] { s->on_pointer_cancel(); });
    }
  }
  Graphic* g = hit_test(screen);
  Selectable* s = g ? handler_for(*g) : nullptr;
  // A press on anything but the focused field, empty space included, ends the edit; a press on the
  // field itself keeps it.
  if (focused_ && focused_.get() != s) focus(nullptr);
  if (!g) return PointerTake::World;
  if (!s) return PointerTake::Interface;
  captures_[id] = Capture{Ref<Selectable>(s), screen};
  // A widget that is not interactable is captured and told of the press all the same; it just does
  // not show as pressed.
  s->pressed_ = s->interactable;
  const PointerEvent e = event_for(*s, id, screen, screen);
  guarded(*s, "on_pointer_down", [s, &e] { s->on_pointer_down(e); });
  return s->passes_taps() ? PointerTake::InterfacePassesTaps : PointerTake::Interface;
}

void Ui::pointer_move(int id, Vec2 screen) {
  auto it = captures_.find(id);
  if (it == captures_.end()) return;
  Selectable* s = it->second.target.get();
  const Vec2 press = it->second.press;
  if (!s || !s->active_and_enabled()) {
    captures_.erase(it);
    return;
  }
  // The threshold only decides when a scroll view takes over: smaller moves are still sent below
  // as drags. With the default of 10, a move of exactly 10 pixels does not hand over.
  if (!s->keeps_drags() && glm::length(screen - press) > drag_threshold) {
    // A drag that starts on a button inside a scroll view scrolls the view instead.
    ScrollRect* scroll = nullptr;
    for (const GameObject* o = s->object().parent(); o && !scroll; o = o->parent())
      if (auto* sr = o->get<ScrollRect>(); sr && sr->active_and_enabled()) scroll = sr;
    if (scroll) {
      it->second.target = Ref<Selectable>(scroll);
      s->pressed_ = false;
      guarded(*s, "on_pointer_cancel", [s] { s->on_pointer_cancel(); });
      // The scroll view is given the original press point, so no movement is lost: pressed at x =
      // 100 and now at 115, it gets a press at 100 and then a drag to 115.
      const PointerEvent down = event_for(*scroll, id, press, press);
      guarded(*scroll, "on_pointer_down", [scroll, &down] { scroll->on_pointer_down(down); });
      s = scroll;
    }
  }
  const PointerEvent e = event_for(*s, id, screen, press);
  guarded(*s, "on_pointer_drag", [s, &e] { s->on_pointer_drag(e); });
}

void Ui::pointer_up(int id, Vec2 screen) {
  auto it = captures_.find(id);
  if (it == captures_.end()) return;
  const Capture c = it->second;
  captures_.erase(it);
  Selectable* s = c.target.get();
  if (!s || !s->active_and_enabled()) return;
  s->pressed_ = false;
  const PointerEvent e = event_for(*s, id, screen, c.press);
  guarded(*s, "on_pointer_up", [s, &e] { s->on_pointer_up(e); });
  // The reference is tested again because on_pointer_up may have destroyed the widget. After a
  // scroll view took over, the target is that view, so the button where the press began gets no
  // click.
  if (c.target && s->active_and_enabled() && handler_at(screen) == s)
    guarded(*s, "on_pointer_click", [s, &e] { s->on_pointer_click(e); });
}

void Ui::text_edit(TextEdit edit, std::string_view text) {
  InputField* f = focused_.get();
  if (!f || !f->active_and_enabled()) return;
  switch (edit) {
    case TextEdit::Insert:
      f->type_text(text);
      break;
    case TextEdit::Backspace:
      f->backspace();
      break;
    case TextEdit::Submit:
      f->end_edit();
      break;
  }
}

void Ui::feed_axes(Input&) {
  auto& list = feeders();
  std::erase_if(list, [](const Ref<Selectable>& r) { return !r; });
  // Iterates over a copy, since a widget may add or remove feeders while it is being fed.
  const auto snapshot = list;
  for (auto& r : snapshot)
    if (Selectable* s = r.get(); s && s->active_and_enabled())
      guarded(*s, "feed_axes", [s] { s->feed_axes(); });
}

void Ui::cancel_pointers(Selectable& widget) {
  bool had = false;
  // Several pointers may hold the same widget; all their captures go, but on_pointer_cancel runs
  // only once.
  std::erase_if(captures_, [&](const auto& entry) {
    const bool mine = entry.second.target.get() == &widget;
    had = had || mine;
    return mine;
  });
  widget.pressed_ = false;
  if (had) guarded(widget, "on_pointer_cancel", [&widget] { widget.on_pointer_cancel(); });
  if (focused_.get() == &widget) focus(nullptr);
}

void Ui::add_axis_feeder(Selectable& widget) {
  auto& list = feeders();
  for (auto& r : list)
    if (r.get() == &widget) return;
  list.push_back(Ref<Selectable>(&widget));
}

void Ui::remove_axis_feeder(Selectable& widget) {
  std::erase_if(feeders(), [&widget](const Ref<Selectable>& r) { return !r || r.get() == &widget; });
}

std::vector<UiDrawItem> Ui::draw_list() const {
  std::vector<UiDrawItem> out;
  // Order in the list is drawing order, and hit_test relies on walking the same screen canvases
  // backwards.
  for (RenderMode mode : {RenderMode::World, RenderMode::Screen})
    for (Canvas* c : Canvas::roots(mode)) collect(c->object(), RectLayout::root_frame(*c), *c, out);
  return out;
}

void Ui::on_scene_unload() {
  // Drops everything silently: no on_pointer_cancel, and no on_end_edit because focus() is
  // bypassed.
  captures_.clear();
  focused_ = nullptr;
}

}  // namespace plat
