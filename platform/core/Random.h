#pragma once
// The one random stream of a run. Ranges are mapped with our own arithmetic on a fixed engine, so the
// same seed gives the same draws with every standard library.
#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace plat {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed), seed_(seed) {}
  static Random& current();
  static void set_current(Random* r);

  void seed(std::uint32_t s) {
    engine_.seed(s);
    seed_ = s;
    derived_ = 0;
    forced_ints_.clear();
    forced_floats_.clear();
  }
  // A whole number in [min, max); `min` when the range is empty.
  int range(int min, int max);
  // A float in [0, 1], both ends included.
  float value01();
  float range(float min, float max) { return min + (max - min) * value01(); }
  std::uint32_t next_u32() { return static_cast<std::uint32_t>(engine_()); }

  // Tests script individual draws: the next range()/value01() calls return these (in order).
  void force_next_int(int v) { forced_ints_.push_back(v); }
  void force_next_float(float v) { forced_floats_.push_back(v); }

  // A separate generator for draws that are meant to differ from run to run (shuffles). While a run's
  // stream is current it is derived from that stream's seed and from how many such generators the run
  // made before, without drawing from the stream: a run with the same seed makes the same ones. With no
  // current stream it is seeded from the clock.
  static Random clock_seeded();

 private:
  std::mt19937 engine_;
  std::uint32_t seed_;
  std::uint32_t derived_ = 0;  // generators clock_seeded() has derived from this stream since seeding
  std::deque<int> forced_ints_;
  std::deque<float> forced_floats_;
};

// New identifiers in the 36-character lower-case 8-4-4-4-12 form. Random in play; a counter in tests.
class GuidSource {
 public:
  static GuidSource& current();
  static void set_current(GuidSource* g);
  void use_counter(std::uint64_t start = 1) {
    counter_mode_ = true;
    counter_ = start;
  }
  void use_random();
  std::string next();

 private:
  bool counter_mode_ = false;
  std::uint64_t counter_ = 1;
  std::mt19937_64 engine_{0x5eed5eedULL};
  bool seeded_ = false;
};

inline std::string new_guid() { return GuidSource::current().next(); }

}  // namespace plat
