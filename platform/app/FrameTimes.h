#pragma once
// How long the simulation of each frame took, in whole microseconds, kept as counts per microsecond
// (fixed memory however long the run): the median, the 99th percentile and the longest frame.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class FrameTimes {
 public:
  struct Summary {
    std::uint64_t frames = 0;
    std::uint64_t median_us = 0, p99_us = 0, max_us = 0;
  };

  void add(std::uint64_t microseconds);
  Summary summary() const;
  // "frames 1400, simulation per frame: median 812 us, p99 2204 us, max 9120 us"
  std::string text() const;

 private:
  // The value below which a fraction of the frames lie (nearest rank).
  std::uint64_t percentile(double fraction) const;

  static constexpr std::uint64_t kBuckets = 100'000;  // 0.1 s; a longer frame counts in the last one
  std::vector<std::uint32_t> counts_;
  std::uint64_t frames_ = 0, max_ = 0;
};

}  // namespace plat
