/*
 * Prints a folder of save files as one JSON document on out and reports problems on err.
 * SaveDump::run opens the folder through a read-only store, walks the readable and unreadable
 * files together in name order, and turns each value into JSON with value_json, which passes
 * floats on to float_json. A bad file or entry is noted and the rest is still printed.
 */
#include "SaveDump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"

namespace {

using json = nlohmann::ordered_json;

// JSON has no number for NaN or the infinities, so these become strings.
json float_json(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  // The shortest text of the float, as the double it spells: the JSON then prints that same text.
  char buf[32];
  // 0.1f is written as "0.1" and read back as the double 0.1; a plain cast would print
  // 0.10000000149011612. to_chars adds no terminator, so end marks where the text stops.
  const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  double d = 0;
  std::from_chars(buf, end, d);
  return d;
}

}  // namespace

json SaveDump::value_json(const plat::SaveValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) {
          return float_json(v);
        } else if constexpr (std::is_same_v<T, plat::Vec3>) {
          return json::array({float_json(v.x), float_json(v.y), float_json(v.z)});
        } else if constexpr (std::is_same_v<T, plat::Quat>) {
          return json::array({float_json(v.x), float_json(v.y), float_json(v.z), float_json(v.w)});
        } else if constexpr (std::is_same_v<T, plat::Color>) {
          return json::array({float_json(v.r), float_json(v.g), float_json(v.b), float_json(v.a)});
        } else {
          return v;  // text, bool, int, list of text
        }
      },
      value);
}

int SaveDump::run(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // With ec a file system error does not throw; it counts as not being a folder.
  if (!std::filesystem::is_directory(folder, ec)) {
    err << "savedump: " << folder.string() << " is not a save folder ("
        << (std::filesystem::exists(folder, ec) ? "not a folder" : "it does not exist") << ")\n";
    return kBadFolder;
  }
  // Read-only: nothing is locked, converted, set aside or made.
  plat::SaveStore store(
      std::make_unique<plat::SqliteSaveBackend>(folder, plat::SqliteSaveBackend::Options{.read_only = true}));
  std::vector<std::string> names = store.files();
  // Unreadable files are listed apart, so they are added here and the sort puts them in their
  // places.
  for (const auto& [name, error] : store.unreadable_files()) names.push_back(name);
  std::sort(names.begin(), names.end());

  json files = json::array();
  int code = kOk;
  for (const std::string& name : names) {
    json file = {{"file", name}};
    if (const std::string error = store.file_error(name); !error.empty()) {
      file["error"] = error;
      err << "savedump: cannot read " << (folder / name).string() << " (" << error << ")\n";
      code = kBadFile;
      files.push_back(std::move(file));
      continue;
    }
    json entries = json::array();
    for (const std::string& key : store.keys(name)) {
      const auto value = store.value(key, name);
      entries.push_back(
          {{"key", key}, {"type", plat::save_type_name(*value)}, {"value", value_json(*value)}});
    }
    file["entries"] = std::move(entries);
    // The readable entries of such a file stay in the output; the bad ones are listed beside them
    // with their reasons.
    if (const auto bad_entries = store.unreadable(name); !bad_entries.empty()) {
      json bad = json::array();
      for (const auto& b : bad_entries) bad.push_back({{"key", b.key}, {"error", b.reason}});
      file["unreadable_entries"] = std::move(bad);
      err << "savedump: " << (folder / name).string() << " has " << bad_entries.size()
          << " entries that cannot be read\n";
      // Stays set: a good file after this one does not bring kOk back.
      code = kBadFile;
    }
    files.push_back(std::move(file));
  }
  json set_aside = json::array();
  for (const std::string& name : store.set_aside()) set_aside.push_back(name);
  const json doc = {
      {"folder", folder.string()}, {"files", std::move(files)}, {"set_aside", std::move(set_aside)}};
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw and
  // lose the whole dump.
  out << doc.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
  return code;
}
