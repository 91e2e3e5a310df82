#pragma once
// One save file of the older layout (one SQLite database per save file, one table of typed entries),
// read once to convert a folder and by tools that print a folder as it is (tests also write such
// files, to prepare a folder of an earlier build).
// Opening checks that the file really is one of our saves (a database, our application id and
// schema, a passing quick integrity check) before anything is read or written, so a damaged or
// foreign file is reported and never altered. Writes are single statements, so each one is its own
// committed transaction (WAL journal, synchronous=NORMAL); keys and values are always bound
// parameters.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/SaveValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class SqliteSaveFile {
 public:
  enum class Access { ReadOnly, ReadWrite };
  enum class Status {
    Ok,
    Missing,      // no file at the path (and none was to be made)
    Unavailable,  // locked by another program, or out of memory: not damaged, just not usable now
    Damaged,      // unreadable, not a database, damaged, or not one of our saves
  };
  struct Opened {
    Status status = Status::Missing;
    std::string reason;  // why, when not Ok
    std::unique_ptr<SqliteSaveFile> file;
  };
  // An entry whose type or bytes could not be read; the row stays in the file untouched.
  struct BadEntry {
    std::string key;
    std::string reason;
  };
  struct Contents {
    std::vector<SaveEntry> entries;  // in the order their keys were first saved
    std::vector<BadEntry> bad;
  };

  // With `create`, a missing file is made as a new, empty save (ReadWrite only).
  static Opened open(const std::filesystem::path& path, Access access, bool create);

  ~SqliteSaveFile();
  SqliteSaveFile(const SqliteSaveFile&) = delete;
  SqliteSaveFile& operator=(const SqliteSaveFile&) = delete;

  // Reads every entry. nullopt (with `error` set) when reading fails part-way: the file is damaged.
  std::optional<Contents> read_all(std::string& error);
  // Add or replace one key (a replaced key keeps its place in the order). false with `error` set
  // when the write did not reach the file.
  bool write(std::string_view key, const SaveValue& value, std::string& error);
  bool erase(std::string_view key, std::string& error);
  // Opened read-only, or the file itself cannot be written (its permissions): writes fail.
  bool read_only() const { return read_only_; }

 private:
  explicit SqliteSaveFile(sqlite3* db) : db_(db) {}
  bool prepare_writes(std::string& error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  bool blank_ = false;  // an empty database not yet set up (read-only access): reads as no entries
  bool read_only_ = false;
};

}  // namespace plat
