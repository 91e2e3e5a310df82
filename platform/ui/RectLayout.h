#pragma once
// The layout arithmetic of the interface: where each element sits on its canvas. Nothing is cached;
// every query follows the hierarchy from the root canvas down, so a moved, scaled or reparented
// element is where it should be at once.
#include "platform/ui/Rect.h"

namespace plat {

class Canvas;
class GameObject;
class RectTransform;

// One element's placement: its rectangle in its own space (its parent's, before its own scale), the
// map from that space to canvas units, and the clip area of the masks above it.
struct UiFrame {
  Rect rect;
  Affine2 to_canvas;
  Rect clip;
  bool clipped = false;

  Rect canvas_rect() const { return to_canvas.apply(rect); }
  // Inside the element and inside every mask above it (canvas units).
  bool hit(Vec2 canvas_point) const {
    return canvas_rect().contains(canvas_point) && (!clipped || clip.contains(canvas_point));
  }
};

class RectLayout {
 public:
  // The topmost canvas on the object or above it.
  static Canvas* root_canvas(const GameObject& o);
  // False when the object is on no canvas.
  static bool frame_of(const GameObject& o, UiFrame& out);
  static UiFrame root_frame(const Canvas& c);
  static UiFrame child_frame(const UiFrame& parent, const GameObject& child);
  // The size an element asks of its parent's layout group.
  static Vec2 layout_size(const GameObject& o);
  // Anchors, size and position inside `parent`; `size` replaces the computed size when given.
  static Rect place(const RectTransform& rt, const Rect& parent, const Vec2* size = nullptr);
};

}  // namespace plat
