/*
 * Counts frames in one-microsecond buckets, allocated on the first add, and reads percentiles by
 * summing the buckets upwards.
 */
#include "platform/app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace plat {

void FrameTimes::add(std::uint64_t us) {
  if (counts_.empty()) counts_.assign(kBuckets, 0);
  ++counts_[std::min(us, kBuckets - 1)];
  ++frames_;
  max_ = std::max(max_, us);
}

// With times 5, 7 and 9, fraction 0.5 gives rank ceil(1.5) = 2, reached at 7. The last bucket
// mixes all longer times, so it answers with the true maximum.
std::uint64_t FrameTimes::percentile(double fraction) const {
  if (frames_ == 0) return 0;
  const auto rank = static_cast<std::uint64_t>(std::ceil(fraction * static_cast<double>(frames_)));
  std::uint64_t seen = 0;
  for (std::uint64_t us = 0; us < kBuckets; ++us) {
    seen += counts_[us];
    if (seen >= std::max<std::uint64_t>(rank, 1)) return us == kBuckets - 1 ? max_ : us;
  }
  return max_;
}

FrameTimes::Summary FrameTimes::summary() const {
  return Summary{frames_, percentile(0.5), percentile(0.99), max_};
}

std::string FrameTimes::text() const {
  const Summary s = summary();
  return "frames " + std::to_string(s.frames) + ", simulation per frame: median " +
         std::to_string(s.median_us) + " us, p99 " + std::to_string(s.p99_us) + " us, max " +
         std::to_string(s.max_us) + " us";
}

}  // namespace plat
