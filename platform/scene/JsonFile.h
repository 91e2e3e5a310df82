#pragma once
// Reading the JSON of scene data: `//` and `/* */` comments allowed, syntax errors reported with line and
// column, a member given twice in one object reported (the first value would be lost silently), nesting
// deeper than 128 levels refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/SceneErrors.h"

namespace plat {

class JsonFile {
 public:
  // `file` names the text in messages.
  static std::optional<nlohmann::json> parse(std::string_view text, std::string_view file,
                                             SceneErrors& errors);
  // Reads and parses a file; a missing or unreadable file is an error too.
  static std::optional<nlohmann::json> read(const std::filesystem::path& path, std::string_view file,
                                            SceneErrors& errors);
};

}  // namespace plat
