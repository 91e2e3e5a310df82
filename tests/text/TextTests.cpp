/*
 * Checks the number formatters and parsers of the text library against tables of inputs and
 * expected results. Formatting rows compare finished strings; parsing rows compare optionals,
 * where an empty one means the whole text is refused rather than read up to the bad character.
 * Float results are compared bit by bit, so rounding and the sign of zero count too. The last test
 * puts U+0000 inside the text to be parsed. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/text/Text.h"

using namespace std::string_literals;
using plat::format_f2;
using plat::format_g7;
using plat::format_hhmm;
using plat::format_int;
using plat::parse_float_en_us;
using plat::parse_int;

namespace {

struct FormatCase {
  std::string got;
  std::string want;
};

float sum_of(float step, int times) {
  float v = 0;
  for (int i = 0; i < times; ++i) v += step;
  return v;
}

const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

}  // namespace

TEST(TextFormat, Table) {
  // A value that rounds to zero loses its minus sign: -0.001f gives 0.00. The default text keeps
  // seven significant digits, so 1234567 stays plain while 12345678 turns into 1.234568e+07; on
  // the small side 0.0001 stays plain and 0.00001 becomes 1e-05. Clock text wraps within a day, so
  // -60 seconds reads 23:59.
  const FormatCase cases[] = {
      // Two decimals: exact ties go away from zero, everything else by the float's exact value.
      {format_f2(3.5f), "3.50"},
      {format_f2(-12.5f), "-12.50"},
      {format_f2(700.0f), "700.00"},
      {format_f2(0.125f), "0.13"},
      {format_f2(-0.125f), "-0.13"},
      {format_f2(1.125f), "1.13"},
      {format_f2(2.675f), "2.67"},     // 2.67499995...
      {format_f2(1.005f), "1.00"},     // 1.00499999...
      {format_f2(99.995f), "100.00"},  // 99.99500274..., carries into a new digit
      {format_f2(9.995f), "9.99"},     // 9.99499988...
      {format_f2(-0.001f), "0.00"},
      {format_f2(-0.005f), "0.00"},  // -0.00499999...
      {format_f2(-0.0f), "0.00"},
      {format_f2(sum_of(0.03f, 33)), "0.99"},
      {format_f2(FLT_MAX), "340282346638528859811704183484516925440.00"},
      {format_f2(kNan), "nan"},
      {format_f2(-kInf), "-inf"},
      // Default float text.
      {format_g7(1.1f * 3), "3.3"},
      {format_g7(99.99f), "99.99"},
      {format_g7(214.99f), "214.99"},
      {format_g7(175.0f), "175"},
      {format_g7(2.5f), "2.5"},
      {format_g7(0.1f), "0.1"},
      {format_g7(-0.5f), "-0.5"},
      {format_g7(1234567.0f), "1234567"},
      {format_g7(12345678.0f), "1.234568e+07"},
      {format_g7(1e10f), "1e+10"},
      {format_g7(0.0001f), "0.0001"},
      {format_g7(0.00001f), "1e-05"},
      {format_g7(kNan), "nan"},
      {format_g7(kInf), "inf"},
      {format_int(0), "0"},
      {format_int(-42), "-42"},
      {format_int(LLONG_MIN), "-9223372036854775808"},
      // Clock text of a span: minutes round down, days drop away.
      {format_hhmm(8 * 3600 + 25 * 60), "08:25"},
      {format_hhmm(8 * 3600 + 25 * 60 + 59.9), "08:25"},
      {format_hhmm(24 * 3600), "00:00"},
      {format_hhmm(3 * 24 * 3600 + 13 * 3600 + 7 * 60), "13:07"},
      {format_hhmm(59.9), "00:00"},
      {format_hhmm(-60), "23:59"},
      {format_hhmm(std::nan("")), "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TextParse, Table) {
  struct FloatCase {
    std::string text;
    std::optional<float> want;
  };
  // Too small and too large are treated differently: 1e-50 underflows to zero and is accepted,
  // 1e39 overflows and is refused. The twenty-digit exponents do not fit a 64-bit integer, so they
  // check that reading the exponent itself cannot wrap round.
  const FloatCase floats[] = {
      {" 12.5 ", 12.5f},
      {"\t-3\t", -3.0f},
      {"+7", 7.0f},
      {"1,234.5", 1234.5f},
      {"1,234,567.25", 1234567.25f},
      {"0012", 12.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1e2", 100.0f},
      {"1.5E-3", 0.0015f},
      {"-2e+1", -20.0f},
      {"3.4028235e38", FLT_MAX},
      {"1e-40", 1e-40f},
      {"1e-50", 0.0f},
      {"1e-99999999999999999999", 0.0f},
      {"0e99999999999999999999", 0.0f},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"1.2.3", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"e5", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"--1", std::nullopt},
      {"NaN", std::nullopt},
      {"nan", std::nullopt},
      {"Infinity", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"0x10", std::nullopt},
      {"1e39", std::nullopt},
      {"3.4028236e38", std::nullopt},
      {"-1e99999999999999999999", std::nullopt},
      // Separators only between full groups of three in the integer part.
      {"1,2", std::nullopt},
      {"1234,567", std::nullopt},
      {",5", std::nullopt},
      {"1,,234", std::nullopt},
      {"1,234,", std::nullopt},
      {"1.234,5", std::nullopt},
  };
  for (const auto& c : floats) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    const auto got = parse_float_en_us(c.text);
    // Must be an ASSERT: once both sides agree on having a value, testing got is enough to
    // dereference c.want below.
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      // Comparing bits tells 0.0f from -0.0f, which == would call equal.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(*got), std::bit_cast<std::uint32_t>(*c.want));
    }
  }
  // An underflow keeps the sign of the text, so the result is negative zero.
  EXPECT_TRUE(std::signbit(*parse_float_en_us("-1e-50")));

  struct IntCase {
    std::string text;
    std::optional<int> want;
  };
  // Both ends of int are accepted and one step beyond either is refused. Group separators, which
  // the float parser takes, are refused here.
  const IntCase ints[] = {
      {"42", 42},
      {" -7\t", -7},
      {"+3", 3},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"1,000", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"x1", std::nullopt},
  };
  for (const auto& c : ints) EXPECT_EQ(parse_int(c.text), c.want) << "text: \"" << c.text << "\"";
}

TEST(TextNul, EmbeddedNulIsPartOfTheText) {
  // The s suffix keeps the full length of the literal; converted from a plain char pointer the
  // string would end at the first U+0000 and hold two characters, not four.
  const std::string ok = "OK\0\0"s;
  EXPECT_EQ(ok.size(), 4u);
  // A parser that stopped at the first U+0000 would read these as plain numbers.
  EXPECT_EQ(parse_int("12\0"s), std::nullopt);
  // Joined from two pieces because "\012" in one literal would be an octal escape for a single
  // newline.
  EXPECT_EQ(parse_int("\0"s + "12"), std::nullopt);
  EXPECT_EQ(parse_float_en_us("1.5\0\0"s), std::nullopt);
  EXPECT_EQ(parse_float_en_us("1.5"s + ok), std::nullopt);
  // The same number without U+0000 parses, so the refusals above are due to the embedded
  // characters.
  EXPECT_EQ(parse_float_en_us(" 1.5 "s), 1.5f);
}
