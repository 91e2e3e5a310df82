#include "platform/anim/Playhead.h"

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"

namespace plat {

double Playhead::normalized(const AnimState& s) const {
  const std::int64_t len = seconds_to_ns(s.length);
  return len > 0 ? static_cast<double>(time_ns_) / static_cast<double>(len) : 1.0;
}

bool Playhead::finished(const AnimState& s) const { return !s.loop && time_ns_ >= seconds_to_ns(s.length); }

bool Playhead::fire_between(std::int64_t from, std::int64_t to, bool include_from, const AnimState& s,
                            const std::function<bool(const AnimEvent&)>& fire) {
  std::vector<std::pair<std::int64_t, const AnimEvent*>> due;
  for (const auto& e : s.events) {
    const std::int64_t t = seconds_to_ns(e.time);
    if ((include_from ? t >= from : t > from) && t <= to) due.emplace_back(t, &e);
  }
  // Time order; events at the same time keep their listed order.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& d : due)
    if (!fire(*d.second)) return false;
  return true;
}

void Playhead::advance(std::int64_t dt_ns, const AnimState& s,
                       const std::function<bool(const AnimEvent&)>& fire) {
  if (state_ < 0) return;
  dt_ns = std::max<std::int64_t>(0, dt_ns);
  const bool include_start = fresh_;
  fresh_ = false;
  const std::int64_t len = seconds_to_ns(s.length);
  const std::int64_t from = time_ns_;
  // The new time is set before any event fires: an event may restart this playhead.
  if (!s.loop || len <= 0) {
    const std::int64_t to = std::min(from + dt_ns, std::max<std::int64_t>(len, 0));
    if (to <= from && !include_start) return;
    time_ns_ = to;
    fire_between(from, to, include_start, s, fire);
    return;
  }
  const std::int64_t end = from + dt_ns;
  if (end <= len) {
    time_ns_ = end;
    fire_between(from, end, include_start, s, fire);
    return;
  }
  // Wrapped round `passes` times; the rest lies in (0, len].
  const std::int64_t passes = (end - 1) / len;
  const std::int64_t rest = end - passes * len;
  time_ns_ = rest;
  if (!fire_between(from, len, include_start, s, fire)) return;
  // Whole passes inside one frame fire their events too, up to a few passes.
  for (std::int64_t p = 1; p < std::min<std::int64_t>(passes, 16); ++p)
    if (!fire_between(0, len, true, s, fire)) return;
  fire_between(0, rest, true, s, fire);
}

}  // namespace plat
