/*
 * Runs a statement to its last row, moves byte strings in and out of statements, and picks the
 * result codes that prove damage.
 */
#include "platform/save/SqliteRows.h"

#include <sqlite3.h>

#include <climits>

namespace plat {

int SqliteRows::each(sqlite3* db, std::string_view sql, const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &s, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW)
    if (row) row(s);
  sqlite3_finalize(s);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string SqliteRows::bytes(sqlite3_stmt* s, int col) {
  // The blob is fetched before its length, as fetching may convert the value. NULL and a
  // zero-length blob both come back as an empty string.
  const void* p = sqlite3_column_blob(s, col);
  const int n = sqlite3_column_bytes(s, col);
  return p && n > 0 ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

int SqliteRows::bind(sqlite3_stmt* s, int index, std::string_view bytes) {
  // SQLITE_STATIC below makes no copy, so the caller's bytes must stay alive until the statement
  // has run.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
  // A zero-length blob needs a non-null pointer, or SQLite binds NULL.
  return sqlite3_bind_blob(s, index, bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size()),
                           SQLITE_STATIC);
}

bool SqliteRows::is_damage(int rc) {
  // Extended codes keep the primary one in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace plat
