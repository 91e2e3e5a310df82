// The files on disk: damaged and foreign files, undecodable entries, frame commits and kills, the older
// layout, failing commits, a second game and symbolic links.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "platform/save/SqliteSaveFile.h"

using namespace std::string_literals;
using plat::Log;
using plat::SaveStore;

namespace {

// Release any earlier store on the same folder first: the folder is locked for one store at a
// time, and a second one is refused.
std::unique_ptr<SaveStore> open_store(const TempFolder& folder) {
  return std::make_unique<SaveStore>(std::make_unique<plat::SqliteSaveBackend>(folder.path()));
}

// Runs SQL on a file with a connection of its own (the test's view of the disk).
std::string sql(const std::filesystem::path& file, const std::string& statements) {
  // Opening creates a missing file, which the foreign database case below relies on. The callback
  // runs once per row and overwrites `last`, so the result is the first column of the last row,
  // with NULL given as empty text.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string last;
  char* err = nullptr;
  sqlite3_exec(
      db, statements.c_str(),
      [](void* out, int n, char** values, char**) {
        *static_cast<std::string*>(out) = n > 0 && values[0] ? values[0] : "";
        // Any other value would make sqlite3_exec stop with an error.
        return 0;
      },
      &last, &err);
  // SQLite allocated this message, so it has to be released with sqlite3_free.
  if (err) {
    ADD_FAILURE() << err;
    sqlite3_free(err);
  }
  sqlite3_close(db);
  return last;
}

// There is no commit() here: the store writes its pending changes when it is destroyed at the end.
// Key i holds 200 copies of one letter, so key 27 is all 'b' (27 % 26 = 1).
void write_valid_save(const TempFolder& folder, int keys) {
  auto store = open_store(folder);
  for (int i = 0; i < keys; ++i)
    store->save("key " + std::to_string(i), std::string(200, char('a' + i % 26)));
}

const std::string kDb(plat::SqliteSaveBackend::kDatabase);

// `make` puts the bad file into an empty folder before any store opens it.
struct DamagedCase {
  const char* name;
  std::function<void(const TempFolder&)> make;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFileTest, IsSetAsideOnceAndTheGameGoesOnWithAFreshSave) {
  TempFolder folder;
  GetParam().make(folder);
  // Takes the first free name, so the store has to move on to .damaged-2 instead of overwriting
  // this one.
  folder.write(kDb + ".damaged-1", "an older damaged file");
  const bool was_folder = std::filesystem::is_directory(folder / kDb);
  // Read before the store opens, to prove later that not a byte changed. A folder has no bytes to
  // read, so for that case only its kind is compared.
  const std::string original = was_folder ? "" : folder.read(kDb);

  Log::clear();
  auto store = open_store(folder);
  EXPECT_FALSE(store->file_exists());
  EXPECT_EQ(store->load_or("Balance", 0.0f), 0.0f);
  // One problem gives one error line, even though the file is both moved away and replaced.
  EXPECT_EQ(Log::error_count(), 1u);
  EXPECT_EQ(Log::count_containing("cannot read the save file '" + (folder / kDb).string() + "'"), 1u);
  EXPECT_EQ(Log::count_containing("kept it as '" + kDb + ".damaged-2'"), 1u);

  // Kept aside untouched under a new name; the older one is not overwritten.
  if (was_folder)
    EXPECT_TRUE(std::filesystem::is_directory(folder / (kDb + ".damaged-2")));
  else
    EXPECT_EQ(folder.read(kDb + ".damaged-2"), original);
  EXPECT_EQ(folder.read(kDb + ".damaged-1"), "an older damaged file");

  // The fresh file works and lasts.
  store->save("Balance", 700.0f);
  // Writes the pending save and frees the folder. Assigning the new store directly would open it
  // while this one still held the lock.
  store.reset();
  Log::clear();
  store = open_store(folder);
  EXPECT_EQ(store->load_or("Balance", 0.0f), 700.0f);
  EXPECT_EQ(Log::error_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFileTest,
    testing::Values(DamagedCase{"GarbageBytes",
                                [](const TempFolder& f) {
                                  std::string junk;
                                  // Fixed junk, the same on every run: 7919 & 0xff is 239, so the
                                  // bytes go 0, 239, 222 and so on.
                                  for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 7919) & 0xff);
                                  f.write(kDb, junk);
                                }},
                    DamagedCase{"OneByte", [](const TempFolder& f) { f.write(kDb, "x"); }},
                    DamagedCase{"ForeignDatabase",
                                [](const TempFolder& f) {
                                  // A perfectly valid database, but with tables that are not the
                                  // store's.
                                  sql(f / kDb,
                                      "CREATE TABLE players(name TEXT, score INT); INSERT INTO players "
                                      "VALUES('ann', 3);");
                                }},
                    DamagedCase{"OurTablesInAnotherProgramsFile",
                                [](const TempFolder& f) {
                                  write_valid_save(f, 2);
                                  // The tables are right and only the id in the database header
                                  // differs, so checking the tables alone would accept this file.
                                  sql(f / kDb, "PRAGMA application_id = 7;");
                                }},
                    DamagedCase{"WrittenByANewerVersion",
                                [](const TempFolder& f) {
                                  write_valid_save(f, 3);
                                  // The content is still in the known layout; the version number
                                  // alone must be enough to keep the store from using it.
                                  sql(f / kDb, "PRAGMA user_version = 3;");
                                }},
                    DamagedCase{"DamagedPage",
                                [](const TempFolder& f) {
                                  // 400 values of 200 characters make 80,000 bytes of text, well
                                  // past the 24,576 the check below asks for.
                                  write_valid_save(f, 400);
                                  std::string bytes = f.read(kDb);
                                  // Keeps the loop below inside the string. In a lambda this
                                  // returns from the lambda only, and the test itself goes on.
                                  ASSERT_GT(bytes.size(), 6u * 4096);
                                  // With 4096-byte pages this spoils the fourth and fifth page.
                                  // The header on the first page stays whole, so the file still
                                  // looks like a database and the damage shows only when those
                                  // pages are read.
                                  for (std::size_t i = 3 * 4096; i < 5 * 4096; ++i)
                                    bytes[i] = static_cast<char>(0xa5);
                                  f.write(kDb, bytes);
                                }},
                    DamagedCase{"AFolderInTheWay",
                                [](const TempFolder& f) { std::filesystem::create_directory(f / kDb); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSave, AFileSetAsideKeepsItsJournalWithIt) {
  TempFolder folder;
  // Another program's database in WAL mode, its last rows only in the journal (it never closed).
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / kDb).c_str(), &db);
    sqlite3_exec(
        db, "PRAGMA journal_mode=WAL; CREATE TABLE players(name TEXT); INSERT INTO players VALUES('ann');",
        nullptr, nullptr, nullptr);
    // Ends the child without running destructors. A normal return would also destroy its copy of
    // `folder` and so delete the directory the parent is about to use.
    _exit(0);
  }
  int status = 0;
  // The child must have finished before the parent looks for its files.
  waitpid(child, &status, 0);
  // Without the journal the rest of the test would prove nothing, so it stops here.
  ASSERT_TRUE(folder.has(kDb + "-wal"));

