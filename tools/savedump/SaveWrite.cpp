/*
 * Turns a parsed JSON dump into typed save values and stores them in a save folder, making each
 * named file match its entry list. Data flows one way: run reads the whole stream, parse checks
 * its structure and names, value_of converts each value, and only then does run open the store. A
 * failure in the first stages returns an empty optional, so nothing has been touched by then.
 * Store failures are instead gathered from the shared log, which run clears beforehand and reads
 * afterwards.
 */
#include "SaveWrite.h"

#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"

namespace {

using json = nlohmann::json;

// Accepts a JSON number or one of three exact strings, since JSON has no literal for NaN or
// infinity.
std::optional<float> float_of(const json& v) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (s == "inf") return std::numeric_limits<float>::infinity();
    if (s == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // Checked as a double before narrowing: 1e39 is refused rather than ending up as infinity.
  if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

// The length must be exactly N, and one bad element rejects the whole array.
template <std::size_t N>
std::optional<std::array<float, N>> floats_of(const json& v) {
  if (!v.is_array() || v.size() != N) return std::nullopt;
  std::array<float, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    auto f = float_of(v[i]);
    if (!f) return std::nullopt;
    out[i] = *f;
  }
  return out;
}

}  // namespace

// The type name picks the branch and the JSON value must fit it. Nothing is coerced from text or
// booleans, so "5" is no int.
std::optional<plat::SaveValue> SaveWrite::value_of(const std::string& type, const json& v) {
  using plat::SaveValue;
  if (type == "string" && v.is_string()) return SaveValue(v.get<std::string>());
  if (type == "bool" && v.is_boolean()) return SaveValue(v.get<bool>());
  // A number written 1.0 is held as floating point and refused here, while type float takes both 1
  // and 1.0. 3000000000 is an integer but exceeds a 32-bit int, so it is refused too.
  if (type == "int" && v.is_number_integer()) {
    const auto i = v.get<long long>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return SaveValue(static_cast<int>(i));
  }
  if (type == "float") {
    if (auto f = float_of(v)) return SaveValue(*f);
    return std::nullopt;
  }
  if (type == "vec3") {
    if (auto f = floats_of<3>(v)) return SaveValue(plat::Vec3((*f)[0], (*f)[1], (*f)[2]));
    return std::nullopt;
  }
  if (type == "quat") {
    // Dumped as [x, y, z, w]; the quaternion is built from w first.
    if (auto f = floats_of<4>(v)) return SaveValue(plat::Quat((*f)[3], (*f)[0], (*f)[1], (*f)[2]));
    return std::nullopt;
  }
  if (type == "color") {
    if (auto f = floats_of<4>(v)) return SaveValue(plat::Color{(*f)[0], (*f)[1], (*f)[2], (*f)[3]});
    return std::nullopt;
  }
  if (type == "string_list" && v.is_array()) {
    std::vector<std::string> list;
    for (const auto& s : v) {
      if (!s.is_string()) return std::nullopt;
      list.push_back(s.get<std::string>());
    }
    return SaveValue(std::move(list));
  }
  // Reached by unknown type names and by JSON of the wrong kind, such as a number for "string".
  return std::nullopt;
}

