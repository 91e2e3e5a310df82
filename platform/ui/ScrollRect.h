#pragma once
// A scroll view: dragging inside it moves its content (vertically, horizontally or both) and keeps
// the content covering the viewport (its own rectangle unless a viewport is given). Drags that start
// on a button inside it scroll it too (the button is then not clicked).
#include "platform/core/TypeInfo.h"
#include "platform/ui/Selectable.h"

namespace plat {

class RectTransform;

class ScrollRect : public Selectable {
 public:
  PLAT_COMPONENT(ScrollRect)

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;

  // Moves the content by `delta` canvas units and keeps it inside the limits.
  void scroll_by(Vec2 delta);
  // Content back at its start (top left).
  void scroll_to_start();

  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_drag(const PointerEvent& e) override;
  bool keeps_drags() const override { return true; }

 private:
  void keep_inside();
  Vec2 last_{0, 0};
};

}  // namespace plat
