#pragma once
// Timed input events replayed by --script and by tests. A script file is a JSON array of events, each
// with "at" (seconds since the start of the run) and exactly one action (docs/input.md has them all):
//   {"at": 0.5, "axis": "Horizontal", "value": 1}         hold an axis at a value from then on
//   {"at": 1.0, "key": "Space"}                           press a key for one frame ("hold": seconds)
//   {"at": 2.0, "tap": [640, 360]}                        a finger tap at a screen point (pixels)
//   {"at": 3.0, "click": "Canvas/Panel/OpenButton"}       click the button on that scene object
//   {"at": 3.5, "focus": "Canvas/Panel/NameField"}        tap a text field, so typing goes into it
//   {"at": 3.6, "type": "Hello"}                          type text into the focused field
//   {"at": 3.7, "backspace": 2}                           erase characters in the focused field
//   {"at": 3.8, "submit": true}                           submit the focused field
//   {"at": 4.0, "face": {"id": "obj-1"}}                  turn the view to face an object
//   {"at": 5.0, "walk_to": "World/Door", "within": 1.5}   walk until that close ("timeout": seconds)
//   {"at": 6.0, "tap_object": "World/Button"}             tap an object where the camera shows it
// An object is named by its scene path (a text) or by its save identity ({"id": "..."}), optionally
// with a path below that object ({"id": "...", "child": "Part/Knob"}).
// Events run in time order, ties in file order. "face" and "walk_to" take frames: the events after
// one wait until it is done. Unknown fields and wrong types are refused when the script is read.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace plat {

// A scene object named by path or by save identity (exactly one of the two is set); with an identity,
// `child` may name an object below the one that carries it ("Part", "Part/Knob").
struct ObjectTarget {
  std::string path;
  std::string id;
  std::string child;
  // "'World/Door'" or "id 'obj-1'", for messages.
  std::string shown() const;
};

struct InputEvent {
  enum class Kind { Axis, Key, Tap, Click, Focus, Type, Backspace, Submit, Face, WalkTo, TapObject };
  Kind kind = Kind::Key;
  double at = 0;
  std::size_t index = 0;  // 1-based position in the file, for messages
  std::string name;       // axis, key or object path (click, focus), or the text to type
  float value = 0;        // axis value
  double hold = 0;        // key hold time (0: one frame)
  Vec2 point{0, 0};       // tap point
  int count = 1;          // backspace presses
  ObjectTarget target;    // face, walk_to, tap_object
  double within = 1.0;    // walk_to: metres in the ground plane
  double timeout = 0;     // face, walk_to: seconds before the run fails

  // Takes several frames; the events after it wait.
  bool takes_frames() const { return kind == Kind::Face || kind == Kind::WalkTo; }
  // "event 3 (walk_to 'World/Door')", for messages.
  std::string shown() const;
};

// Where a script's events go (the input service and the interface in the game; a recorder in tests).
// Actions return an empty text when done, or why they were refused.
class InputSink {
 public:
  enum class Progress { Running, Done, Failed };

  virtual ~InputSink() = default;
  virtual void set_axis(const std::string& axis, float value) = 0;
  virtual void key_down(const std::string& key) = 0;
  virtual void key_up(const std::string& key) = 0;
  virtual void tap(Vec2 point) = 0;
  virtual std::string click(const std::string& path) = 0;
  virtual std::string focus(const std::string& path) = 0;
  virtual void type_text(const std::string& text) = 0;
  virtual void backspace(int count) = 0;
  virtual void submit() = 0;
  virtual std::string tap_object(const ObjectTarget& target) = 0;
  // One frame of a face or walk_to (`first`: its first frame); sets `why` when it fails.
  virtual Progress step(const InputEvent& e, bool first, std::string& why) = 0;
};

class InputScript {
 public:
  // Parses JSON text; on a mistake returns nothing and sets `error` (naming the event and field).
  static std::optional<InputScript> parse(const std::string& json_text, std::string& error);
  static std::optional<InputScript> load(const std::string& path, std::string& error);

  const std::vector<InputEvent>& events() const { return events_; }

  // Delivers everything due at `now` seconds (key releases included). Call once per frame, before it.
  // A refused action is logged as an error and the script goes on; a face or walk_to that fails is
  // logged and ends the script (failed()).
  void feed(double now, InputSink& sink);
  bool finished() const {
    return failed() || (next_ >= events_.size() && releases_.empty() && active_ == kNone);
  }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  void deliver(const InputEvent& e, InputSink& sink);

  std::vector<InputEvent> events_;
  std::size_t next_ = 0;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t active_ = kNone;  // the face or walk_to under way
  bool active_first_ = false;
  std::string failure_;
  struct Release {
    double at;
    std::string key;
  };
  std::vector<Release> releases_;
};

}  // namespace plat
