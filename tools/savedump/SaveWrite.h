#pragma once
// The reverse of SaveDump: reads the JSON that savedump prints and writes it into a save folder
// through the game's own save store, so the folder then holds exactly what the JSON lists for each
// file it names: every entry is written (same key, type and value), keys of those files that the
// JSON does not list are deleted, and files it does not name are left alone. The folder is made
// when missing. The whole input is checked before anything is written: a mistake names the file,
// the entry and the field, and writes nothing.
//
//   savedump --write saves/ < fixture.json
//
// Each entry is {"key": K, "type": T, "value": V} with T one of "string", "bool", "int", "float",
// "vec3", "quat", "color", "string_list"; floats are numbers or "nan", "inf", "-inf"; vec3 is
// [x, y, z], quat [x, y, z, w], color [r, g, b, a]. "folder" and "set_aside" are ignored; a file
// that carries "error" or "unreadable_entries" (it could not be read when it was dumped) is refused.
#include <array>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/save/SaveValue.h"

class SaveWrite {
 public:
  // Exit codes (as SaveDump's): 0 written; 1 the folder cannot be used; 2 the input is not a dump.
  static int run(const std::filesystem::path& folder, std::istream& in, std::ostream& err);

  struct File {
    std::string name;
    std::vector<plat::SaveEntry> entries;
  };
  // The files of a dump, or nothing with `error` set.
  static std::optional<std::vector<File>> parse(const nlohmann::json& doc, std::string& error);
  static std::optional<plat::SaveValue> value_of(const std::string& type, const nlohmann::json& v);
};
