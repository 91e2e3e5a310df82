#include "platform/save/SqliteSaveBackend.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

#include "platform/core/Log.h"

namespace plat {
namespace {

// The files SQLite keeps next to a database; they travel with it when it is set aside.
constexpr std::string_view kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

std::string shown(const std::filesystem::path& p) { return quote_bytes(p.string()); }

}  // namespace

SqliteSaveBackend::SqliteSaveBackend(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::error_code made = ec;
  folder_ok_ = std::filesystem::is_directory(folder_, ec);
  if (!folder_ok_) {
    // Say why: a file stands there, or the folder is missing and cannot be made (a file in the way
    // further up, no rights to make it).
    std::string why;
    if (std::filesystem::exists(folder_, ec))
      why = "it is a file, not a folder";
    else
      why = "it is missing and cannot be made" + (made ? " (" + made.message() + ")" : std::string());
    Log::error("save: cannot use the save folder " + shown(folder_) + ": " + why +
               "; nothing will be saved this run");
  } else if (::access(folder_.c_str(), W_OK) != 0) {
    // What it holds is still read; each file then reports that its changes stay in memory.
    Log::error("save: cannot use the save folder " + shown(folder_) +
               " for writing: it is not writable; changes are kept in memory this run");
  }
}

SqliteSaveBackend::~SqliteSaveBackend() = default;

std::filesystem::path SqliteSaveBackend::default_folder(std::string_view app_name) {
  const std::filesystem::path app = std::filesystem::path(app_name) / "saves";
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    const std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / app;
  }
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share" / app;
  return std::string(app_name) + "-saves";
}

std::filesystem::path SqliteSaveBackend::path_of(std::string_view file) const {
  return folder_ / std::string(file);
}

SqliteSaveBackend::Handle* SqliteSaveBackend::use(std::string_view file, bool create) {
  // The store checks names too; this keeps the backend safe on its own.
  if (!folder_ok_ || !is_save_file_name(file)) return nullptr;
  // Two tries: a damaged file is set aside once, then a fresh one is made in its place.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (auto it = handles_.find(file); it != handles_.end()) return &it->second;
    auto opened = SqliteSaveFile::open(path_of(file), SqliteSaveFile::Access::ReadWrite, create);
    switch (opened.status) {
      case SqliteSaveFile::Status::Ok: {
        const bool read_only = opened.file->read_only();
        if (read_only) report_memory_only(file, "it cannot be written");
        // A read-only file is still read once, so this run starts from what it holds.
        return &(handles_[std::string(file)] = Handle{std::move(opened.file), read_only});
      }
      case SqliteSaveFile::Status::Missing:
        return nullptr;
      case SqliteSaveFile::Status::Unavailable:
        report_memory_only(file, opened.reason);
        return &(handles_[std::string(file)] = Handle{nullptr, true});
      case SqliteSaveFile::Status::Damaged:
        set_aside(file, opened.reason);
        if (!create) return nullptr;
        break;
    }
  }
  return nullptr;
}

void SqliteSaveBackend::report_memory_only(std::string_view file, const std::string& why) {
  Log::error("save: cannot use the save file " + shown(path_of(file)) + " (" + why +
             "); its changes are kept in memory only this run");
}

void SqliteSaveBackend::set_aside(std::string_view file, const std::string& reason) {
  handles_.erase(std::string(file));  // closes it first
  const std::filesystem::path from = path_of(file);
  std::error_code ec;
  auto exists = [&](const std::filesystem::path& p) {
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
  };
  auto taken = [&](const std::string& name) {
    if (exists(folder_ / name)) return true;
    for (auto sfx : kJournalSuffixes)
      if (exists(folder_ / (name + std::string(sfx)))) return true;
    return false;
  };
  std::string aside;
  for (int n = 1;; ++n) {
    aside = std::string(file) + ".damaged-" + std::to_string(n);
    if (!taken(aside)) break;
  }
  std::filesystem::rename(from, folder_ / aside, ec);
  if (ec) {
    report_memory_only(file, reason + "; moving it aside failed: " + ec.message());
    handles_[std::string(file)] = Handle{nullptr, true};
    return;
  }
  for (auto sfx : kJournalSuffixes) {
    const std::filesystem::path j = folder_ / (std::string(file) + std::string(sfx));
    if (exists(j)) std::filesystem::rename(j, folder_ / (aside + std::string(sfx)), ec);
  }
  Log::error("save: cannot read the save file " + shown(from) + " (" + reason + "); kept it as " +
             quote_bytes(aside) + " and started it again empty");
}

std::optional<std::vector<SaveEntry>> SqliteSaveBackend::load_file(std::string_view file) {
  Handle* h = use(file, false);
  if (!h || !h->db) return std::nullopt;
  std::string error;
  auto contents = h->db->read_all(error);
  if (!contents) {
    set_aside(file, "damaged: " + error);
    return std::nullopt;
  }
  for (const auto& bad : contents->bad) {
    Log::error("save: skipped the entry " + quote_bytes(bad.key) + " of " + shown(path_of(file)) + " (" +
               bad.reason + "); it stays in the file until the key is saved again");
  }
  return std::move(contents->entries);
}

void SqliteSaveBackend::write(std::string_view file, std::string_view key, const SaveValue& value) {
  Handle* h = use(file, true);
  if (!h || h->memory_only) return;
  if (std::string error; !h->db->write(key, value, error))
    Log::error("save: could not write " + quote_bytes(key) + " to " + shown(path_of(file)) + ": " + error);
}

void SqliteSaveBackend::erase(std::string_view file, std::string_view key) {
  Handle* h = use(file, false);
  if (!h || h->memory_only) return;
  if (std::string error; !h->db->erase(key, error))
    Log::error("save: could not delete " + quote_bytes(key) + " from " + shown(path_of(file)) + ": " + error);
}

std::vector<std::string> SqliteSaveBackend::files() {
  std::vector<std::string> out;
  std::error_code ec;
  if (!folder_ok_) return out;
  for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = e.path().filename().string();
    if (is_save_file_name(name) && e.is_regular_file(ec)) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace plat
