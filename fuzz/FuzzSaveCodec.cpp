// The save value codec on any bytes: decoding never crashes, and whatever decodes encodes back to the
// very same bytes (one layout per value, so nothing is lost or changed on the way through a save).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/save/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int type = static_cast<int>(data[0] % 10) - 1;  // -1 and 8 are no types
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (auto value = plat::SaveCodec::decode(type, bytes)) {
    if (static_cast<int>(value->index()) != type) std::abort();
    if (plat::SaveCodec::encode(*value) != bytes) std::abort();
  }
  return 0;
}
