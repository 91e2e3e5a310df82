#pragma once
// The save backend on disk: every save file of the folder lives in one SQLite database,
// "saves.db" (see SaveDatabase), so a frame's changes commit as one transaction whatever files they
// touch. The folder belongs to one game at a time: the backend holds an advisory lock on
// "saves.lock" while it lives, and a second game on the folder is refused (refusal()) and touches
// nothing. Nothing in the folder that is a symbolic link is followed: such a folder is refused too.
//
// Trouble that passes (no space, I/O errors, a lock held by another program, a file that cannot be
// opened now) is never taken for damage: the file stays, the commit fails and the store tries again.
// Only a file proven not to be a save (foreign or corrupt) is moved aside, once per run, as
// "<name>.damaged-<n>" (never deleted, never overwritten; its journal files go with it), and a fresh
// one is made in its place.
//
// A folder in the older layout (one database per save file) is read once and converted; the old
// files are then moved into the folder "old-layout".
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/SaveBackend.h"
#include "platform/save/SaveDatabase.h"

namespace plat {

class SqliteSaveBackend : public SaveBackend {
 public:
  static constexpr std::string_view kDatabase = "saves.db";
  static constexpr std::string_view kLock = "saves.lock";
  static constexpr std::string_view kOldLayout = "old-layout";

  struct Options {
    // Only reads, for tools: no lock, no conversion, nothing set aside, nothing made; a folder in the
    // older layout is read file by file as it is.
    bool read_only = false;
  };

  // The folder is made when missing (not when read-only).
  explicit SqliteSaveBackend(std::filesystem::path folder, Options options);
  explicit SqliteSaveBackend(std::filesystem::path folder)
      : SqliteSaveBackend(std::move(folder), Options{}) {}
  ~SqliteSaveBackend() override;

  // For the program's data folder name `app`: $XDG_DATA_HOME/<app>/saves, or ~/.local/share/<app>/saves
  // when XDG_DATA_HOME is unset or not absolute; "<app>-saves" in the working folder when there is no
  // home either.
  static std::filesystem::path default_folder(std::string_view app);
  const std::filesystem::path& folder() const { return folder_; }

  SaveLoad load() override;
  Commit commit(const SaveBatch& batch, std::string& error) override;
  std::string refusal() const override { return refusal_; }
  std::vector<std::string> set_aside() const override;

 private:
  void take_lock();
  void refuse_links();
  SaveLoad load_read_only();
  // Reads the files of the older layout; nullopt (with `error`) when one cannot be read now.
  std::optional<std::vector<SaveFileData>> read_old_layout(std::string& error);
  std::vector<std::string> old_layout_files() const;
  void move_old_layout_aside(const std::vector<std::string>& names);
  // Moves a damaged file (and its journal files) aside under a new name that nothing has yet.
  bool move_aside(std::string_view name, const std::string& reason);
  std::filesystem::path path_of(std::string_view name) const { return folder_ / std::string(name); }

  std::filesystem::path folder_;
  Options options_;
  bool folder_ok_ = false;
  std::string refusal_;
  int lock_fd_ = -1;
  std::unique_ptr<SaveDatabase> db_;
  bool set_aside_once_ = false;  // the database was set aside this run: never twice
};

}  // namespace plat
