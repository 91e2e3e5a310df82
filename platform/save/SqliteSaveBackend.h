#pragma once
// The save backend on disk: each named file is one SQLite database in the save folder
// (see SqliteSaveFile). A file that is damaged, unreadable or not one of our saves is moved aside
// as "<name>.damaged-<n>" (never deleted, never overwritten; its journal files go with it), an
// error naming it is logged and the file starts again empty. Problems never stop the game: when a
// file cannot be used at all, its changes are kept in memory for the rest of the run and an error
// says so.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/save/SaveBackend.h"
#include "platform/save/SqliteSaveFile.h"

namespace plat {

class SqliteSaveBackend : public SaveBackend {
 public:
  // The folder is made when missing.
  explicit SqliteSaveBackend(std::filesystem::path folder);
  ~SqliteSaveBackend() override;

  // For the program's data folder name `app`: $XDG_DATA_HOME/<app>/saves, or ~/.local/share/<app>/saves
  // when XDG_DATA_HOME is unset or not absolute; "<app>-saves" in the working folder when there is no
  // home either.
  static std::filesystem::path default_folder(std::string_view app);
  const std::filesystem::path& folder() const { return folder_; }

  std::optional<std::vector<SaveEntry>> load_file(std::string_view file) override;
  void write(std::string_view file, std::string_view key, const SaveValue& value) override;
  void erase(std::string_view file, std::string_view key) override;
  std::vector<std::string> files() override;

 private:
  struct Handle {
    std::unique_ptr<SqliteSaveFile> db;  // null when the file could not be opened at all
    bool memory_only = false;            // changes are not written (they stay in the store's memory)
  };
  // The file's handle, opening (and with `create`, making) the file on first use. nullptr when there
  // is no file (and none was to be made).
  Handle* use(std::string_view file, bool create);
  // Moves a damaged file (and its journal files) aside under a new name that nothing has yet.
  void set_aside(std::string_view file, const std::string& reason);
  void report_memory_only(std::string_view file, const std::string& why);
  std::filesystem::path path_of(std::string_view file) const;

  std::filesystem::path folder_;
  bool folder_ok_ = false;
  std::map<std::string, Handle, std::less<>> handles_;
};

}  // namespace plat
