#pragma once
// A horizontal slider from min_value (left) to max_value (right). set_value keeps the value in range
// (whole numbers when asked) and notifies on_value_changed when the value actually changes, from code
// as from the player's drag; set_value_without_notify changes it silently. The fill and handle
// rectangles, when given, are moved to show the value.
#include "platform/core/TypeInfo.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

class RectTransform;

class Slider : public Selectable {
 public:
  PLAT_COMPONENT(Slider)

  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  Ref<RectTransform> fill_rect;    // stretched from the left edge to the value
  Ref<RectTransform> handle_rect;  // anchored at the value
  UiEvent<float> on_value_changed;

  float value() const { return value_; }
  void set_value(float v);
  void set_value_without_notify(float v);
  // 0 at min_value, 1 at max_value.
  float normalized_value() const;

  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_drag(const PointerEvent& e) override;
  bool keeps_drags() const override { return true; }
  void on_enable() override;

 private:
  float clamp(float v) const;
  void follow_pointer(const PointerEvent& e);
  void refresh_view();

  float value_ = 0;
};

}  // namespace plat
