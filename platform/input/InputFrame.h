#pragma once
// The input events of one frame, in the order they happened. Sources append; the input service
// applies them in order during the input phase.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InterfaceRouter.h"

namespace plat {

struct InputEventRecord {
  enum class Kind { KeyDown, KeyUp, Axis, PointerDown, PointerMove, PointerUp, TapRay, Text };
  Kind kind = Kind::KeyDown;
  std::string name;  // key or axis name; typed text
  float value = 0;   // axis amount
  int pointer = 0;
  Vec2 point{0, 0};  // pixels
  Ray ray;           // TapRay
  TextEdit edit = TextEdit::Insert;
};

class InputFrame {
 public:
  void key_down(std::string key);
  void key_up(std::string key);
  // Adds to an axis for this frame only (the amounts of all sources add up).
  void axis(std::string name, float value);
  void pointer_down(int id, Vec2 point);
  void pointer_move(int id, Vec2 point);
  void pointer_up(int id, Vec2 point);
  // A finger tap on the world given directly as a ray (tests, tools): skips the interface.
  void tap_ray(const Ray& ray);
  void text(TextEdit edit, std::string text = {});

  void append(const InputFrame& other) {
    events_.insert(events_.end(), other.events_.begin(), other.events_.end());
  }

  const std::vector<InputEventRecord>& events() const { return events_; }
  void clear() { events_.clear(); }

 private:
  std::vector<InputEventRecord> events_;
};

}  // namespace plat
