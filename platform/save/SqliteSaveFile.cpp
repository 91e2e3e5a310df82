#include "platform/save/SqliteSaveFile.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/save/SaveCodec.h"
#include "platform/save/SqliteRows.h"

namespace plat {
namespace {

// Marks a database as one of our saves ("CGSV"); files keep it for good.
constexpr int kApplicationId = 0x43475356;
// Layout version; a file with a higher one was written by a newer game and is not read.
constexpr int kSchemaVersion = 1;
// The one table. Compared word for word with what a file holds, so never reformat this text.
constexpr std::string_view kCreateTable =
    "CREATE TABLE entries(key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB NOT NULL)";

using Status = SqliteSaveFile::Status;

// Only proof that the file is no save is damage; no space, I/O errors and locks pass.
Status status_of(int rc) { return SqliteRows::is_damage(rc) ? Status::Damaged : Status::Unavailable; }

}  // namespace

SqliteSaveFile::Opened SqliteSaveFile::open(const std::filesystem::path& path, Access access, bool create) {
  std::error_code ec;
  const auto st = std::filesystem::symlink_status(path, ec);
  const bool present = std::filesystem::exists(st);
  if (!present && (!create || access == Access::ReadOnly)) return {Status::Missing, "no such file", nullptr};
  if (std::filesystem::is_symlink(st)) return {Status::Unavailable, "it is a symbolic link", nullptr};
  if (present && !std::filesystem::is_regular_file(st))
    return {Status::Damaged, "not a regular file", nullptr};
  const bool zero_length = !present || std::filesystem::file_size(path, ec) == 0;

  const int flags = SQLITE_OPEN_NOFOLLOW |
                    (access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
  sqlite3* db = nullptr;
  const int orc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  std::unique_ptr<SqliteSaveFile> file(new SqliteSaveFile(db));
  auto fail = [&](int rc, std::string why = {}) {
    if (why.empty()) why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Opened{status_of(rc), std::move(why), nullptr};
  };
  if (orc != SQLITE_OK) return fail(orc);
  sqlite3_busy_timeout(db, 1000);
  // Nothing stored in a file (triggers, views) may run code or alter the schema behind our back.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // Until the file has passed the checks below, closing it must not fold its journal into it: a file
  // that is set aside keeps exactly the bytes it had.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  int app_id = 0, version = 0;
  if (int rc = SqliteRows::each(db, "PRAGMA application_id",
                                [&](sqlite3_stmt* s) { app_id = sqlite3_column_int(s, 0); }))
    return fail(rc);
  if (int rc = SqliteRows::each(db, "PRAGMA user_version",
                                [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); }))
    return fail(rc);
  bool has_table = false, has_other = false;
  int rc = SqliteRows::each(db, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* s) {
    const std::string type = SqliteRows::bytes(s, 0), name = SqliteRows::bytes(s, 1),
                      sql = SqliteRows::bytes(s, 2);
    if (type == "table" && name == "entries" && sql == kCreateTable)
      has_table = true;
    else if (!(type == "index" && name == "sqlite_autoindex_entries_1"))
      has_other = true;
  });
  if (rc != SQLITE_OK) return fail(rc);

  // Only a zero-length file is a new save; SQLite also reads a few stray bytes as an empty database.
  const bool blank = app_id == 0 && !has_table && !has_other;
  if (blank && !zero_length) return fail(SQLITE_NOTADB, "file is not a database");
  if (!blank) {
    if (app_id != kApplicationId) return fail(SQLITE_NOTADB, "not a save file of this game");
    if (version > kSchemaVersion) return fail(SQLITE_NOTADB, "written by a newer version of the game");
    if (!has_table || has_other) return fail(SQLITE_NOTADB, "not laid out as a save file");
    std::string check;
    rc = SqliteRows::each(db, "PRAGMA quick_check(1)",
                          [&](sqlite3_stmt* s) { check = SqliteRows::bytes(s, 0); });
    if (rc != SQLITE_OK) return fail(rc);
    if (check != "ok") return fail(SQLITE_CORRUPT, "damaged (" + check + ")");
  }
  file->blank_ = blank;
  if (access == Access::ReadWrite) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (access == Access::ReadOnly || sqlite3_db_readonly(db, "main") == 1) {
    file->read_only_ = true;
    return {Status::Ok, {}, std::move(file)};
  }

