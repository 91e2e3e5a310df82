#pragma once
// The on-screen look area. Its axes read how far the finger moved since the last frame, times the
// sensitivity (right and up are positive), and 0 while the finger rests or is lifted. A quick touch
// on it that barely moves is still a finger tap on the world (so props behind it can be tapped).
#include <string>

#include "platform/core/TypeInfo.h"
#include "platform/ui/Selectable.h"

namespace plat {

class LookPad : public Selectable {
 public:
  PLAT_COMPONENT(LookPad)

  std::string horizontal_axis = "Mouse X";
  std::string vertical_axis = "Mouse Y";
  float sensitivity = 0.1f;  // axis units per canvas unit moved

  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_drag(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e) override;
  void on_pointer_cancel() override;
  bool keeps_drags() const override { return true; }
  bool passes_taps() const override { return true; }
  void feed_axes() override;
  void on_enable() override;
  void on_disable() override;

 private:
  bool held_ = false;
  Vec2 last_{0, 0};
  Vec2 moved_{0, 0};
};

}  // namespace plat
