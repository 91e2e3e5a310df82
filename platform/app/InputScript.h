#pragma once
// Timed input events replayed by --script and by tests. A script file is a JSON array:
//   {"at": 0.5, "axis": "Horizontal", "value": 1}      hold an axis at a value from then on
//   {"at": 1.0, "key": "Space"}                        press a key for one frame
//   {"at": 1.0, "key": "Left Shift", "hold": 0.5}      hold a key for a while
//   {"at": 2.0, "tap": [640, 360]}                     a finger tap at a screen point (pixels)
//   {"at": 3.0, "click": "Canvas/Panel/OpenButton"}    click the button on that scene object
// Times are seconds since the start of the run; events run in time order, ties in file order.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace plat {

struct InputEvent {
  enum class Kind { Axis, Key, Tap, Click };
  Kind kind = Kind::Key;
  double at = 0;
  std::string name;  // axis, key or object path
  float value = 0;   // axis value
  double hold = 0;   // key hold time (0: one frame)
  Vec2 point{0, 0};  // tap point
};

// Where a script's events go (the input service and the interface in the game; a recorder in tests).
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void set_axis(const std::string& axis, float value) = 0;
  virtual void key_down(const std::string& key) = 0;
  virtual void key_up(const std::string& key) = 0;
  virtual void tap(Vec2 point) = 0;
  // False when no clickable button is at that path (the script logs it and goes on).
  virtual bool click(const std::string& path) = 0;
};

class InputScript {
 public:
  // Parses JSON text; on a mistake returns nothing and sets `error` (naming the event and field).
  static std::optional<InputScript> parse(const std::string& json_text, std::string& error);
  static std::optional<InputScript> load(const std::string& path, std::string& error);

  const std::vector<InputEvent>& events() const { return events_; }

  // Delivers everything due at `now` seconds (key releases included). Call once per frame.
  void feed(double now, InputSink& sink);
  bool finished() const { return next_ >= events_.size() && releases_.empty(); }

 private:
  std::vector<InputEvent> events_;
  std::size_t next_ = 0;
  struct Release {
    double at;
    std::string key;
  };
  std::vector<Release> releases_;
};

}  // namespace plat
