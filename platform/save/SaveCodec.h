#pragma once
// How a save value is written as bytes in a file: a fixed little-endian layout that is the same on
// every machine, so floats keep their exact bits (and strings their U+0000 characters).
//   string       the bytes as they are
//   bool         one byte, 0 or 1
//   int          4 bytes, two's complement
//   float        4 bytes, the IEEE-754 bits
//   vec3         x, y, z as floats (12 bytes)
//   quat         x, y, z, w as floats (16 bytes)
//   color        r, g, b, a as floats (16 bytes)
//   string_list  for each string: its length as 4 bytes, then its bytes
// The type travels next to the bytes as the value's SaveType number.
#include <optional>
#include <string>
#include <string_view>

#include "platform/save/SaveValue.h"

namespace plat {

class SaveCodec {
 public:
  static std::string encode(const SaveValue& value);
  // nullopt when the type number is unknown or the bytes do not have that type's exact layout.
  static std::optional<SaveValue> decode(int type, std::string_view bytes);
};

}  // namespace plat
