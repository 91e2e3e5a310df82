#pragma once
// The input service: named axes, keys by name and the global finger-tap event, rebuilt once per frame
// in the input phase from the input sources (the window, a script) and the interface's widgets.
//
//   axes    "Horizontal" and "Vertical" (the stick, WASD): -1..1, held while the stick is held.
//           "Mouse X" and "Mouse Y" (the look pad, the mouse): the movement of this frame, 0 while the
//           finger rests. Axis names are exact; an unknown axis reads 0.
//   keys    key_down: went down this frame (true for exactly one frame); key: held; key_up: released
//           this frame. Key names ignore case, blanks, '_' and '-': "Left Shift" = "LeftShift".
//   taps    a short touch (at most tap_max_seconds, moving at most tap_max_move pixels) that started
//           on the world, or on a widget that passes taps (the look pad), raises finger_tap when it
//           ends. A touch that starts on any other interface element (a button, a panel, a blocker)
//           belongs to the interface and is never a world tap.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Service.h"
#include "platform/input/FingerTap.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"

namespace plat {

class Input : public Service {
 public:
  // The engine's input service, or an idle one that reads all zeros when the engine has none.
  static Input& current();

  float axis(std::string_view name) const;
  bool key_down(std::string_view key) const;
  bool key(std::string_view key) const;
  bool key_up(std::string_view key) const;

  // Raised in the input phase, once per tap, to subscribers in subscription order.
  inline static Event<const FingerTap&> finger_tap;

  // Sources are polled in the order they were added.
  template <class S, class... A>
  S& add_source(A&&... args) {
    auto s = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *s;
    sources_.push_back(std::move(s));
    return ref;
  }

  // For widgets: an amount added to an axis this frame (called from InterfaceRouter::feed_axes).
  void add_axis(std::string_view name, float value);
  // For on-screen keys: a press or release. Inside the input phase it counts at once; at any other
  // time it waits for the next input phase, so a key_down is never lost between frames.
  void press_key(std::string_view key);
  void release_key(std::string_view key);

  float tap_max_seconds = 0.3f;
  float tap_max_move = 20.0f;  // pixels

  void run(Phase p) override;
  void on_scene_unload() override;

  static std::string normalize_key(std::string_view key);

 private:
  void begin_frame();
  void apply(const InputEventRecord& e);
  void raise_tap(int finger, Vec2 point, const Ray* ray);

  struct Touch {
    Vec2 start{0, 0};
    std::int64_t start_ns = 0;
    float max_move = 0;
    PointerTake take = PointerTake::World;
  };

  std::vector<std::unique_ptr<InputSource>> sources_;
  std::map<std::string, float, std::less<>> axes_;
  std::set<std::string, std::less<>> held_, down_, up_;
  std::map<int, Touch> touches_;
  InputFrame pending_;  // presses made outside the input phase
  bool in_phase_ = false;
};

}  // namespace plat
