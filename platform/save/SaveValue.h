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

template <class T, class Variant>
struct IsVariantAlternative;
template <class T, class... Ts>
struct IsVariantAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

// True for exactly the eight types a save file holds.
template <class T>
inline constexpr bool kIsSaveType = IsVariantAlternative<T, SaveValue>::value;

struct SaveEntry {
  std::string key;
  SaveValue value;
};

// "string", "bool", "int", "float", "vec3", "quat", "color", "string_list".
std::string_view save_type_name(std::size_t type_index);
inline std::string_view save_type_name(const SaveValue& v) { return save_type_name(v.index()); }

// A key or file name in quotes for log messages, with control bytes (U+0000 among them) shown as
// \xNN so the message stays one readable line.
std::string quoted(std::string_view bytes);

}  // namespace plat