  auto store = open_store(folder);
  EXPECT_FALSE(store->file_exists());
  store.reset();
  EXPECT_TRUE(folder.has(kDb + ".damaged-1-wal"));
  // SQLite looks for the journal under the database's own name plus "-wal". The row can be read
  // only if both files were moved under matching names.
  EXPECT_EQ(sql(folder / (kDb + ".damaged-1"), "SELECT name FROM players;"), "ann");
}

TEST(SqliteSave, EntriesThatCannotBeReadAreSkippedAndKept) {
  TempFolder folder;
  write_valid_save(folder, 2);
  // Rows the store would not write itself: an unknown type number, a float of two bytes instead of
  // four, and a bool holding 2. The casts matter because SQLite never treats a text and a blob as
  // equal, so a key inserted as text would not be matched by one stored as a blob.
  sql(folder / kDb,
      "INSERT INTO entries VALUES(CAST('save.zqs' AS BLOB), CAST('odd type' AS BLOB), 99, x'00');"
      "INSERT INTO entries VALUES(CAST('save.zqs' AS BLOB), CAST('short float' AS BLOB), 3, x'0102');"
      "INSERT INTO entries VALUES(CAST('save.zqs' AS BLOB), CAST('bool 2' AS BLOB), 1, x'02');");
  Log::clear();
  auto store = open_store(folder);
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"key 0", "key 1"}));
  EXPECT_EQ(Log::count_containing("skipped the entry 'odd type'"), 1u);
  EXPECT_EQ(Log::count_containing("skipped the entry 'short float'"), 1u);
  EXPECT_EQ(Log::count_containing("skipped the entry 'bool 2'"), 1u);
  EXPECT_EQ(Log::error_count(), 3u);
  store->save("short float", 1.5f);  // saving the key again replaces the bad row
  store.reset();
  // Two good rows plus three bad ones. Saving 'short float' again replaced its row instead of
  // adding a sixth, and the other two unreadable rows were left in place.
  EXPECT_EQ(sql(folder / kDb, "SELECT count(*) FROM entries;"), "5");
  EXPECT_EQ(open_store(folder)->load<float>("short float"), 1.5f);
}

