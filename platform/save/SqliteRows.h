#pragma once
// Small helpers the save store's SQLite code shares: run a constant statement row by row, read a
// blob column as bytes, bind bytes, and tell damage from trouble that passes.
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class SqliteRows {
 public:
  // Runs one constant statement, handing each result row to `row`. SQLITE_OK or the error.
  static int each(sqlite3* db, std::string_view sql, const std::function<void(sqlite3_stmt*)>& row);
  static std::string bytes(sqlite3_stmt* s, int col);
  static int bind(sqlite3_stmt* s, int index, std::string_view bytes);
  // A corrupt file or not a database at all: the file is not a save. Everything else (no space, I/O
  // errors, locks, a file that cannot be opened now) passes and is no damage.
  static bool is_damage(int rc);
};

}  // namespace plat
