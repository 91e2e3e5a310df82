#pragma once
// Where an interface element sits inside its parent's rectangle (y down, like the screen):
//   the anchors pick a point or an area of the parent (0,0 = its top left, 1,1 = its bottom right);
//   size_delta is the size (anchors together) or what is added to the anchored area (anchors apart);
//   anchored_position moves the pivot from the anchor point; the pivot (0,0 top left .. 1,1 bottom
//   right) is where the element is placed and scaled around.
// The scale is the object's Transform local scale (x, y), so tweens and code scale panels through it;
// it also scales everything below. Interface elements do not rotate.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Rect.h"

namespace plat {

class Canvas;

class RectTransform : public Component {
 public:
  PLAT_COMPONENT(RectTransform)

  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};
  Vec2 size_delta{100, 100};

  Vec2 scale() const;
  void set_scale(Vec2 s);
  // Fills the parent (anchors 0..1, no offset): full-screen panels and blockers.
  void stretch();

  // The root canvas this element is drawn on (nullptr when it is on none).
  Canvas* canvas() const;
  // Its area on the canvas, in canvas units, with every scale applied.
  Rect canvas_rect() const;
  // Its area on the screen in pixels; empty when it is not on a shown screen-space canvas.
  Rect screen_rect() const;
};

}  // namespace plat
