/*
 * Converts between calendar dates, float seconds and whole nanoseconds. The fake wall clock is
 * stored as one nanosecond count: setting it turns a date into that count, `advance` moves it
 * along with the frames, and reading it turns the count back into a date. The real wall clock is
 * read from the system at each call.
 */
#include "platform/core/Clock.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace plat {
namespace {
// Days since 1970-01-01 for a civil date (proleptic Gregorian).
std::int64_t days_from_civil(int y, int m, int d) {
  // Years run from March here, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down for
  // negative years: -1 gives era -1, not 0.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<std::int64_t>(era) * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
WallTime from_epoch_ns(std::int64_t ns) {
  std::int64_t secs = ns / 1000000000;
  const int ms = static_cast<int>((ns % 1000000000) / 1000000);
  std::int64_t days = secs / 86400;
  std::int64_t rem = secs % 86400;
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  // Takes the leap days out before dividing by 365. The era's last day, 146096, gives (146096 -
  // 100 + 4 - 1) / 365 = 399, still inside the era.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  WallTime w;
  w.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  w.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  w.year = static_cast<int>(yoe + era * 400 + (w.month <= 2));
  w.hour = static_cast<int>(rem / 3600);
  w.minute = static_cast<int>((rem % 3600) / 60);
  w.second = static_cast<int>(rem % 60);
  w.millisecond = ms;
  return w;
}
}  // namespace

void Clock::use_fake_wall_clock(const WallTime& s) {
  wall_fake_ = true;
  wall_ns_ = (days_from_civil(s.year, s.month, s.day) * 86400 + s.hour * 3600 + s.minute * 60 + s.second) *
                 1000000000LL +
             s.millisecond * 1000000LL;
}

WallTime Clock::wall_now() const {
  if (wall_fake_) return from_epoch_ns(wall_ns_);
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  WallTime w;
  w.year = tm.tm_year + 1900;
  w.month = tm.tm_mon + 1;
  w.day = tm.tm_mday;
  w.hour = tm.tm_hour;
  w.minute = tm.tm_min;
  w.second = tm.tm_sec;
  return w;
}

double Clock::wall_seconds() const {
  if (wall_fake_) return static_cast<double>(wall_ns_) * 1e-9;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int64_t seconds_to_ns(float seconds) {
  // Written as a negation because NaN fails every comparison; `seconds <= 0` would let it through.
  if (!(seconds > 0.0f)) return 0;
  // Animators ask for the same few clip lengths every frame: the last answers are kept.
  struct Known {
    float seconds = 0.0f;
    std::int64_t ns = 0;
  };
  // One cache per thread, so no lock is needed.
  thread_local Known known[8];
  thread_local unsigned next = 0;
  for (const Known& k : known)
    if (k.seconds == seconds && k.ns != 0) return k.ns;
  char buf[32];
  // `to_chars` writes the shortest decimal that reads back as the same float. 0.1f becomes "0.1"
  // and then 100000000 ns, while widening the float directly would give 100000001.
  const auto r = std::to_chars(buf, buf + sizeof buf, seconds);
  double decimal = static_cast<double>(seconds);
  std::from_chars(buf, r.ptr, decimal);
  const double ns = std::round(decimal * 1e9);
  // Capped far below the int64 range, so that now + wait never overflows (about 73 years).
  constexpr std::int64_t kMax = INT64_MAX / 4;
  // Compared as a double first, since casting a value outside the int64 range is undefined.
  const std::int64_t out = ns >= static_cast<double>(kMax) ? kMax : static_cast<std::int64_t>(ns);
  // The oldest slot is overwritten. An `ns` of 0 marks an empty slot, so zero results are not
  // stored.
  if (out != 0) known[next++ % 8] = Known{seconds, out};
  return out;
}

}  // namespace plat
