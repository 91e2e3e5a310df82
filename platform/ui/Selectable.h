#pragma once
// Base of the widgets that answer the pointer: buttons, fields, sliders, scroll views, the stick, the
// look pad, on-screen keys. The interface hands a pointer to the nearest enabled one at or above the
// raycast target under it. A widget that is not interactable still takes the pointer (it is not
// pressed through) but does nothing with it. Hiding or switching off a widget ends its touches: a
// widget that overrides on_disable calls Selectable::on_disable().
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {

struct PointerEvent {
  int id = 0;
  Vec2 screen{0, 0};        // pixels
  Vec2 press_screen{0, 0};  // where the pointer went down
  Vec2 canvas{0, 0};        // the same point in canvas units of the widget's canvas
};

class Selectable : public Component {
 public:
  bool interactable = true;

  bool pressed() const { return pressed_; }

  virtual void on_pointer_down(const PointerEvent&) {}
  virtual void on_pointer_drag(const PointerEvent&) {}
  virtual void on_pointer_up(const PointerEvent&) {}
  // Released over the same widget it went down on.
  virtual void on_pointer_click(const PointerEvent&) {}
  // The pointer was taken away (the widget was hidden, or an enclosing scroll view took the drag).
  virtual void on_pointer_cancel() {}
  // Keeps the pointer while it drags (sliders, sticks, scroll views); a widget that does not is
  // let go when the drag starts inside a scroll view, which then scrolls.
  virtual bool keeps_drags() const { return false; }
  // A quick touch on it still counts as a finger tap on the world (the look pad).
  virtual bool passes_taps() const { return false; }
  // Adds its axes for this frame (stick and look pad).
  virtual void feed_axes() {}

  void on_disable() override;

 private:
  friend class Ui;
  bool pressed_ = false;
};

}  // namespace plat
