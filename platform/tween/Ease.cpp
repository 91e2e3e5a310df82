/*
 * Turns linear tween progress into eased progress and converts curves to and from scene data.
 * Saving, loading by name and the range check on numbers share one name table. Progress at or past
 * either end is answered before the formulas, which see just values strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plat {
namespace {
constexpr double kPi = 3.14159265358979323846;
// Indexed by the enum's value, so the order must match Ease; swapping two names here would change
// which curve each of them loads.
constexpr std::array<std::string_view, 5> kNames = {"Linear", "InSine", "InOutSine", "OutQuad", "OutBounce"};

// Four parabolas that meet at height 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and
// the second starts at 0.25 + 0.75 = 1. The added constants are the low points of the bounces.
double out_bounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1.0 / d) return n * t * t;
  if (t < 2.0 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}
}  // namespace

float ease(Ease curve, float tf) {
  if (!(tf > 0.0f)) return 0.0f;  // also NaN
  if (tf >= 1.0f) return 1.0f;
  const double t = tf;
  double v = t;
  switch (curve) {
    case Ease::Linear:
      v = t;
      break;
    case Ease::InSine:
      v = 1.0 - std::cos(t * kPi / 2.0);
      break;
    case Ease::InOutSine:
      v = -(std::cos(kPi * t) - 1.0) / 2.0;
      break;
    case Ease::OutQuad:
      v = 1.0 - (1.0 - t) * (1.0 - t);
      break;
    case Ease::OutBounce:
      v = out_bounce(t);
      break;
  }
  return static_cast<float>(v);
}

std::string_view ease_name(Ease curve) {
  const auto i = static_cast<std::size_t>(curve);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> ease_from_name(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

bool Codec<Ease, void>::load(Ease& v, const Json& j, RefResolver&, std::string& err) {
  if (j.is_string()) {
    if (auto e = ease_from_name(j.get<std::string>())) {
      v = *e;
      return true;
    }
  } else if (j.is_number_integer()) {
    const auto n = j.get<long long>();
    // Checked before the cast, so no value outside the enum is produced; a refused number leaves v
    // unchanged.
    if (n >= 0 && n < static_cast<long long>(kNames.size())) {
      v = static_cast<Ease>(n);
      return true;
    }
  }
  err = "expected an easing curve: Linear, InSine, InOutSine, OutQuad or OutBounce";
  return false;
}

}  // namespace plat
