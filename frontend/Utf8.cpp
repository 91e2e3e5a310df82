/*
 * Decodes UTF-8 one code point at a time; decode loops over next, which moves pos on by at least
 * one byte even for broken input, so the loop ends.
 */
#include "frontend/Utf8.h"

namespace frontend {

char32_t Utf8::next(std::string_view text, std::size_t& pos) {
  constexpr char32_t kBad = 0xFFFD;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  int extra = 0;
  char32_t cp = 0, min = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return kBad;
  }
  // With extra = 2 at pos 3 the text must hold at least 6 bytes.
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {  // cut short
    ++pos;
    return kBad;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char b = byte(pos + static_cast<std::size_t>(i));
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kBad;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  // The bytes C0 80 give 0, below the min of 0x80, so they read as one U+FFFD with both bytes
  // consumed.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBad;
  return cp;
}

std::u32string Utf8::decode(std::string_view text) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < text.size()) out.push_back(next(text, pos));
  return out;
}

}  // namespace frontend
