/*
 * Names a value type by its index in SaveValue, escapes raw bytes for messages and decides which
 * names may be save files; nothing here touches the disk.
 */
#include "platform/save/SaveValue.h"

#include <array>

namespace plat {

std::string_view save_type_name(std::size_t type_index) {
  // The names stand in SaveValue's order. A type added there without a name here would still
  // compile and show as an empty string.
  static constexpr std::array<std::string_view, kSaveTypeCount> kNames = {
      "string", "bool", "int", "float", "vec3", "quat", "color", "string_list"};
  return type_index < kNames.size() ? kNames[type_index] : std::string_view("unknown");
}

std::string quote_bytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (char c : bytes) {
    // As a signed char, a UTF-8 byte would be negative and count as below 0x20.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '\\') {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += '\'';
  return out;
}

bool is_save_file_name(std::string_view name) {
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/' || c == '\\') return false;
  }
  for (std::string_view end : {"-wal", "-shm", "-journal"})
    if (name.ends_with(end)) return false;
  return name.find(".damaged-") == std::string_view::npos;
}

}  // namespace plat
