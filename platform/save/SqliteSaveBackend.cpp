/*
 * Keeps a folder of saves in a single database, guarded by a lock file. The constructor settles
 * whether the folder can be used, takes the lock and looks for links; its findings go into
 * folder_ok_ and refusal_, which load() and commit() check before they write. load() reads the
 * database, first converting an older layout when there is no database yet. commit() writes
 * through db_ and opens or creates the database when db_ is empty. Both give a damaged database to
 * move_aside() and record that in set_aside_once_.
 */
#include "platform/save/SqliteSaveBackend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/save/SqliteSaveFile.h"

namespace plat {
namespace {

// The files SQLite keeps next to a database; they travel with it when it is set aside.
constexpr std::string_view kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

std::string shown(const std::filesystem::path& p) { return quote_bytes(p.string()); }

// lstat looks at the link itself, so a dangling link still counts as present.
// std::filesystem::exists would call that name free, and a rename onto it would replace the link.
bool lexists(const std::filesystem::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

}  // namespace

SqliteSaveBackend::SqliteSaveBackend(std::filesystem::path folder, Options options)
    : folder_(std::move(folder)), options_(options) {
  std::error_code ec;
  if (!options_.read_only) std::filesystem::create_directories(folder_, ec);
  // is_directory() below overwrites ec, so the reason why the folder could not be made is kept
  // here for the message.
  const std::error_code made = ec;
  folder_ok_ = std::filesystem::is_directory(folder_, ec);
  // A read-only run does not log a missing folder here; load_read_only() reports it from
  // folder_ok_.
  if (options_.read_only) return;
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
    return;
  }
  if (::access(folder_.c_str(), W_OK) != 0) {
    // What it holds is still read; the commits then fail and the changes stay in memory.
    Log::error("save: cannot use the save folder " + shown(folder_) +
               " for writing: it is not writable; changes are kept in memory this run");
  }
  take_lock();
  // The first reason stays: a refused lock is not overwritten by a link found in the same folder.
  if (refusal_.empty()) refuse_links();
}

SqliteSaveBackend::~SqliteSaveBackend() {
  // The database must close while the lock is still held. Members are destroyed only after this
  // body, so without the reset another game could take the lock while this connection was still
  // open.
  db_.reset();
  if (lock_fd_ >= 0) ::close(lock_fd_);  // closing lets the lock go
}

std::filesystem::path SqliteSaveBackend::default_folder(std::string_view app_name) {
  const std::filesystem::path app = std::filesystem::path(app_name) / "saves";
  // An empty variable counts as unset. With app name "demo", XDG_DATA_HOME "data" and HOME
  // "/home/u", the relative "data" is passed over and the result is
  // /home/u/.local/share/demo/saves.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    const std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / app;
  }
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share" / app;
  return std::string(app_name) + "-saves";
}

void SqliteSaveBackend::take_lock() {
  const std::filesystem::path lock = path_of(kLock);
  // With O_NOFOLLOW a link in the lock's place fails with ELOOP, the case told apart below.
  // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and the lock
  // with it.
  lock_fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (lock_fd_ < 0) {
    if (errno == ELOOP) {
      refusal_ =
          "the lock file " + shown(lock) + " of the save folder is a symbolic link; it is not followed";
    } else {
      // A read-only or full folder: nothing can be written there anyway, so a second game cannot harm it.
      Log::error("save: cannot make the lock file " + shown(lock) + " (" + std::strerror(errno) +
                 "); going on without it");
    }
    return;
  }
  // The lock belongs to the open descriptor, not to the file's existence, so a saves.lock left
  // behind by a killed game does not block the next start. LOCK_NB returns at once instead of
  // waiting for the other game.
  if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
    refusal_ = errno == EWOULDBLOCK
                   ? "another game is running on the save folder " + shown(folder_) + "; close it first"
                   : "cannot lock the save folder " + shown(folder_) + " (" + std::strerror(errno) + ")";
    ::close(lock_fd_);
    lock_fd_ = -1;
  }
}

