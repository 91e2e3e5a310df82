// The number parsers and formatters on any bytes: nothing crashes, and what the formatters write the
// parsers read back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/text/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto v = plat::parse_float_en_us(text)) {
    if (!std::isfinite(*v)) std::abort();  // refuses what a float cannot hold
    if (!plat::parse_float_en_us(plat::format_f2(*v))) std::abort();
    if (!plat::parse_float_en_us(plat::format_g7(*v))) std::abort();
  }
  if (auto i = plat::parse_int(text))
    if (plat::parse_int(plat::format_int(*i)) != i) std::abort();
  // Any bit pattern as a float, and as a span of seconds.
  if (size >= 8) {
    float f;
    double d;
    std::memcpy(&f, data, 4);
    std::memcpy(&d, data, 8);
    const std::string f2 = plat::format_f2(f), g7 = plat::format_g7(f), hhmm = plat::format_hhmm(d);
    if (std::isfinite(f) && (!plat::parse_float_en_us(f2) || !plat::parse_float_en_us(g7))) std::abort();
    if (hhmm.size() != 5 || hhmm[2] != ':') std::abort();
  }
  return 0;
}