// Stops at the first mistake and describes it in error; on success error is left as it was.
std::optional<std::vector<SaveWrite::File>> SaveWrite::parse(const json& doc, std::string& error) {
  if (!doc.is_object() || !doc.contains("files") || !doc["files"].is_array()) {
    error = "the input is not a savedump document (an object with \"files\": [...])";
    return std::nullopt;
  }
  std::vector<File> files;
  std::set<std::string> names;
  for (std::size_t i = 0; i < doc["files"].size(); ++i) {
    const json& f = doc["files"][i];
    std::string where = "files[" + std::to_string(i) + "]";
    if (!f.is_object() || !f.contains("file") || !f["file"].is_string()) {
      error = where + ": needs \"file\" with the file's name";
      return std::nullopt;
    }
    File file{f["file"].get<std::string>(), {}};
    where += " (" + file.name + ")";
    if (!plat::is_save_file_name(file.name)) {
      error = where + ": not a save file name (a file must stay inside the save folder)";
      return std::nullopt;
    }
    // run treats each listing as the file's complete contents, so a second listing would delete
    // keys that only the first one had.
    if (!names.insert(file.name).second) {
      error = where + ": the file is listed twice";
      return std::nullopt;
    }
    if (f.contains("error") || f.contains("unreadable_entries")) {
      error = where + ": it could not be read when it was dumped, so its contents are not known";
      return std::nullopt;
    }
    // Without this check a misspelt "entries" would pass as a missing one, and run would then
    // empty the file.
    for (auto it = f.begin(); it != f.end(); ++it)
      if (it.key() != "file" && it.key() != "entries") {
        error = where + ": unknown field \"" + it.key() + "\"";
        return std::nullopt;
      }
    // A file without "entries" counts as an empty list, which makes run remove all the keys the
    // store reports for it.
    const json entries = f.value("entries", json::array());
    if (!entries.is_array()) {
      error = where + ": \"entries\" must be a list";
      return std::nullopt;
    }
    std::set<std::string> keys;
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const json& e = entries[k];
      const std::string at = where + " entry " + std::to_string(k);
      if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("type") ||
          !e["type"].is_string() || !e.contains("value")) {
        error = at + ": needs \"key\" (a text), \"type\" and \"value\"";
        return std::nullopt;
      }
      for (auto it = e.begin(); it != e.end(); ++it)
        if (it.key() != "key" && it.key() != "type" && it.key() != "value") {
          error = at + ": unknown field \"" + it.key() + "\"";
          return std::nullopt;
        }
      const std::string key = e["key"].get<std::string>();
      const std::string type = e["type"].get<std::string>();
      auto value = value_of(type, e["value"]);
      if (!value) {
        error = at + " (" + key + "): \"value\" is not a " + type +
                " (types: string, bool, int, float, vec3, quat, color, string_list)";
        return std::nullopt;
      }
      if (!keys.insert(key).second) {
        error = at + " (" + key + "): the key is listed twice";
        return std::nullopt;
      }
      file.entries.push_back({key, std::move(*value)});
    }
    files.push_back(std::move(file));
  }
  return files;
}

int SaveWrite::run(const std::filesystem::path& folder, std::istream& in, std::ostream& err) {
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad or empty input yields a discarded value, tested next.
  const json doc = json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    err << "savedump: the input is not valid JSON; nothing written\n";
    return 2;
  }
  std::string error;
  auto files = parse(doc, error);
  if (!files) {
    err << "savedump: " << error << "; nothing written\n";
    return 2;
  }
  // Errors logged earlier must not affect the exit code below.
  plat::Log::clear();
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder));
    if (const std::string why = store.refusal(); !why.empty()) {
      err << "savedump: " << why << "; nothing written\n";  // a game is running on it, say
      return 1;
    }
    for (const File& f : *files) {
      std::set<std::string> wanted;
      for (const auto& e : f.entries) wanted.insert(e.key);
      for (const std::string& key : store.keys(f.name))
        if (!wanted.count(key)) store.remove(key, f.name);
      // The visit hands save the concrete type held in the entry, so the type named in the JSON
      // selects the overload.
      for (const auto& e : f.entries)
        std::visit([&](const auto& v) { store.save(e.key, v, f.name); }, e.value);
    }
  }
  // The store's scope has ended, so errors logged while it closes are reported as well. Exit code
  // 1 here can follow a partly completed write, because the loop doesn't stop at a failure.
  for (const auto& e : plat::Log::entries())
    if (e.level == plat::LogLevel::Error) err << "savedump: " << e.text << '\n';
  return plat::Log::error_count() > 0 ? 1 : 0;
}