void SqliteSaveBackend::refuse_links() {
  std::error_code ec;
  const std::string db(kDatabase);
  for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = e.path().filename().string();
    // Three kinds of name count: those beginning with saves.db, so its journals and set-aside
    // copies too; those that pass as a save file name, which takes in saves.lock and old-layout;
    // and those with a journal ending. A link named ".cache" is none of these and is let be.
    const bool ours = name.rfind(db, 0) == 0 || is_save_file_name(name) ||
                      std::any_of(std::begin(kJournalSuffixes), std::end(kJournalSuffixes),
                                  [&](std::string_view s) { return name.ends_with(s); });
    if (ours && e.is_symlink(ec)) {
      refusal_ = "the save file " + shown(e.path()) + " is a symbolic link; it is not followed";
      return;
    }
  }
}

std::vector<std::string> SqliteSaveBackend::old_layout_files() const {
  std::vector<std::string> out;
  std::error_code ec;
  const std::string db(kDatabase);
  for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = e.path().filename().string();
    // saves.lock and saves.db pass is_save_file_name() as well, so they are dropped by name. The
    // folder old-layout also passes it and falls out at the regular-file test below.
    if (!is_save_file_name(name) || name == kLock || name.rfind(db, 0) == 0) continue;
    if (e.is_regular_file(ec) && !e.is_symlink(ec)) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::vector<SaveFileData>> SqliteSaveBackend::read_old_layout(std::string& error) {
  std::vector<SaveFileData> out;
  for (const std::string& name : old_layout_files()) {
    auto opened = SqliteSaveFile::open(path_of(name), SqliteSaveFile::Access::ReadOnly, false);
    std::optional<SqliteSaveFile::Contents> contents;
    std::string why = opened.reason;
    if (opened.file) contents = opened.file->read_all(why);
    // One file that cannot be opened now stops the whole read. Otherwise load() would build the
    // database without it, and later loads would find that database and move the old file away
    // unread.
    if (opened.status == SqliteSaveFile::Status::Unavailable) {
      error = "cannot read the save file " + shown(path_of(name)) + " now: " + why;
      return std::nullopt;
    }
    // The connection is closed before move_aside() may rename the file under it.
    opened.file.reset();
    if (!contents) {
      if (!options_.read_only && !move_aside(name, why)) {
        error = "cannot move the damaged save file " + shown(path_of(name)) + " aside";
        return std::nullopt;
      }
      out.push_back(SaveFileData::unreadable(name, why));
      continue;
    }
    SaveFileData file = SaveFileData::named(name);
    file.entries = std::move(contents->entries);
    for (auto& bad : contents->bad) file.bad.push_back({std::move(bad.key), std::move(bad.reason)});
    out.push_back(std::move(file));
  }
  return out;
}

// load() calls this only once the database exists. If the files moved earlier, a kill in between
// would leave no database and nothing for the next load to convert.
void SqliteSaveBackend::move_old_layout_aside(const std::vector<std::string>& names) {
  std::error_code ec;
  const std::filesystem::path aside = folder_ / std::string(kOldLayout);
  std::filesystem::create_directory(aside, ec);
  for (const std::string& name : names) {
    std::string target = name;
    // If old-layout already holds slot1 and slot1.2, a further slot1 tries both names and lands as
    // slot1.3.
    for (int n = 2; lexists(aside / target); ++n) target = name + "." + std::to_string(n);
    std::filesystem::rename(path_of(name), aside / target, ec);
    if (ec) {
      Log::error("save: cannot move the converted save file " + shown(path_of(name)) + " into " +
                 shown(aside) + " (" + ec.message() + "); it stays, unused");
      continue;
    }
    // SQLite finds a journal by the database's name plus the suffix, so the journals take the new
    // name too: slot1-wal goes to slot1.3-wal when slot1 became slot1.3.
    for (auto sfx : kJournalSuffixes)
      if (lexists(path_of(name + std::string(sfx))))
        std::filesystem::rename(path_of(name + std::string(sfx)), aside / (target + std::string(sfx)), ec);
  }
}

bool SqliteSaveBackend::move_aside(std::string_view file, const std::string& reason) {
  const std::filesystem::path from = path_of(file);
  // A name is taken even if just one journal of an earlier copy has it. With only
  // saves.db.damaged-1-wal left in the folder, the next copy becomes saves.db.damaged-2, because
  // rename would silently replace the older journal.
  auto taken = [&](const std::string& name) {
    if (lexists(folder_ / name)) return true;
    for (auto sfx : kJournalSuffixes)
      if (lexists(folder_ / (name + std::string(sfx)))) return true;
    return false;
  };
  std::string aside;
  for (int n = 1;; ++n) {
    aside = std::string(file) + ".damaged-" + std::to_string(n);
    if (!taken(aside)) break;
  }
  std::error_code ec;
  std::filesystem::rename(from, folder_ / aside, ec);
  // The journals have not moved yet, so after a failed rename the file and its journals are still
  // together under their old names.
  if (ec) {
    Log::error("save: cannot read the save file " + shown(from) + " (" + reason +
               ") and cannot move it aside (" + ec.message() + "); nothing is saved this run");
    return false;
  }
  for (auto sfx : kJournalSuffixes) {
    const std::filesystem::path j = folder_ / (std::string(file) + std::string(sfx));
    if (lexists(j)) std::filesystem::rename(j, folder_ / (aside + std::string(sfx)), ec);
  }
  Log::error("save: cannot read the save file " + shown(from) + " (" + reason + "); kept it as " +
             quote_bytes(aside) + " and started it again empty");
  return true;
}

SaveLoad SqliteSaveBackend::load_read_only() {
  if (!folder_ok_) return SaveLoad::unavailable("no such save folder");
  SaveLoad out;
  auto opened = SaveDatabase::open(path_of(kDatabase), true);
  // Only a missing database leads to the older files. Once there is one, they are not looked at,
  // even if it cannot be read.
  if (opened.status == SaveDatabase::Status::Missing) {
    std::string error;
    auto old = read_old_layout(error);
    if (!old) return SaveLoad::unavailable(error);
    out.files = std::move(*old);
    return out;
  }
  std::string error = opened.reason;
  if (opened.db && opened.db->read(out.files, error) == SaveDatabase::Status::Ok) return out;
  // Whatever read() put into the list before it failed is replaced, so the caller sees one
  // unreadable file named saves.db and no partial data.
  out.files = {SaveFileData::unreadable(std::string(kDatabase), error)};
  return out;
}

SaveLoad SqliteSaveBackend::load() {
  if (options_.read_only) return load_read_only();
  // This must come before the clean-up below, or a second game on the folder could delete the
  // database that the first one is just building.
  if (!refusal_.empty()) return SaveLoad::unavailable(refusal_);
  if (!folder_ok_) return SaveLoad::unavailable("the save folder cannot be used");
  const std::filesystem::path db_path = path_of(kDatabase);
  std::error_code ec;
  // A database that a kill left half-made was never in use: it goes.
  for (const char* sfx : {"", "-journal", "-wal", "-shm"})
    std::filesystem::remove(SaveDatabase::building_path(db_path).string() + sfx, ec);

  auto opened = SaveDatabase::open(db_path, false);
  if (opened.status == SaveDatabase::Status::Missing) {
    std::string error;
    auto old = read_old_layout(error);
    if (!old) return SaveLoad::unavailable(error);
    SaveBatch batch;
    std::vector<std::string> names;
    for (const SaveFileData& f : *old) {
      // read_old_layout() has already moved the unreadable ones aside, so they go neither into the
      // batch nor into old-layout.
      if (!f.error.empty()) continue;
      names.push_back(f.name);
      // The name is listed on its own because a file without entries adds nothing to the changes.
      batch.new_files.push_back(f.name);
      for (const SaveEntry& e : f.entries) batch.changes.push_back(SaveChange{f.name, e.key, e.value, false});
    }
    if (names.empty()) return {};  // a new folder: the database is made by the first commit
    // If this fails, the old files are still in place and the next load starts the conversion
    // again from them.
    if (SaveDatabase::create(db_path, batch, error) != SaveDatabase::Status::Ok)
      return SaveLoad::unavailable(error);
    move_old_layout_aside(names);
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + quote_bytes(n);
    Log::info("save: converted the save files " + list + " into " + shown(db_path) +
              "; the old files are kept in " + shown(folder_ / std::string(kOldLayout)));
    // The new database is opened and read by the same path as one that was there from the start.
    opened = SaveDatabase::open(db_path, false);
  }
  if (opened.status == SaveDatabase::Status::Damaged) {
    // From here on, a commit that meets another damaged database fails instead of moving that one
    // aside too.
    set_aside_once_ = true;
    if (!move_aside(kDatabase, opened.reason))
      return SaveLoad::unavailable("the damaged save file cannot be moved aside");
    return {};
  }
  if (opened.status != SaveDatabase::Status::Ok)
    return SaveLoad::unavailable(shown(db_path) + ": " + opened.reason);
  db_ = std::move(opened.db);
  SaveLoad out;
  std::string error;
  const auto st = db_->read(out.files, error);
  if (st != SaveDatabase::Status::Ok) {
    // Closed in both cases: after passing trouble the next commit opens the database afresh, and a
    // damaged one must not be open while it is renamed.
    db_.reset();
    if (st == SaveDatabase::Status::Unavailable) return SaveLoad::unavailable(shown(db_path) + ": " + error);
    set_aside_once_ = true;
    if (!move_aside(kDatabase, "damaged: " + error))
      return SaveLoad::unavailable("the damaged save file cannot be moved aside");
    return {};
  }
  // Files of the older layout next to the database: a conversion cut short after the database was made.
  if (auto left = old_layout_files(); !left.empty()) move_old_layout_aside(left);
  return out;
}

SaveBackend::Commit SqliteSaveBackend::commit(const SaveBatch& batch, std::string& error) {
  if (options_.read_only || !refusal_.empty() || !folder_ok_) {
    error = "the save folder is not written by this run";
    return Commit::Failed;
  }
  const std::filesystem::path db_path = path_of(kDatabase);
  // db_ is empty after a load that found no database or could not open it, and after one was set
  // aside. Each commit then tries to open it again, so trouble that has passed no longer stands in
  // the way.
  if (!db_) {
    auto opened = SaveDatabase::open(db_path, false);
    switch (opened.status) {
      case SaveDatabase::Status::Ok:
        db_ = std::move(opened.db);
        break;
      case SaveDatabase::Status::Missing:
        // A new save is made whole, this batch in it.
        if (SaveDatabase::create(db_path, batch, error) != SaveDatabase::Status::Ok) return Commit::Failed;
        // The batch is already stored, so the answer is Done even when this open fails; db_ then
        // stays empty and the next commit tries again.
        if (auto again = SaveDatabase::open(db_path, false); again.db) db_ = std::move(again.db);
        return Commit::Done;
      case SaveDatabase::Status::Unavailable:
        error = opened.reason;
        return Commit::Failed;
      case SaveDatabase::Status::Damaged:
        if (set_aside_once_ || !move_aside(kDatabase, opened.reason)) {
          error = "the save file is damaged: " + opened.reason;
          return Commit::Failed;
        }
        // The batch has not been written at this point. With the damaged file out of the way, the
        // next commit takes the Missing case and makes a new database.
        set_aside_once_ = true;
        return Commit::Damaged;
    }
  }
  switch (db_->commit(batch, error)) {
    case SaveDatabase::Status::Ok:
      return Commit::Done;
    case SaveDatabase::Status::Damaged:
      if (set_aside_once_) return Commit::Failed;
      // The connection goes before the rename, and the empty db_ makes the next commit open or
      // create the database anew.
      db_.reset();
      set_aside_once_ = true;
      if (!move_aside(kDatabase, "damaged: " + error)) return Commit::Failed;
      return Commit::Damaged;
    // db_ is kept, so the next commit tries again on the same connection.
    default:
      return Commit::Failed;
  }
}

std::vector<std::string> SqliteSaveBackend::set_aside() const {
  std::vector<std::string> out;
  std::error_code ec;
  if (!folder_ok_) return out;
  for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = e.path().filename().string();
    if (name.find(".damaged-") == std::string::npos) continue;
    // saves.db.damaged-1 is listed and saves.db.damaged-1-wal is not, so a copy and its journals
    // show up once. The folder itself is scanned, so copies from earlier runs are in the list as
    // well.
    if (std::none_of(std::begin(kJournalSuffixes), std::end(kJournalSuffixes),
                     [&](std::string_view s) { return name.ends_with(s); }))
      out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace plat
