#pragma once
// The save folder's one database: every save file's entries in one SQLite file, so that the changes
// of a frame, whatever files they touch, commit as one transaction. Tables:
//   files(name BLOB PRIMARY KEY)                                   the save files that exist
//   entries(file BLOB, key BLOB, type INTEGER, value BLOB, PRIMARY KEY(file, key))
// in rowid order (a key's place is when it was first saved). Opening checks that the file really is
// one of our saves before anything is read or written, so a damaged or foreign file is reported and
// never altered. Keys and values are always bound parameters.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/save/SaveBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class SaveDatabase {
 public:
  enum class Status {
    Ok,
    Missing,      // no file at the path
    Unavailable,  // cannot be used now (no space, an I/O error, a lock, out of memory): not damage
    Damaged,      // proven not to be one of our saves: not a database, damaged, foreign or newer
  };
  struct Opened {
    Status status = Status::Missing;
    std::string reason;  // why, when not Ok
    std::unique_ptr<SaveDatabase> db;
  };

  // Opens an existing save; never creates one, never follows a symbolic link.
  static Opened open(const std::filesystem::path& path, bool read_only);
  // Makes a new save at `path` holding `contents`, whole: it is built under a temporary name, flushed
  // and then moved into place, so a kill leaves no file or a complete one (never a part-made one).
  static Status create(const std::filesystem::path& path, const SaveBatch& contents, std::string& error);
  // The name the file is built under until it is complete (a leftover one is half-made: removed).
  static std::filesystem::path building_path(const std::filesystem::path& path);

  ~SaveDatabase();
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;

  // Every file with its entries; Damaged or Unavailable (with `error`) when reading fails part-way.
  Status read(std::vector<SaveFileData>& files, std::string& error);
  // The batch as one transaction: all of it or, on failure (`error` set), none of it.
  Status commit(const SaveBatch& batch, std::string& error);

 private:
  explicit SaveDatabase(sqlite3* db) : db_(db) {}
  bool prepare(std::string& error);
  Status fail(int rc, std::string& error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* add_file_ = nullptr;
};

}  // namespace plat
