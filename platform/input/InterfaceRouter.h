#pragma once
// What the input service asks of the interface (the widget layer implements it): whether a pointer
// that goes down belongs to a widget, where typed text goes, and which widgets feed axes.
#include <string_view>

#include "platform/core/Math.h"

namespace plat {

class Input;

enum class PointerTake {
  World,                // nothing of the interface is under the pointer: a world touch (may be a tap)
  Interface,            // a widget or a blocker took it: never a world tap
  InterfacePassesTaps,  // a widget follows it (the look pad) and a quick touch still counts as a world tap
};

enum class TextEdit { Insert, Backspace, Submit };

class InterfaceRouter {
 public:
  virtual ~InterfaceRouter() = default;
  virtual PointerTake pointer_down(int id, Vec2 screen) = 0;
  virtual void pointer_move(int id, Vec2 screen) = 0;
  virtual void pointer_up(int id, Vec2 screen) = 0;
  virtual void text_edit(TextEdit edit, std::string_view text) = 0;
  // After all of the frame's events: widgets such as the on-screen stick add their axis values.
  virtual void feed_axes(Input& input) = 0;
};

}  // namespace plat
