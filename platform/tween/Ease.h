#pragma once
// Easing curves of the tweens: progress t in [0, 1] to eased progress (0 at 0, 1 at 1).
#include <optional>
#include <string_view>

#include "platform/core/TypeInfo.h"

namespace plat {

enum class Ease { Linear, InSine, InOutSine, OutQuad, OutBounce };

// The curve a tween uses when its caller names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float ease(Ease curve, float t);
std::string_view ease_name(Ease curve);
std::optional<Ease> ease_from_name(std::string_view name);

// Scene data names a curve by its name ("InOutSine") or by its number.
template <>
struct Codec<Ease, void> : NoRefs<Ease> {
  static bool load(Ease& v, const Json& j, RefResolver&, std::string& err);
  static Json dump(const Ease& v) { return std::string(ease_name(v)); }
};

}  // namespace plat
