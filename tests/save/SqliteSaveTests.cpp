// The files on disk: damaged and foreign files, undecodable entries, write-through and crashes.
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

using namespace std::string_literals;
using plat::Log;
using plat::SaveStore;

namespace {

std::unique_ptr<SaveStore> open_store(const TempFolder& folder) {
  return std::make_unique<SaveStore>(std::make_unique<plat::SqliteSaveBackend>(folder.path()));
}

// Runs SQL on a file with a connection of its own (the test's view of the disk).
std::string sql(const std::filesystem::path& file, const std::string& statements) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string last;
  char* err = nullptr;
  sqlite3_exec(
      db, statements.c_str(),
      [](void* out, int n, char** values, char**) {
        *static_cast<std::string*>(out) = n > 0 && values[0] ? values[0] : "";
        return 0;
      },
      &last, &err);
  if (err) {
    ADD_FAILURE() << err;
    sqlite3_free(err);
  }
  sqlite3_close(db);
  return last;
}

void write_valid_save(const TempFolder& folder, int keys) {
  auto store = open_store(folder);
  for (int i = 0; i < keys; ++i)
    store->save("key " + std::to_string(i), std::string(200, char('a' + i % 26)));
}

struct DamagedCase {
  const char* name;
  std::function<void(const TempFolder&)> make;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFileTest, IsSetAsideAndTheGameGoesOnWithAnEmptyFile) {
  TempFolder folder;
  GetParam().make(folder);
  folder.write("save.zqs.damaged-1", "an older damaged file");
  const bool was_folder = std::filesystem::is_directory(folder / "save.zqs");
  const std::string original = was_folder ? "" : folder.read("save.zqs");

  Log::clear();
  auto store = open_store(folder);
  EXPECT_FALSE(store->file_exists());
  EXPECT_EQ(store->load_or("Balance", 0.0f), 0.0f);
  EXPECT_EQ(Log::error_count(), 1u);
  EXPECT_EQ(Log::count_containing("cannot read the save file '" + (folder / "save.zqs").string() + "'"), 1u);
  EXPECT_EQ(Log::count_containing("kept it as 'save.zqs.damaged-2'"), 1u);

  // Kept aside untouched under a new name; the older one is not overwritten.
  if (was_folder)
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.zqs.damaged-2"));
  else
    EXPECT_EQ(folder.read("save.zqs.damaged-2"), original);
  EXPECT_EQ(folder.read("save.zqs.damaged-1"), "an older damaged file");

  // The fresh file works and lasts.
  store->save("Balance", 700.0f);
  store.reset();
  Log::clear();
  store = open_store(folder);
  EXPECT_EQ(store->load_or("Balance", 0.0f), 700.0f);
  EXPECT_EQ(Log::error_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFileTest,
    testing::Values(
        DamagedCase{"GarbageBytes",
                    [](const TempFolder& f) {
                      std::string junk;
                      for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 7919) & 0xff);
                      f.write("save.zqs", junk);
                    }},
        DamagedCase{"OneByte", [](const TempFolder& f) { f.write("save.zqs", "x"); }},
        DamagedCase{"ForeignDatabase",
                    [](const TempFolder& f) {
                      sql(f / "save.zqs",
                          "CREATE TABLE players(name TEXT, score INT); INSERT INTO players "
                          "VALUES('ann', 3);");
                    }},
        DamagedCase{
            "OurTableInAnotherProgramsFile",
            [](const TempFolder& f) {
              sql(f / "save.zqs",
                  "CREATE TABLE entries(key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB "
                  "NOT NULL); PRAGMA application_id = 7;");
            }},
        DamagedCase{"WrittenByANewerVersion",
                    [](const TempFolder& f) {
                      write_valid_save(f, 3);
                      sql(f / "save.zqs", "PRAGMA user_version = 2;");
                    }},
        DamagedCase{"DamagedPage",
                    [](const TempFolder& f) {
                      write_valid_save(f, 400);
                      std::string bytes = f.read("save.zqs");
                      ASSERT_GT(bytes.size(), 6u * 4096);
                      for (std::size_t i = 3 * 4096; i < 5 * 4096; ++i) bytes[i] = static_cast<char>(0xa5);
                      f.write("save.zqs", bytes);
                    }},
        DamagedCase{"AFolderInTheWay",
                    [](const TempFolder& f) { std::filesystem::create_directory(f / "save.zqs"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSave, AFileSetAsideKeepsItsJournalWithIt) {
  TempFolder folder;
  // Another program's database in WAL mode, its last rows only in the journal (it never closed).
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "save.zqs").c_str(), &db);
    sqlite3_exec(
        db, "PRAGMA journal_mode=WAL; CREATE TABLE players(name TEXT); INSERT INTO players VALUES('ann');",
        nullptr, nullptr, nullptr);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(folder.has("save.zqs-wal"));

  auto store = open_store(folder);
  EXPECT_FALSE(store->file_exists());
  store.reset();
  EXPECT_FALSE(folder.has("save.zqs-wal"));
  EXPECT_TRUE(folder.has("save.zqs.damaged-1-wal"));
  EXPECT_EQ(sql(folder / "save.zqs.damaged-1", "SELECT name FROM players;"), "ann");
}

TEST(SqliteSave, AnEmptyFileIsANewSaveNotADamagedOne) {
  TempFolder folder;
  folder.write("slotData.zqs", "");
  Log::clear();
  auto store = open_store(folder);
  EXPECT_TRUE(store->file_exists("slotData.zqs"));
  store->save("U slot", "Apple", "slotData.zqs");
  store.reset();
  store = open_store(folder);
  EXPECT_EQ(store->load_or("U slot", "", "slotData.zqs"), "Apple");
  EXPECT_EQ(Log::error_count(), 0u);
}

TEST(SqliteSave, EntriesThatCannotBeReadAreSkippedAndKept) {
  TempFolder folder;
  write_valid_save(folder, 2);
  sql(folder / "save.zqs",
      "INSERT INTO entries VALUES(CAST('odd type' AS BLOB), 99, x'00');"
      "INSERT INTO entries VALUES(CAST('short float' AS BLOB), 3, x'0102');"
      "INSERT INTO entries VALUES(CAST('bool 2' AS BLOB), 1, x'02');");
  Log::clear();
  auto store = open_store(folder);
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"key 0", "key 1"}));
  EXPECT_EQ(Log::count_containing("skipped the entry 'odd type'"), 1u);
  EXPECT_EQ(Log::count_containing("skipped the entry 'short float'"), 1u);
  EXPECT_EQ(Log::count_containing("skipped the entry 'bool 2'"), 1u);
  EXPECT_EQ(Log::error_count(), 3u);
  store->save("short float", 1.5f);  // saving the key again replaces the bad row
  store.reset();
  EXPECT_EQ(sql(folder / "save.zqs", "SELECT count(*) FROM entries;"), "5");
  EXPECT_EQ(open_store(folder)->load<float>("short float"), 1.5f);
}

