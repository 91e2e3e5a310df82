#pragma once
// Input from a script, for tests and the headless host. Calls made now reach the game in the next
// input phase; `at(seconds, ...)` runs a step in the first frame whose time has reached `seconds`
// (engine time since the start of the run). Steps due in one frame run in the order they were added.
//
//   auto& in = input.add_source<ScriptedInput>();
//   in.hold_axis("Horizontal", 1);                          // from the next frame on
//   in.at(0.5, [](ScriptedInput& s) { s.key_press("Space"); });  // Space goes down at 0.5 s, up a frame
//   later in.drag(1, {100, 600}, {160, 560}, 1.0, 0.2, false);  // a finger moves the stick and stays
//   in.tap({640, 360});                                   // down and up in one frame
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"

namespace plat {

class ScriptedInput : public InputSource {
 public:
  using Step = std::function<void(ScriptedInput&)>;

  void at(double seconds, Step step);

  // An axis amount given every frame from now on (0 stops it). For "Mouse X" that is a per-frame delta.
  void hold_axis(const std::string& name, float value);
  void key_down(const std::string& key);
  void key_up(const std::string& key);
  // Down now, up in the following frame: key_down reads true for exactly one frame.
  void key_press(const std::string& key);

  void pointer_down(int id, Vec2 point);
  void pointer_move(int id, Vec2 point);
  void pointer_up(int id, Vec2 point);
  // A finger going down and up at one point in one frame (pointer id 0 unless given).
  void tap(Vec2 point, int id = 0);
  // A tap given directly as a world ray (skips the interface and the camera).
  void tap_ray(const Ray& ray);
  // A finger that goes down at `from` at `start` seconds, moves evenly to `to` over `seconds`
  // (one move per frame) and is lifted at the end unless `release` is false.
  void drag(int id, Vec2 from, Vec2 to, double start, double seconds, bool release = true);

  void type_text(const std::string& text);
  void backspace();
  void submit_text();

  void poll(InputFrame& frame, std::int64_t now_ns) override;

  bool idle() const { return steps_.empty() && drags_.empty() && queued_.events().empty(); }

 private:
  struct Timed {
    std::int64_t at_ns;
    std::uint64_t order;
    Step step;
  };
  struct Drag {
    int id;
    Vec2 from, to;
    std::int64_t start_ns, end_ns;
    bool release;
    bool down = false;
  };
  std::vector<Timed> steps_;
  std::vector<Drag> drags_;
  std::map<std::string, float> held_axes_;
  std::vector<std::string> release_next_;
  InputFrame queued_;
  std::uint64_t next_order_ = 0;
};

}  // namespace plat
