#include "platform/scene/JsonFile.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace plat {
namespace {

// Everything that walks scene data recurses; a bound on nesting keeps a damaged file from exhausting the
// stack. Object nodes take two levels each (node, children list), so this allows about 60 levels of objects.
constexpr int kMaxDepth = 128;
struct TooDeep {};

// Line and column (both from 1) of a byte offset.
std::string where(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1, line_start = 0;
  for (std::size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - line_start + 1);
}

// The library's message without its own prefix and position.
std::string detail(const std::string& what) {
  const auto col = what.find("column ");
  if (col != std::string::npos) {
    const auto colon = what.find(": ", col);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  const auto bracket = what.find("] ");
  return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

}  // namespace

std::optional<nlohmann::json> JsonFile::parse(std::string_view text, std::string_view file,
                                              SceneErrors& errors) {
  std::vector<std::set<std::string>> keys;  // member names seen, one set per open object
  std::set<std::string> twice;
  const auto watch = [&](int depth, nlohmann::json::parse_event_t ev, nlohmann::json& value) {
    using E = nlohmann::json::parse_event_t;
    if (depth > kMaxDepth) throw TooDeep{};
    if (ev == E::object_start) keys.emplace_back();
    if (ev == E::object_end && !keys.empty()) keys.pop_back();
    if (ev == E::key && !keys.empty() && value.is_string()) {
      const std::string k = value.get<std::string>();
      if (!keys.back().insert(k).second) twice.insert(k);
    }
    return true;
  };
  try {
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), watch, true, true);
    if (!twice.empty()) {
      for (const auto& k : twice) errors.add(file, "", "", "member '" + k + "' is given twice in one object");
      return std::nullopt;
    }
    return j;
  } catch (const TooDeep&) {
    errors.add(file, "", "", "the data is nested deeper than " + std::to_string(kMaxDepth) + " levels");
  } catch (const nlohmann::json::parse_error& e) {
    const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
    errors.add(file, "", "", "broken JSON at " + where(text, at) + ": " + detail(e.what()));
  } catch (const std::exception& e) {
    errors.add(file, "", "", std::string("broken JSON: ") + e.what());
  }
  return std::nullopt;
}

std::optional<nlohmann::json> JsonFile::read(const std::filesystem::path& path, std::string_view file,
                                             SceneErrors& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.add(file, "", "", "cannot read the file");
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return parse(s.str(), file, errors);
}

}  // namespace plat