TEST(SqliteSave, EverySaveIsCommittedAtOnce) {
  TempFolder folder;
  auto store = open_store(folder);
  store->save("Balance", 1.5f);
  store->save("U (1) pos", plat::Vec3(1, 2, 3));
  // Another connection sees each change while the store is still open.
  const auto file = folder / "save.zqs";
  EXPECT_EQ(sql(file, "PRAGMA journal_mode;"), "wal");
  EXPECT_EQ(sql(file, "SELECT count(*) FROM entries;"), "2");
  store->remove("Balance");
  EXPECT_EQ(sql(file, "SELECT count(*) FROM entries WHERE key = CAST('Balance' AS BLOB);"), "0");
}

TEST(SqliteSave, ASaveSurvivesACrashOfTheGame) {
  TempFolder folder;
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto* store = new SaveStore(std::make_unique<plat::SqliteSaveBackend>(folder.path()));
    store->save("Balance", 123.25f);
    store->save("shelfData", std::vector<std::string>{"u1", "u2"});
    _exit(0);  // no clean shut-down: the file is never closed
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  auto store = open_store(folder);
  EXPECT_EQ(store->load_or("Balance", 0.0f), 123.25f);
  EXPECT_EQ(store->load<std::vector<std::string>>("shelfData"), (std::vector<std::string>{"u1", "u2"}));
}

TEST(SqliteSave, AnUnusableFolderKeepsTheGameGoing) {
  TempFolder folder;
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
  store.save("Balance", 5.0f);
  EXPECT_EQ(store.load_or("Balance", 0.0f), 5.0f);  // kept in memory for the run
  EXPECT_EQ(folder.read("not-a-folder"), "x");
}

TEST(SqliteSave, DefaultFolderFollowsTheDataHome) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const char* old_home = std::getenv("HOME");
  const std::optional<std::string> keep_xdg = old_xdg ? std::optional<std::string>(old_xdg) : std::nullopt;
  const std::optional<std::string> keep_home = old_home ? std::optional<std::string>(old_home) : std::nullopt;
  struct Case {
    const char* xdg;
    const char* home;
    std::string want;
  };
  for (const Case& c : {Case{"/data", "/home/p", "/data/corner-grocer/saves"},
                        Case{nullptr, "/home/p", "/home/p/.local/share/corner-grocer/saves"},
                        Case{"", "/home/p", "/home/p/.local/share/corner-grocer/saves"},
                        Case{"relative/dir", "/home/p", "/home/p/.local/share/corner-grocer/saves"},
                        Case{nullptr, nullptr, "corner-grocer-saves"}}) {
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(plat::SqliteSaveBackend::default_folder("corner-grocer").string(), c.want);
  }
  keep_xdg ? setenv("XDG_DATA_HOME", keep_xdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
  keep_home ? setenv("HOME", keep_home->c_str(), 1) : unsetenv("HOME");
}

}  // namespace
