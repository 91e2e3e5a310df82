#pragma once
// An outline highlight around its object's drawing (and its children's). Switching the component on
// and off is the game's "highlight on/off". While a HoverTrigger runs on the same object, the
// outline shows only while the trigger sees its object; an explicit "on" then waits for the hover.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/OutlineProfile.h"

namespace plat {

class Outline : public Component {
 public:
  PLAT_COMPONENT(Outline)

  Color color{1.0f, 0.75f, 0.1f, 1.0f};
  float width = 3.0f;  // pixels

  // Takes the profile's colour and width (nothing happens for a missing profile).
  void load_profile(const OutlineProfile* profile);
  // Whether the window draws it now.
  bool lit() const;

  // Set by the hover trigger each frame it runs, and released when it stops.
  void set_hover(bool controlled, bool hovered);
  bool hover_controlled() const { return live_.controlled; }

  // Listed in the render registry while shown.
  void on_enable() override;
  void on_disable() override;

 private:
  struct Live {
    bool controlled = false;
    bool hovered = false;
    Live() = default;
    Live(const Live&) {}
    Live& operator=(const Live&) { return *this; }
  } live_;
};

}  // namespace plat
