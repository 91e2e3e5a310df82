#pragma once
// The value types a save file can hold, and the small helpers every save backend shares.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace plat {

using SaveValue = std::variant<std::string, bool, int, float, Vec3, Quat, Color, std::vector<std::string>>;

// The type tag written next to each value in a file: the value's index in SaveValue.
// Files keep these numbers for good, so only ever add types at the end.
enum class SaveType : int { String, Bool, Int, Float, Vec3, Quat, Color, StringList };
inline constexpr std::size_t kSaveTypeCount = std::variant_size_v<SaveValue>;

namespace detail {
template <class T, class... Ts>
constexpr std::size_t index_in(const std::variant<Ts...>*) {
  constexpr bool same[] = {std::is_same_v<T, Ts>...};
  for (std::size_t i = 0; i < sizeof...(Ts); ++i)
    if (same[i]) return i;
  return sizeof...(Ts);
}
}  // namespace detail

// Index of T in SaveValue (kSaveTypeCount when T is not one of the eight).
template <class T>
inline constexpr std::size_t kSaveTypeIndex = detail::index_in<T>(static_cast<const SaveValue*>(nullptr));
// True for exactly the eight types a save file holds.
template <class T>
inline constexpr bool kIsSaveType = kSaveTypeIndex<T> < kSaveTypeCount;

struct SaveEntry {
  std::string key;
  SaveValue value;
};

// "string", "bool", "int", "float", "vec3", "quat", "color", "string_list".
std::string_view save_type_name(std::size_t type_index);
inline std::string_view save_type_name(const SaveValue& v) { return save_type_name(v.index()); }

// A key or file name in quotes for log messages, with control bytes (U+0000 among them) shown as
// \xNN so the message stays one readable line.
std::string quote_bytes(std::string_view bytes);

// Whether `name` may name a save file. Each file is one file inside the save folder, so a name must
// stay there: not empty, at most 200 bytes, no '/' or '\\', no control bytes, not starting with '.'
// (that also refuses "." and ".."), and not one of the names the store uses next to a file: an
// ending "-wal", "-shm" or "-journal", or a ".damaged-" part (a damaged file that was set aside).
bool is_save_file_name(std::string_view name);

}  // namespace plat
