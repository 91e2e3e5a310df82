#pragma once
// The on-screen movement stick. While a finger holds it, its axes read the finger's offset from the
// stick's centre divided by the radius (inside the unit circle; right and up are positive); when the
// finger lifts, or the stick is hidden, they read 0 and the touch is let go.
#include <string>

#include "platform/core/TypeInfo.h"
#include "platform/ui/Selectable.h"

namespace plat {

class RectTransform;

class OnScreenStick : public Selectable {
 public:
  PLAT_COMPONENT(OnScreenStick)

  std::string horizontal_axis = "Horizontal";
  std::string vertical_axis = "Vertical";
  float radius = 0;         // canvas units; 0: half the stick's smaller side
  float dead_zone = 0;      // deflections up to this (0..1) read 0
  Ref<RectTransform> knob;  // moved to follow the finger

  Vec2 value() const { return value_; }

  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_drag(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e) override;
  void on_pointer_cancel() override;
  bool keeps_drags() const override { return true; }
  void feed_axes() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void follow(Vec2 canvas_point);
  void reset();

  Vec2 value_{0, 0};
};

}  // namespace plat
