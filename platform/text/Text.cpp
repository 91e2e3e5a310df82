#include "platform/text/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace plat {
namespace {

std::string non_finite(float v) {
  if (std::isnan(v)) return "nan";
  return v < 0 ? "-inf" : "inf";
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Length of the run of digits at the start of `s`.
std::size_t digit_run(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size() && is_digit(s[n])) ++n;
  return n;
}

}  // namespace

std::string format_f2(float v) {
  if (!std::isfinite(v)) return non_finite(v);
  // Every float is exact as a double, and its exact decimal expansion has at most 39 integer and
  // 149 fraction digits, so this prints the true value with nothing rounded yet.
  char buf[200];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(v)), std::chars_format::fixed, 149);
  const std::string_view exact(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t point = exact.find('.');
  std::string out(exact.substr(0, point + 3));
  // A third decimal of 5 or more means the dropped part is at least half a cent: round the
  // magnitude up, which is "away from zero" for both signs.
  if (exact[point + 3] >= '5') {
    std::size_t i = out.size();
    bool carry = true;
    while (carry && i > 0) {
      --i;
      if (out[i] == '.') continue;
      if (out[i] == '9') {
        out[i] = '0';
      } else {
        ++out[i];
        carry = false;
      }
    }
    if (carry) out.insert(out.begin(), '1');
  }
  const bool is_zero = out.find_first_not_of("0.") == std::string::npos;
  if (v < 0 && !is_zero) out.insert(out.begin(), '-');
  return out;
}

std::string format_g7(float v) {
  if (!std::isfinite(v)) return non_finite(v);
  // to_chars in general form with a precision is %.7g in the C locale, trailing zeros already gone.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  return std::string(buf, res.ptr);
}

std::string format_int(long long v) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string format_hhmm(double seconds) {
  if (!std::isfinite(seconds)) return "00:00";
  double minutes = std::fmod(std::floor(seconds / 60.0), 24.0 * 60.0);
  if (minutes < 0) minutes += 24.0 * 60.0;
  const int total = static_cast<int>(minutes);
  const int hh = total / 60, mm = total % 60;
  std::string out = "00:00";
  out[0] = static_cast<char>('0' + hh / 10);
  out[1] = static_cast<char>('0' + hh % 10);
  out[3] = static_cast<char>('0' + mm / 10);
  out[4] = static_cast<char>('0' + mm % 10);
  return out;
}

std::optional<float> parse_float_en_us(std::string_view text) {
  std::string_view s = trim_blanks(text);
  // Rebuilt without separators and '+' so from_chars (which reads neither) sees plain digits;
  // everything it would accept beyond that (inf, nan, hex) is refused here first.
  std::string clean;
  clean.reserve(s.size());
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (negative) clean += '-';

  // Integer part: "1234" or "1,234,567" (first group 1-3 digits, then groups of exactly 3).
  std::size_t run = digit_run(s);
  const std::size_t first_group = run;
  std::size_t int_digits = run;
  clean.append(s.substr(0, run));
  s.remove_prefix(run);
  while (!s.empty() && s.front() == ',') {
    if (first_group == 0 || first_group > 3) return std::nullopt;
    s.remove_prefix(1);
    run = digit_run(s);
    if (run != 3) return std::nullopt;
    clean.append(s.substr(0, 3));
    int_digits += 3;
    s.remove_prefix(3);
  }
  std::size_t frac_digits = 0;
  if (!s.empty() && s.front() == '.') {
    s.remove_prefix(1);
    frac_digits = digit_run(s);
    clean += '.';
    clean.append(s.substr(0, frac_digits));
    s.remove_prefix(frac_digits);
  }
  if (int_digits + frac_digits == 0) return std::nullopt;

  long long exponent = 0;  // saturated; only used to tell overflow from underflow below
  if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
    clean += 'e';
    s.remove_prefix(1);
    bool exp_negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
      exp_negative = s.front() == '-';
      if (exp_negative) clean += '-';
      s.remove_prefix(1);
    }
    run = digit_run(s);
    if (run == 0) return std::nullopt;
    for (char c : s.substr(0, run)) exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
    if (exp_negative) exponent = -exponent;
    clean.append(s.substr(0, run));
    s.remove_prefix(run);
  }
  if (!s.empty()) return std::nullopt;

  float value = 0;
  const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (res.ec == std::errc() && res.ptr == clean.data() + clean.size() && std::isfinite(value)) return value;
  if (res.ec != std::errc::result_out_of_range) return std::nullopt;

  // Out of range: too large (refused) or too small (reads as zero). Decimal magnitude of the
  // number: the count of integer digits after leading zeros, or minus the count of leading zeros
  // in the fraction, plus the exponent. Floats only run out above 1e38 and below 1e-45.
  const std::string_view digits(clean);
  const std::size_t begin = negative ? 1 : 0;
  const std::size_t first_nonzero = digits.find_first_not_of("0.", begin);
  long long magnitude = exponent;
  if (first_nonzero != std::string_view::npos) {
    const long long point = static_cast<long long>(begin + int_digits);
    const long long at = static_cast<long long>(first_nonzero);
    magnitude += at < point ? point - at : point - at + 1;
  }
  if (magnitude > 0) return std::nullopt;
  return negative ? -0.0f : 0.0f;
}

std::optional<int> parse_int(std::string_view text) {
  std::string_view s = trim_blanks(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || digit_run(s) != s.size()) return std::nullopt;
  std::string clean = negative ? "-" : "";
  clean.append(s);
  int value = 0;
  const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) return std::nullopt;
  return value;
}

}  // namespace plat
