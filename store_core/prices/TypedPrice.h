#pragma once
// A selling price as the player types it into the price panel: an en-US decimal (blanks around, a
// sign, a decimal point, thousands separators, an exponent), read the same on every machine. Anything
// else is refused, and so is every value a float cannot hold as a finite number ("nan", "inf",
// "-1e39", hex): such a price would poison the balance at the next sale. Zero and negative prices are
// accepted; a price more than 20 above the item's tolerance price is too high (compared in float).
#include <optional>
#include <string_view>

namespace game {

struct TypedPrice {
  static constexpr float kAboveTolerance = 20.0f;

  static std::optional<float> parse(std::string_view text);
  static bool too_high(float price, float tolerancePrice);
};

}  // namespace game
