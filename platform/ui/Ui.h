#pragma once
// The interface service: finds the widget under a pointer, follows each pointer from down to up,
// routes typed text to the focused field, lets the stick and the look pad feed their axes, and lists
// what to draw. Only screen-space canvases take the pointer; world-space canvases are for looking at.
//
// Hit rule: the topmost raycast target under the point wins (canvases by sort order, inside a canvas
// later siblings over earlier ones and children over their parent; only shown objects, enabled
// graphics, inside every mask above). The pointer then goes to the nearest enabled widget at or
// above that target; a target with no widget above it (a blocker, a panel) swallows the pointer.
// A click is a press and a release over the same widget.
#include <map>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"
#include "platform/input/InterfaceRouter.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDrawItem.h"

namespace plat {

class Button;
class Graphic;
class InputField;

class Ui : public Service, public InterfaceRouter {
 public:
  // The engine's interface service, or a stand-alone one (hit tests and clicks still work).
  static Ui& current();

  Graphic* hit_test(Vec2 screen) const;
  // The widget a pointer going down there would reach; nullptr over nothing or over a blocker.
  Selectable* handler_at(Vec2 screen) const;

  // A finger pressing and releasing at the centre of the button, as a player would: false (and
  // nothing happens) when the button is hidden, switched off, not interactable, off screen or
  // covered there by another widget or a blocker.
  bool click(Button& button);
  // The same for the button on the object at a scene path ("UI/HUD/Context/Move").
  bool click_path(std::string_view path);

  InputField* focused() const;
  // Focuses a field (nullptr: none); the field that loses the focus ends its edit.
  void focus(InputField* field);

  // Everything to draw, world-space canvases first, then screen-space canvases back to front.
  std::vector<UiDrawItem> draw_list() const;

  float drag_threshold = 10.0f;  // pixels a press may move before it becomes a drag

  // InterfaceRouter
  PointerTake pointer_down(int id, Vec2 screen) override;
  void pointer_move(int id, Vec2 screen) override;
  void pointer_up(int id, Vec2 screen) override;
  void text_edit(TextEdit edit, std::string_view text) override;
  void feed_axes(Input& input) override;

  // For widgets.
  void cancel_pointers(Selectable& widget);
  static void add_axis_feeder(Selectable& widget);
  static void remove_axis_feeder(Selectable& widget);

  void on_scene_unload() override;

 private:
  struct Capture {
    Ref<Selectable> target;
    Vec2 press{0, 0};
  };
  static Selectable* handler_for(const Graphic& g);
  static PointerEvent event_for(const Selectable& s, int id, Vec2 screen, Vec2 press);

  std::map<int, Capture> captures_;
  Ref<InputField> focused_;
};

}  // namespace plat
