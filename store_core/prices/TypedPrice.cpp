/*
 * Turns typed text into a finite price and tests a price against its limit.
 */
#include "store_core/prices/TypedPrice.h"

#include <cmath>

#include "platform/text/Text.h"

namespace game {

std::optional<float> TypedPrice::parse(std::string_view text) {
  const std::optional<float> v = plat::parse_float_en_us(text);
  // A NaN let through here would also pass too_high, since comparing with NaN is false.
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

bool TypedPrice::too_high(float price, float tolerancePrice) {
  // With a tolerance of 5, 25 is still accepted and 26 is too high.
  return price > tolerancePrice + kAboveTolerance;
}

}  // namespace game