TEST(SqliteSave, AFramesChangesInEveryFileCommitTogether) {
  TempFolder folder;
  auto store = open_store(folder);
  store->save("Balance", 1.5f);
  store->commit();
  const auto db = folder / kDb;
  // In this mode the separate connection used by sql() can read while the store has the database
  // open.
  EXPECT_EQ(sql(db, "PRAGMA journal_mode;"), "wal");
  // A fill: the slot gains the item, the box loses it; neither is on disk before the commit.
  store->save("U Bar01_S01", "Cola", "shelfSlot.zqs");
  store->remove("Balance");
  store->save("B BoxSlot01", "Cola", "slotData.zqs");
  // The second connection sees committed data only, so it still counts just the first Balance.
  EXPECT_EQ(sql(db, "SELECT count(*) FROM entries;"), "1");
  store->commit();
  // Both additions and the removal of Balance arrive in one step, though they belong to three
  // different save files.
  EXPECT_EQ(sql(db, "SELECT group_concat(CAST(key AS TEXT), ',') FROM entries;"), "U Bar01_S01,B BoxSlot01");

  // A kill in the middle of a frame loses that frame's changes, all of them, and nothing else.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Uses a folder of its own, because the parent's store is still open and a SQLite connection
    // must not be used across a fork. The store is deliberately not deleted, since its destructor
    // would write the unfinished frame.
    auto* s = new SaveStore(std::make_unique<plat::SqliteSaveBackend>(folder.path() / "kill"));
    s->save("Balance", 123.25f);
    s->save("shelfData", std::vector<std::string>{"u1", "u2"});
    s->commit();
    // From here on nothing is committed, so these two changes must be lost.
    s->save("Balance", 1.0f);
    s->remove("B BoxSlot01", "slotData.zqs");
    _exit(0);  // no clean shut-down
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Makes sure the child reached its _exit and did not crash earlier, which could pass for the
  // planned kill.
  ASSERT_TRUE(WIFEXITED(status));
  SaveStore after(std::make_unique<plat::SqliteSaveBackend>(folder.path() / "kill"));
  // The value from the last commit, not the 1.0 saved after it.
  EXPECT_EQ(after.load_or("Balance", 0.0f), 123.25f);
  EXPECT_EQ(after.load<std::vector<std::string>>("shelfData"), (std::vector<std::string>{"u1", "u2"}));
}

// Writes a folder in the older layout: one database per save file.
void write_old_layout(const TempFolder& folder, const std::string& name,
                      const std::vector<std::pair<std::string, plat::SaveValue>>& entries) {
  // The file is created even when `entries` is empty, which is how a save file without keys is set
  // up below.
  auto opened =
      plat::SqliteSaveFile::open(folder / name, plat::SqliteSaveFile::Access::ReadWrite, /*create=*/true);
  // Returns from this helper only; the calling test carries on after a failure here.
  ASSERT_TRUE(opened.file) << opened.reason;
  std::string error;
  for (const auto& [key, value] : entries) ASSERT_TRUE(opened.file->write(key, value, error)) << error;
}

