#pragma once
// Frame time in whole nanoseconds, so timed waits land on exact frames (0.2 s is 20 frames of 10 ms).
#include <cstdint>
#include <ctime>

namespace plat {

struct WallTime {
  int year = 2027, month = 1, day = 1, hour = 8, minute = 0, second = 0, millisecond = 0;
};

// Seconds as the game writes them (float) to whole nanoseconds, by the decimal the float was written as:
// 0.2f (0.2000000030 as a float) is exactly 200 000 000 ns, so 0.2 s is 20 frames of 10 ms, never 21.
// Zero, negative and NaN give 0; very long waits are capped (about 73 years).
// The last few answers are kept (clip lengths are asked for every frame).
std::int64_t seconds_to_ns(float seconds);

class Clock {
 public:
  void advance(std::int64_t dt_ns) {
    delta_ns_ = dt_ns;
    time_ns_ += dt_ns;
    ++frame_;
    if (wall_fake_) wall_ns_ += dt_ns;
  }
  void reset() { *this = Clock(); }

  std::int64_t time_ns() const { return time_ns_; }
  std::int64_t delta_ns() const { return delta_ns_; }
  std::uint64_t frame() const { return frame_; }
  // Frame time and time since start in seconds, as the game reads them.
  float delta_time() const { return static_cast<float>(static_cast<double>(delta_ns_) * 1e-9); }
  float time() const { return static_cast<float>(time_since_start()); }
  double time_since_start() const { return static_cast<double>(time_ns_) * 1e-9; }

  // The local wall clock. Headless runs use a fake one that starts at a fixed date and follows frames.
  void use_fake_wall_clock(const WallTime& start);
  void use_real_wall_clock() { wall_fake_ = false; }
  WallTime wall_now() const;
  // Seconds since the epoch of the wall clock (fake or real), for time spans.
  double wall_seconds() const;

 private:
  std::int64_t time_ns_ = 0;
  std::int64_t delta_ns_ = 0;
  std::uint64_t frame_ = 0;
  bool wall_fake_ = false;
  std::int64_t wall_ns_ = 0;  // fake wall clock, ns since the epoch
};

}  // namespace plat
