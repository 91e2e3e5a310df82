#pragma once
// The time within one playing state, and the events it passes as it advances. Time counts in whole
// nanoseconds, so an event at 0.25 s fires on exactly the 25th frame of 10 ms.
#include <cstdint>
#include <functional>

#include "platform/anim/AnimState.h"

namespace plat {

class Playhead {
 public:
  // Starts `state` (an index the owner understands) from its beginning.
  void restart(int state) {
    state_ = state;
    time_ns_ = 0;
    fresh_ = true;
  }
  void clear() { state_ = -1; }
  int state() const { return state_; }
  double time() const { return static_cast<double>(time_ns_) * 1e-9; }
  // 0 at the start, 1 at the end of the state.
  double normalized(const AnimState& s) const;
  bool finished(const AnimState& s) const;

  // Moves on by `dt_ns` (already scaled by the playback speed; below 0 holds). Every event passed is
  // handed to `fire` in time order: the first advance after a restart includes time 0, later ones fire
  // the events after the old time up to and including the new one. A looping state wraps round.
  // `fire` returns false to stop (an event switched the owner off or changed its state).
  void advance(std::int64_t dt_ns, const AnimState& s, const std::function<bool(const AnimEvent&)>& fire);

 private:
  static bool fire_between(std::int64_t from, std::int64_t to, bool include_from, const AnimState& s,
                           const std::function<bool(const AnimEvent&)>& fire);

  int state_ = -1;
  std::int64_t time_ns_ = 0;
  bool fresh_ = false;
};

}  // namespace plat
