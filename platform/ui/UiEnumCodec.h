#pragma once
// Scene-data codec for the interface's enums: written by name ("center", "world") or by number.
#include <array>
#include <cctype>
#include <climits>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/TypeInfo.h"

namespace plat {

template <class E, std::size_t N>
using EnumNames = std::array<std::pair<std::string_view, E>, N>;

template <class E, const auto& Names>
struct NamedEnumCodec : NoRefs<E> {
  static bool load(E& v, const Json& j, RefResolver&, std::string& err) {
    long long n = 0;
    std::string not_whole;
    if (j.is_number_integer()) {
      // A number beyond int is no value of the enum (never wrapped onto one).
      if (json_whole_number(j, INT_MIN, INT_MAX, n, not_whole))
        for (auto& [name, value] : Names)
          if (static_cast<int>(value) == n) {
            v = value;
            return true;
          }
    } else if (j.is_string()) {
      const std::string s = lower(j.get<std::string>());
      for (auto& [name, value] : Names)
        if (name == s) {
          v = value;
          return true;
        }
    }
    err = "expected one of";
    for (std::size_t i = 0; i < Names.size(); ++i)
      err += (i ? ", \"" : " \"") + std::string(Names[i].first) + "\"";
    return false;
  }
  static Json dump(const E& v) {
    for (auto& [name, value] : Names)
      if (value == v) return std::string(name);
    return static_cast<int>(v);
  }

 private:
  static std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
};

}  // namespace plat
