#pragma once
// Number <-> text for everything the player sees or types: prices, counts, clock times.
// Nothing here reads the process locale; the game always shows and reads en-US numbers.
// Strings are taken and returned with explicit lengths, so a U+0000 inside one is kept and never
// cuts the text short.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Two decimals with a '.' separator, rounded on the float's exact value with ties away from zero
// (0.125f -> "0.13", 2.675f -> "2.67" because that float is just below 2.675). A result that
// rounds to zero never carries a sign. Non-finite values give "nan", "inf" or "-inf".
std::string format_f2(float v);

// The float's default text form: at most seven significant digits, no trailing zeros and no
// trailing point, exponent form for very large or small values as C's %.7g does
// (3.3000002f -> "3.3", 1e10f -> "1e+10", -0.0f -> "-0").
std::string format_g7(float v);

std::string format_int(long long v);

// A time span as "hh:mm": whole minutes (rounded down), hours of the day only (days dropped).
// A negative span wraps back like a clock ("-60 s" -> "23:59"); a non-finite one gives "00:00".
std::string format_hhmm(double seconds);

// An en-US decimal as a player or a data file writes it: blanks (spaces, tabs) around, an optional
// sign, ',' between groups of exactly three digits in the integer part ("1,234.5"), an optional
// fraction and an optional exponent. Refuses everything else (hex, "inf", "NaN", "1,2", "12a") and
// values too large for a float; values too small for one read as zero.
std::optional<float> parse_float_en_us(std::string_view text);

// A decimal int: blanks around, an optional sign, digits only; refuses values outside int.
std::optional<int> parse_int(std::string_view text);

}  // namespace plat