  // A journal next to the file: a crash of the game loses at most the unfinished write, and a commit
  // costs no flush to disk (only the occasional checkpoint does).
  if ((rc = SqliteRows::each(db, "PRAGMA journal_mode=WAL", nullptr)) != SQLITE_OK) return fail(rc);
  if ((rc = SqliteRows::each(db, "PRAGMA synchronous=NORMAL", nullptr)) != SQLITE_OK) return fail(rc);
  if (blank) {
    const std::string init = "BEGIN; " + std::string(kCreateTable) +
                             "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                             "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
    char* msg = nullptr;
    rc = sqlite3_exec(db, init.c_str(), nullptr, nullptr, &msg);
    std::string why = msg ? msg : "";
    sqlite3_free(msg);
    if (rc != SQLITE_OK) return fail(rc, "could not be set up: " + why);
    file->blank_ = false;
  }
  std::string why;
  if (!file->prepare_writes(why)) return fail(SQLITE_ERROR, why);
  return {Status::Ok, {}, std::move(file)};
}

SqliteSaveFile::~SqliteSaveFile() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close_v2(db_);
}

bool SqliteSaveFile::prepare_writes(std::string& error) {
  static constexpr std::string_view kUpsert =
      "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
  static constexpr std::string_view kDelete = "DELETE FROM entries WHERE key = ?1";
  if (sqlite3_prepare_v3(db_, kUpsert.data(), static_cast<int>(kUpsert.size()), SQLITE_PREPARE_PERSISTENT,
                         &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, kDelete.data(), static_cast<int>(kDelete.size()), SQLITE_PREPARE_PERSISTENT,
                         &delete_, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

std::optional<SqliteSaveFile::Contents> SqliteSaveFile::read_all(std::string& error) {
  Contents out;
  if (blank_) return out;
  const int rc =
      SqliteRows::each(db_, "SELECT key, type, value FROM entries ORDER BY rowid", [&](sqlite3_stmt* s) {
        std::string key = SqliteRows::bytes(s, 0);
        const sqlite3_int64 type = sqlite3_column_int64(s, 1);
        const std::string bytes = SqliteRows::bytes(s, 2);
        std::optional<SaveValue> value;
        if (type >= 0 && type < static_cast<sqlite3_int64>(kSaveTypeCount))
          value = SaveCodec::decode(static_cast<int>(type), bytes);
        if (value) {
          out.entries.push_back({std::move(key), std::move(*value)});
        } else if (type >= 0 && type < static_cast<sqlite3_int64>(kSaveTypeCount)) {
          out.bad.push_back({std::move(key), "a " +
                                                 std::string(save_type_name(static_cast<std::size_t>(type))) +
                                                 " value of " + std::to_string(bytes.size()) + " bytes"});
        } else {
          out.bad.push_back({std::move(key), "unknown value type " + std::to_string(type)});
        }
      });
  if (rc != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // leave it as it is
    return std::nullopt;
  }
  return out;
}

bool SqliteSaveFile::write(std::string_view key, const SaveValue& value, std::string& error) {
  if (read_only_) {
    error = "the file is read-only";
    return false;
  }
  const std::string bytes = SaveCodec::encode(value);
  int rc = SqliteRows::bind(upsert_, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
  if (rc == SQLITE_OK) rc = SqliteRows::bind(upsert_, 3, bytes);
  if (rc == SQLITE_OK) rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE) error = rc == SQLITE_TOOBIG ? sqlite3_errstr(rc) : sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return rc == SQLITE_DONE;
}

bool SqliteSaveFile::erase(std::string_view key, std::string& error) {
  if (read_only_) {
    error = "the file is read-only";
    return false;
  }
  int rc = SqliteRows::bind(delete_, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(delete_);
  if (rc != SQLITE_DONE) error = rc == SQLITE_TOOBIG ? sqlite3_errstr(rc) : sqlite3_errmsg(db_);
  sqlite3_reset(delete_);
  sqlite3_clear_bindings(delete_);
  return rc == SQLITE_DONE;
}

}  // namespace plat