TEST(SqliteSave, TheOlderLayoutIsConvertedOnceAndKeptAside) {
  TempFolder folder;
  write_old_layout(
      folder, "save.zqs",
      {{"Balance", 700.0f}, {"prefabData", std::vector<std::string>{"b1"}}, {"Tutorial", false}});
  write_old_layout(folder, "slotData.zqs", {{"b1BoxSlot01", "Cola"s}, {"b1BoxSlot02", "Cola"s}});
  write_old_layout(folder, "shelfSlot.zqs", {});
  folder.write("junk.zqs", "not a save at all, long enough for a header...........................");

  Log::clear();
  {
    // The scope closes this store before the second one opens the folder further down.
    auto store = open_store(folder);
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"Balance", "prefabData", "Tutorial"}));
    EXPECT_EQ(store->load_or("Balance", 0.0f), 700.0f);
    EXPECT_EQ(store->keys("slotData.zqs"), (std::vector<std::string>{"b1BoxSlot01", "b1BoxSlot02"}));
    EXPECT_TRUE(store->file_exists("shelfSlot.zqs"));  // an empty file stays a file
    EXPECT_FALSE(store->file_exists("junk.zqs"));
  }
  EXPECT_EQ(Log::count_containing("converted the save files"), 1u);
  // A file that cannot be read does not stop the others from being converted; it is set aside by
  // itself.
  EXPECT_EQ(Log::count_containing("kept it as 'junk.zqs.damaged-1'"), 1u);
  for (const char* old : {"save.zqs", "slotData.zqs", "shelfSlot.zqs"}) {
    EXPECT_FALSE(folder.has(old)) << old;
    EXPECT_TRUE(folder.has("old-layout/"s + old)) << old;
  }
  EXPECT_TRUE(folder.has(kDb));

  Log::clear();
  // The second start finds only the new database, so it has nothing to convert and logs nothing
  // about it.
  auto store = open_store(folder);
  EXPECT_EQ(store->load_or("b1BoxSlot02", ""s, "slotData.zqs"), "Cola");
  EXPECT_EQ(Log::count_containing("converted"), 0u);
  EXPECT_EQ(Log::error_count(), 0u);
}

TEST(SqliteSave, AFailingCommitIsNoDamageAndIsTriedAgain) {
  TempFolder folder;
  auto store = open_store(folder);
  store->save("Balance", 1.0f);
  store->commit();

  // Another program holds the write lock: commits fail at once (no stall), the save stays.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder / kDb).c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock right away, without waiting for a first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Log::clear();
  store->save("Balance", 2.0f);
  store->save("U slot", "Cola", "shelfSlot.zqs");
  // Many frames and several tries, but the failure is logged once and not on each try.
  for (int frame = 0; frame < 300; ++frame) store->commit();
  EXPECT_FALSE(store->saving());
  EXPECT_EQ(Log::count_containing("progress is not being saved (database is locked)"), 1u);
  EXPECT_EQ(Log::error_count(), 1u);
  EXPECT_EQ(store->load_or("Balance", 0.0f), 2.0f);  // the game goes on from memory
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // By now the wait may have grown to its maximum. Running one frame more than that guarantees a
  // new try after the lock is gone.
  for (int frame = 0; frame <= SaveStore::kMaxBackoffFrames && !store->saving(); ++frame) store->commit();
  EXPECT_TRUE(store->saving());
  EXPECT_EQ(Log::count_containing("progress is being saved again"), 1u);
  EXPECT_EQ(sql(folder / kDb, "SELECT count(*) FROM entries;"), "2");
  // A locked database is not a damaged one, so nothing may have been moved away.
  EXPECT_TRUE(store->set_aside().empty());
  store.reset();
  EXPECT_EQ(open_store(folder)->load_or("U slot", ""s, "shelfSlot.zqs"), "Cola");
}

TEST(SqliteSave, ASecondGameOnTheFolderIsRefusedAndTouchesNothing) {
  TempFolder folder;
  auto first = open_store(folder);
  first->save("Balance", 5.0f);
  first->commit();
  const std::string before = folder.read(kDb);
  {
    // Opens while `first` still holds the folder. The refused store can still be used, but its
    // save and commit must not reach the file.
    auto second = open_store(folder);
    EXPECT_NE(second->refusal().find("another game is running on the save folder"), std::string::npos)
        << second->refusal();
    second->save("Balance", 99.0f);
    second->commit();
  }
  EXPECT_EQ(folder.read(kDb), before);
  first.reset();
  EXPECT_EQ(open_store(folder)->load_or("Balance", 0.0f), 5.0f);  // the lock went with the first
}

