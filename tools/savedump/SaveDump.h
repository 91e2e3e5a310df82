#pragma once
// Prints a save folder as JSON, for people and for tests. Files are opened read-only and never
// altered, damaged ones included (the game, not this tool, sets those aside).
//
// {
//   "folder": "/home/p/.local/share/corner-grocer/saves",
//   "files": [
//     {"file": "save.zqs", "entries": [
//       {"key": "Balance", "type": "float", "value": 700.0},
//       {"key": "U pos", "type": "vec3", "value": [3.8, -8.7, 14.0]}]},
//     {"file": "slotData.zqs", "error": "file is not a database"}],
//   "set_aside": ["save.zqs.damaged-1"]
// }
//
// Floats print in their shortest form that reads back as the same float (NaN and infinities as the
// strings "nan", "inf", "-inf"); rotations as [x, y, z, w], colours as [r, g, b, a]. Text that is not
// valid UTF-8 shows U+FFFD in place of the bad bytes.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/save/SaveValue.h"

class SaveDump {
 public:
  // Exit codes of the tool.
  static constexpr int kOk = 0;
  static constexpr int kBadFolder = 1;  // missing, not a folder, unreadable (or bad arguments)
  static constexpr int kBadFile = 2;    // the JSON was printed, but a file in it could not be read

  static int run(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);
  static nlohmann::ordered_json value_json(const plat::SaveValue& value);
};
