/*
 * Reads and writes one SQLite file through a single connection per object. open() examines an
 * existing file step by step, and only after the checks does it switch on the write-ahead journal
 * and make the statements that commit() runs. create() goes the other way: it lays out a new file
 * under a temporary name, fills it through the same prepare() and commit(), closes it and renames
 * it. read() turns the rows back into files and entries through SaveCodec, and sets undecodable
 * ones apart. SQLite result codes end up as Damaged or Unavailable, so a caller can tell a bad
 * file from a passing problem.
 */
#include "platform/save/SaveDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <system_error>

#include "platform/save/SaveCodec.h"
#include "platform/save/SqliteRows.h"

namespace plat {
namespace {

// Marks a database as one of our saves ("CGSV"); files keep it for good.
constexpr int kApplicationId = 0x43475356;
// Layout version: 1 was one database per save file, 2 is every file in one database. A file with a
// higher one was written by a newer game and is not read.
constexpr int kSchemaVersion = 2;
// The tables. Compared word for word with what a file holds, so never reformat this text.
constexpr std::string_view kCreateFiles = "CREATE TABLE files(name BLOB PRIMARY KEY NOT NULL)";
constexpr std::string_view kCreateEntries =
    "CREATE TABLE entries(file BLOB NOT NULL, key BLOB NOT NULL, type INTEGER NOT NULL, value BLOB NOT "
    "NULL, PRIMARY KEY(file, key))";

using Status = SaveDatabase::Status;

// Codes that is_damage() does not recognise count as Unavailable, so an unclear failure is not
// taken as proof of a bad file.
Status status_of(int rc) { return SqliteRows::is_damage(rc) ? Status::Damaged : Status::Unavailable; }

// lstat looks at the link itself, not its target. A missing path gives false, so a save without
// companion files passes.
bool is_symlink(const std::filesystem::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Flushes a file or folder to the disk; false (with `error`) when that fails.
bool flush(const std::filesystem::path& p, bool folder, std::string& error) {
  // A folder can only be opened for reading, so the mode depends on `folder`. O_NOFOLLOW makes the
  // open fail when the last part of the path is a link.
  const int fd = ::open(p.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    // The message is built before close(), which could change errno.
    error = "cannot flush " + p.string() + ": " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

}  // namespace

// The suffix goes on the whole path: "a/saves" becomes "a/saves-new". Staying in the same folder
// lets create() finish with a plain rename, which would fail across file systems.
std::filesystem::path SaveDatabase::building_path(const std::filesystem::path& path) {
  return path.string() + "-new";
}

SaveDatabase::Opened SaveDatabase::open(const std::filesystem::path& path, bool read_only) {
  struct stat st {};
  // Only ENOENT means there is no save. Other errors, such as a folder without search permission,
  // are Unavailable, so a save that cannot be reached is not mistaken for one that does not exist.
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT ? Opened{Status::Missing, "no such file", nullptr}
                           : Opened{Status::Unavailable, std::strerror(errno), nullptr};
  if (S_ISLNK(st.st_mode)) return {Status::Unavailable, "it is a symbolic link", nullptr};
  if (!S_ISREG(st.st_mode)) return {Status::Damaged, "not a regular file", nullptr};
  // SQLite uses these two names next to the database by itself, so they are checked as well as the
  // main path. `companion + 1` drops the dash for the message: "-wal" is shown as "wal".
  for (const char* companion : {"-wal", "-shm"})
    if (is_symlink(path.string() + companion))
      return {Status::Unavailable, std::string("its ") + (companion + 1) + " file is a symbolic link",
              nullptr};

  sqlite3* db = nullptr;
  const int flags = (read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOFOLLOW;
  const int orc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  // SQLite usually hands back a connection even when opening fails, and it still has to be closed.
  // Owning it here, before `orc` is looked at, closes it on each early return below.
  std::unique_ptr<SaveDatabase> file(new SaveDatabase(db));
  // Without a reason of its own, the text comes from the connection. It is copied into the result
  // while `file` still holds the connection open.
  auto fail = [&](int rc, std::string why = {}) {
    if (why.empty()) why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Opened{status_of(rc), std::move(why), nullptr};
  };
  if (orc != SQLITE_OK) return fail(orc);
  // Waits up to 200 ms for a lock while the file is being checked; the wait is turned off again at
  // the end for a writable save.
  sqlite3_busy_timeout(db, 200);
  // Nothing stored in a file (triggers, views) may run code or alter the schema behind our back.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // Until the file has passed the checks below, closing it must not fold its journal into it: a file
  // that is set aside keeps exactly the bytes it had.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  int app_id = 0, version = 0;
  // A result other than 0 (SQLITE_OK) is an error. A database that never had an application id
  // reports 0, which fails the comparison with kApplicationId further down.
  if (int rc = SqliteRows::each(db, "PRAGMA application_id",
                                [&](sqlite3_stmt* s) { app_id = sqlite3_column_int(s, 0); }))
    return fail(rc);
  if (int rc = SqliteRows::each(db, "PRAGMA user_version",
                                [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); }))
    return fail(rc);
  // Exactly the two tables are accepted, plus the indexes SQLite makes by itself for their primary
  // keys. Anything else sets has_other: a trigger, an extra table, or a view called "files", which
  // fails the type test.
  bool has_files = false, has_entries = false, has_other = false;
  int rc = SqliteRows::each(db, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* s) {
    const std::string type = SqliteRows::bytes(s, 0), name = SqliteRows::bytes(s, 1),
                      sql = SqliteRows::bytes(s, 2);
    if (type == "table" && name == "files" && sql == kCreateFiles)
      has_files = true;
    else if (type == "table" && name == "entries" && sql == kCreateEntries)
      has_entries = true;
    else if (!(type == "index" &&
               (name == "sqlite_autoindex_files_1" || name == "sqlite_autoindex_entries_1")))
      has_other = true;
  });
  if (rc != SQLITE_OK) return fail(rc);
  if (app_id != kApplicationId) return fail(SQLITE_NOTADB, "not a save file of this game");
  // Only a higher number is refused here. A lower one still has to have the two tables in their
  // exact text to get past the next line.
  if (version > kSchemaVersion) return fail(SQLITE_NOTADB, "written by a newer version of the game");
  if (!has_files || !has_entries || has_other) return fail(SQLITE_NOTADB, "not laid out as a save file");
  // Comes after the cheap checks because it walks through the whole database. The argument 1 stops
  // it at the first problem; an intact file gives the single row "ok".
  std::string check;
  rc = SqliteRows::each(db, "PRAGMA quick_check(1)",
                        [&](sqlite3_stmt* s) { check = SqliteRows::bytes(s, 0); });
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") return fail(SQLITE_CORRUPT, "damaged (" + check + ")");
  // A read-only save leaves here without prepared statements and with folding on close still off,
  // so it serves read() but not commit().
  if (read_only) return {Status::Ok, {}, std::move(file)};

  // The checks have passed, so closing may fold the journal into the file again.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // A journal next to the file: a kill of the game loses at most the commit under way, and a commit
  // costs no flush to disk (only the occasional checkpoint does).
  if ((rc = SqliteRows::each(db, "PRAGMA journal_mode=WAL", nullptr)) != SQLITE_OK) return fail(rc);
  if ((rc = SqliteRows::each(db, "PRAGMA synchronous=NORMAL", nullptr)) != SQLITE_OK) return fail(rc);
  std::string why;
  if (!file->prepare(why)) return fail(SQLITE_ERROR, why);
  // From now on a lock held by another program fails a commit at once (it is tried again later)
  // instead of stalling the frame.
  sqlite3_busy_timeout(db, 0);
  return {Status::Ok, {}, std::move(file)};
}

Status SaveDatabase::create(const std::filesystem::path& path, const SaveBatch& contents,
                            std::string& error) {
  const std::filesystem::path temp = building_path(path);
  std::error_code ec;
  // Leftovers go first, companions included, because SQLite could apply an old journal to the new
  // file of the same name. Errors are not looked at here: a leftover that still has the tables
  // makes the CREATE TABLE below fail.
  for (const char* sfx : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(temp.string() + sfx, ec);

  sqlite3* raw = nullptr;
  const int orc = sqlite3_open_v2(temp.c_str(), &raw,
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  std::unique_ptr<SaveDatabase> file(new SaveDatabase(raw));
  // The order matters: the message is read while the connection is open, reset() closes it, and
  // only then are the files removed. `raw` must not be used after the reset.
  auto fail = [&](int rc) {
    error = "cannot make " + path.string() + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    file.reset();
    for (const char* sfx : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(temp.string() + sfx, ec);
    return Status::Unavailable;  // a file being made cannot be damage
  };
  if (orc != SQLITE_OK) return fail(orc);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  // Tables, application id and version take effect in one transaction. The table texts go in
  // unchanged because SQLite stores them in its schema, where open() compares them with the same
  // constants.
  const std::string init = "BEGIN; " + std::string(kCreateFiles) + "; " + std::string(kCreateEntries) +
                           "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                           "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
  int rc = sqlite3_exec(raw, init.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  std::string why;
  // prepare() has to come after the tables exist, since SQLite resolves table names when it
  // compiles a statement. Empty contents are fine: commit() returns Ok at once and the save is
  // made without entries.
  if (!file->prepare(why) || file->commit(contents, why) != Status::Ok) {
    error = "cannot make " + path.string() + ": " + why;
    file.reset();
    for (const char* sfx : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(temp.string() + sfx, ec);
    return Status::Unavailable;
  }
  // WAL is written into the header; closing folds the journal back and removes it.
  if ((rc = SqliteRows::each(raw, "PRAGMA journal_mode=WAL", nullptr)) != SQLITE_OK) return fail(rc);
  // Has to happen before the flush and the rename: until the connection is closed, part of the
  // data may be only in the journal, which the rename would leave behind under the temporary name.
  file.reset();
  raw = nullptr;
  if (!flush(temp, false, why)) {
    error = why;
    std::filesystem::remove(temp, ec);
    return Status::Unavailable;
  }
  // Replaces a file already at `path` in one step, so whoever opens that name gets the old file or
  // the new one.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot move " + temp.string() + " into place: " + ec.message();
    std::filesystem::remove(temp, ec);
    return Status::Unavailable;
  }
  flush(path.parent_path(), true, why);  // the name itself; a failure here is only a power-cut risk
  return Status::Ok;
}

// Statements go before the connection they belong to. Finalizing or closing a null pointer does
// nothing, so this also works after a failed open or a partly done prepare().
SaveDatabase::~SaveDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_finalize(add_file_);
  sqlite3_close_v2(db_);
}

bool SaveDatabase::prepare(std::string& error) {
  // The update on conflict keeps the row's rowid, so saving an existing key again leaves its place
  // in the order alone. INSERT OR REPLACE would delete the row and add a new one at the end.
  static constexpr std::string_view kUpsert =
      "INSERT INTO entries(file, key, type, value) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(file, key) DO UPDATE SET type = excluded.type, value = excluded.value";
  static constexpr std::string_view kDelete = "DELETE FROM entries WHERE file = ?1 AND key = ?2";
  static constexpr std::string_view kAddFile = "INSERT OR IGNORE INTO files(name) VALUES(?1)";
  // Statements that already exist are skipped, so a second call does no harm. The persistent flag
  // tells SQLite they are kept and reused for long.
  for (auto [sql, stmt] :
       {std::pair{kUpsert, &upsert_}, std::pair{kDelete, &delete_}, std::pair{kAddFile, &add_file_}})
    if (!*stmt && sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                     stmt, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return false;
    }
  return true;
}

// Call this right after the failing call: the next call on the connection can replace the message
// it reads.
Status SaveDatabase::fail(int rc, std::string& error) {
  error = rc == SQLITE_TOOBIG ? sqlite3_errstr(rc) : sqlite3_errmsg(db_);
  return status_of(rc);
}

Status SaveDatabase::read(std::vector<SaveFileData>& files, std::string& error) {
  files.clear();
  // Maps a name to a position in `files` rather than to a pointer, because push_back can move the
  // elements. For the same reason a reference from file_of() holds only until the next call that
  // adds a file.
  std::map<std::string, std::size_t, std::less<>> index;
  auto file_of = [&](std::string name) -> SaveFileData& {
    auto it = index.find(name);
    if (it == index.end()) {
      it = index.emplace(name, files.size()).first;
      files.push_back(SaveFileData::named(std::move(name)));
    }
    return files[it->second];
  };
  int rc = SqliteRows::each(db_, "SELECT name FROM files ORDER BY rowid",
                            [&](sqlite3_stmt* s) { file_of(SqliteRows::bytes(s, 0)); });
  if (rc != SQLITE_OK) return fail(rc, error);
  // An entry whose file has no row in the files table is still kept: file_of() adds that file
  // after the listed ones.
  rc = SqliteRows::each(
      db_, "SELECT file, key, type, value FROM entries ORDER BY rowid", [&](sqlite3_stmt* s) {
        SaveFileData& f = file_of(SqliteRows::bytes(s, 0));
        std::string key = SqliteRows::bytes(s, 1);
        // Read as 64 bits so that a huge number is not cut down to a valid one: 4294967296
        // narrowed to an int would become type 0. The range test comes before the cast for that
        // reason.
        const sqlite3_int64 type = sqlite3_column_int64(s, 2);
        const std::string bytes = SqliteRows::bytes(s, 3);
        const bool known = type >= 0 && type < static_cast<sqlite3_int64>(kSaveTypeCount);
        std::optional<SaveValue> value;
        if (known) value = SaveCodec::decode(static_cast<int>(type), bytes);
        // A row that cannot be decoded does not stop the reading. Eleven bytes stored as a vec3,
        // which needs twelve, go to `bad` with the type and size as the reason, and the next row
        // is read as usual.
        if (value)
          f.entries.push_back({std::move(key), std::move(*value)});
        else if (known)
          f.bad.push_back({std::move(key), "a " +
                                               std::string(save_type_name(static_cast<std::size_t>(type))) +
                                               " value of " + std::to_string(bytes.size()) + " bytes"});
        else
          f.bad.push_back({std::move(key), "unknown value type " + std::to_string(type)});
      });
  if (rc != SQLITE_OK) {
    const Status st = fail(rc, error);
    // Damage found only now, after open() had allowed folding, turns it off again so that closing
    // leaves the main file's bytes as they are.
    if (st == Status::Damaged) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return st;
  }
  return Status::Ok;
}

Status SaveDatabase::commit(const SaveBatch& batch, std::string& error) {
  if (batch.empty()) return Status::Ok;
  // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up before any row
  // is touched.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, error);
  // The reset makes the statement ready for its next run, also after an error, and clearing the
  // bindings keeps one row's values out of the next. SQLITE_DONE is success for these statements,
  // so it is turned into SQLITE_OK.
  auto step = [&](sqlite3_stmt* s) {
    int r = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return r == SQLITE_DONE ? SQLITE_OK : r;
  };
  // A name that is already in the table is ignored, so listing a file again is harmless. On an
  // error `rc` stays set, which also keeps the loop over the changes from starting.
  for (const std::string& name : batch.new_files) {
    rc = SqliteRows::bind(add_file_, 1, name);
    if (rc == SQLITE_OK) rc = step(add_file_);
    if (rc != SQLITE_OK) break;
  }
  for (std::size_t i = 0; rc == SQLITE_OK && i < batch.changes.size(); ++i) {
    const SaveChange& c = batch.changes[i];
    // A removal only deletes; moves_last deletes and then inserts, which gives the row a new
    // rowid. With A and B in rows 1 and 2, moving A deletes row 1 and adds row 3, so the order
    // becomes B, A.
    if (!c.value || c.moves_last) {
      rc = SqliteRows::bind(delete_, 1, c.file);
      if (rc == SQLITE_OK) rc = SqliteRows::bind(delete_, 2, c.key);
      if (rc == SQLITE_OK) rc = step(delete_);
    }
    if (rc == SQLITE_OK && c.value) {
      // Kept in a variable of this block so that the bytes outlive the step() that uses them.
      const std::string bytes = SaveCodec::encode(*c.value);
      rc = SqliteRows::bind(upsert_, 1, c.file);
      if (rc == SQLITE_OK) rc = SqliteRows::bind(upsert_, 2, c.key);
      // The position of the type in the variant is the number stored in the file, and read() hands
      // it back to decode(). Reordering the types would change the meaning of existing saves.
      if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 3, static_cast<int>(c.value->index()));
      if (rc == SQLITE_OK) rc = SqliteRows::bind(upsert_, 4, bytes);
      if (rc == SQLITE_OK) rc = step(upsert_);
    }
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // The message is taken before the rollback, which would replace it. After some errors, a full
    // disk for example, SQLite may have rolled back by itself; autocommit is then on again and a
    // second ROLLBACK would only fail.
    const Status st = fail(rc, error);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return st;
  }
  return Status::Ok;
}

}  // namespace plat