TEST(SqliteSave, SymbolicLinksInTheFolderAreNeverFollowed) {
  // The three names the store would open by itself: the database, the lock file and a save file of
  // the older layout.
  for (const std::string& link : {kDb, std::string(plat::SqliteSaveBackend::kLock), "save.zqs"s}) {
    SCOPED_TRACE(link);
    TempFolder folder, elsewhere;
    // The target exists and has content, so a followed link would show up as a change to it.
    elsewhere.write("target", "outside");
    std::filesystem::create_symlink(elsewhere / "target", folder / link);
    {
      auto store = open_store(folder);
      EXPECT_NE(store->refusal().find("is a symbolic link; it is not followed"), std::string::npos)
          << store->refusal();
      store->save("Balance", 1.0f);
    }
    // Checked after the store has closed, because closing is also a moment when it writes. The
    // link itself must still be there and not have been replaced by a file.
    EXPECT_EQ(elsewhere.read("target"), "outside");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / link));
  }
}

TEST(SqliteSave, AHalfMadeDatabaseIsNeverUsed) {
  TempFolder folder;
  // These bytes are no database. If the store took the leftover for a save, it would have to
  // report damage, and the error count below would not be zero.
  folder.write(kDb + "-new", "a kill while it was being made");
  Log::clear();
  auto store = open_store(folder);
  EXPECT_FALSE(store->file_exists());
  store->save("Balance", 3.0f);
  store->commit();
  EXPECT_FALSE(folder.has(kDb + "-new"));
  EXPECT_EQ(Log::error_count(), 0u);
}

TEST(SqliteSave, AnUnusableFolderKeepsTheGameGoing) {
  TempFolder folder;
  // A plain file stands where the save folder should be.
  folder.write("not-a-folder", "x");
  Log::clear();
  SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder / "not-a-folder"));
  EXPECT_EQ(Log::count_containing("cannot use the save folder"), 1u);
  EXPECT_EQ(Log::count_containing("not-a-folder': it is a file, not a folder"), 1u);
  {
    // Below a file: missing, and no folder can be made there.
    SaveStore under(std::make_unique<plat::SqliteSaveBackend>(folder / "not-a-folder" / "saves"));
    EXPECT_EQ(Log::count_containing("saves': it is missing and cannot be made"), 1u);
  }
  // Saving still works although the backend has nowhere to write.
  store.save("Balance", 5.0f);
  EXPECT_EQ(store.load_or("Balance", 0.0f), 5.0f);  // kept in memory for the run
  EXPECT_EQ(folder.read("not-a-folder"), "x");
}

TEST(SqliteSave, DefaultFolderFollowsTheDataHome) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const char* old_home = std::getenv("HOME");
  // Copied into strings, because the pointers from getenv may stop being valid once setenv changes
  // the variable.
  const std::optional<std::string> keep_xdg = old_xdg ? std::optional<std::string>(old_xdg) : std::nullopt;
  const std::optional<std::string> keep_home = old_home ? std::optional<std::string>(old_home) : std::nullopt;
  struct Case {
    const char* xdg;
    const char* home;
    std::string want;
  };
  // XDG_DATA_HOME counts only when it is an absolute path. Unset, empty or relative, it gives way
  // to .local/share under HOME, and with neither variable the result is a relative folder name.
  for (const Case& c : {Case{"/data", "/home/p", "/data/corner-grocer/saves"},
                        Case{nullptr, "/home/p", "/home/p/.local/share/corner-grocer/saves"},
                        Case{"", "/home/p", "/home/p/.local/share/corner-grocer/saves"},
                        Case{"relative/dir", "/home/p", "/home/p/.local/share/corner-grocer/saves"},
                        Case{nullptr, nullptr, "corner-grocer-saves"}}) {
    // A null pointer stands for an unset variable, which is a different case from an empty one.
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(plat::SqliteSaveBackend::default_folder("corner-grocer").string(), c.want);
  }
  // The environment belongs to the whole process, so later tests need the old values back,
  // including "not set".
  keep_xdg ? setenv("XDG_DATA_HOME", keep_xdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
  keep_home ? setenv("HOME", keep_home->c_str(), 1) : unsetenv("HOME");
}

}  // namespace
