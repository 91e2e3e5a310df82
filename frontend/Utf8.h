#pragma once
// UTF-8 to code points for drawing text. A broken or overlong sequence reads as U+FFFD and decoding
// goes on with the next byte, so no game text can stop the drawer.
#include <string>
#include <string_view>

namespace frontend {

class Utf8 {
 public:
  // Decodes one code point at `pos` and moves `pos` past it. Call while pos < text.size().
  static char32_t next(std::string_view text, std::size_t& pos);
  static std::u32string decode(std::string_view text);
};

}  // namespace frontend
