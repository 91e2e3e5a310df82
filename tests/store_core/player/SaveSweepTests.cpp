// The play session through the game binary with the save store's hard days: killed just before each of
// its writes to the disk, with every write from the Nth on failing for want of space, with another
// program holding a lock on the save, and with a second game started on the same folder. Whatever
// happens, every file still opens, nothing is set aside, and the eight colas stay eight. The writes
// are found and failed with strace's fault injection.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/save/SqliteSaveBackend.h"
#include "tests/Emulator.h"
#include "tests/save/TempFolder.h"
#include "tests/store_core/player/SweepSession.h"

extern char** environ;

namespace playertest {
namespace {

namespace fs = std::filesystem;

// LeakSanitizer cannot work under a tracer.
const std::vector<std::string> kUnderTracer = {"ASAN_OPTIONS=detect_leaks=0"};
constexpr int kParallel = 4;

// Under an emulator the games start one at a time from this thread (a program started from one of
// several threads of an emulated process can hang before it runs), and a sample of the points is swept.
constexpr int kEmulatedPoints = 8;

// Runs fn(point) for each of `points`, kParallel at a time.
void each_point(const std::vector<int>& points, const std::function<void(int)>& fn) {
  if (gametest::under_emulation()) {
    for (int n : points) fn(n);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < kParallel; ++w)
    workers.emplace_back([&] {
      for (std::size_t i; (i = next++) < points.size();) fn(points[i]);
    });
  for (auto& t : workers) t.join();
}

using Prepare = void (*)(const fs::path&);

// How many times a whole session writes to a file (SQLite writes with pwrite64 only).
int writes_of_a_session(const fs::path& dir, Prepare prepare) {
  const fs::path saves = dir / "saves";
  prepare(saves);
  const fs::path trace = dir / "trace.txt";
  SweepSession::run(dir, saves, {"strace", "-f", "-qq", "-o", trace.string(), "-e", "trace=pwrite64"},
                    kUnderTracer);
  std::ifstream in(trace);
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find("pwrite64(") != std::string::npos;
  return n;
}

struct Point {
  int n = 0;  // the write the fault was injected at
  Goods after_fault, after_restart;
  std::vector<std::string> aside;
  GameRun faulty, restart;
};

// The session with `inject` on its writes, then a restart that plays the script to its end. The games
// run kParallel at a time; the saves are prepared and read on this thread (the store and the log
// belong to one thread).
std::vector<Point> sweep(const TempFolder& root, Prepare prepare, const std::string& inject) {
  const int writes = writes_of_a_session(root / "probe", prepare);
  EXPECT_GE(writes, 10) << "the session should write to the disk";
  std::vector<int> chosen;
  const int stride = gametest::under_emulation() ? (writes + kEmulatedPoints - 1) / kEmulatedPoints : 1;
  for (int n = 1; n <= writes; n += stride) chosen.push_back(n);
  if (chosen.back() != writes) chosen.push_back(writes);  // the sample ends with the session's last write
  std::vector<Point> points(chosen.size());
  std::map<int, Point*> at;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    points[i].n = chosen[i];
    at[chosen[i]] = &points[i];
  }
  auto saves_of = [&](int n) { return root / ("point-" + std::to_string(n)) / "saves"; };
  for (int n : chosen) prepare(saves_of(n));
  each_point(chosen, [&](int n) {
    std::string rule = inject;
    rule.replace(rule.find("{N}"), 3, std::to_string(n));
    at[n]->faulty = SweepSession::run(
        saves_of(n).parent_path(), saves_of(n),
        {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=pwrite64", "-e", "inject=" + rule},
        kUnderTracer);
  });
  for (int n : chosen) at[n]->after_fault = SweepSession::count(saves_of(n));
  each_point(chosen,
             [&](int n) { at[n]->restart = SweepSession::run(saves_of(n).parent_path(), saves_of(n)); });
  for (Point& p : points) {
    p.after_restart = SweepSession::count(saves_of(p.n));
    p.aside = SweepSession::set_aside(saves_of(p.n));
  }
  return points;
}

void expect_conserved(const std::vector<Point>& points, const char* what) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    SCOPED_TRACE(std::string(what) + " at write " + std::to_string(p.n) + " (point " + std::to_string(i + 1) +
                 " of " + std::to_string(points.size()) + ")");
    EXPECT_EQ(p.after_fault.total(), SweepSession::kItems)
        << "in boxes " << p.after_fault.in_boxes << ", on shelves " << p.after_fault.on_shelves;
    EXPECT_EQ(p.after_fault.unreadable, "");
    EXPECT_EQ(p.restart.exit_code, 0) << p.restart.log;
    EXPECT_EQ(p.after_restart.total(), SweepSession::kItems)
        << "in boxes " << p.after_restart.in_boxes << ", on shelves " << p.after_restart.on_shelves;
    EXPECT_EQ(p.after_restart.unreadable, "");
    EXPECT_TRUE(p.aside.empty()) << p.aside.front();
    EXPECT_EQ(p.restart.log.find("cannot read the save file"), std::string::npos) << p.restart.log;
  }
}

class SaveSweep : public testing::Test {
 protected:
  void SetUp() override {
    if (!SweepSession::on_path("strace")) GTEST_SKIP() << "strace is not installed (Debian strace)";
  }
  TempFolder root_;
};

TEST_F(SaveSweep, AKillBeforeAnyWriteLosesOrDuplicatesNothing) {
  const auto points = sweep(root_, SweepSession::prepare_save, "pwrite64:error=EIO:signal=SIGKILL:when={N}");
  expect_conserved(points, "killed");
  // The sweep reaches past the fill: some kills leave it undone, some done.
  int filled = 0;
  for (const Point& p : points) filled += p.after_fault.on_shelves == 6;
  EXPECT_GT(filled, 0);
  EXPECT_LT(filled, static_cast<int>(points.size()));
}

TEST_F(SaveSweep, AKillWhileTheOlderLayoutIsConvertedLosesOrDuplicatesNothing) {
  const auto points =
      sweep(root_, SweepSession::prepare_old_layout, "pwrite64:error=EIO:signal=SIGKILL:when={N}");
  expect_conserved(points, "killed");
  for (const Point& p : points) {
    const fs::path saves = root_ / ("point-" + std::to_string(p.n)) / "saves";
    EXPECT_TRUE(fs::exists(saves / "old-layout" / "slotData.zqs")) << "point " << p.n;
  }
}

TEST_F(SaveSweep, AFullDiskSetsNothingAsideAndTheNextStartHoldsTheLastCommit) {
  const auto points = sweep(root_, SweepSession::prepare_save, "pwrite64:error=ENOSPC:when={N}+");
  expect_conserved(points, "no space");
  for (std::size_t i = 0; i < points.size(); ++i) {
    const GameRun& run = points[i].faulty;
    SCOPED_TRACE("no space from write " + std::to_string(points[i].n));
    EXPECT_TRUE(run.exit_code == 0 || run.exit_code == 1) << run.exit_code << "\n" << run.output;
    EXPECT_NE(run.log.find("stopped after 1400 frames"), std::string::npos) << run.log;  // it ran on
    EXPECT_EQ(run.log.find("cannot read the save file"), std::string::npos) << run.log;
  }
}

TEST_F(SaveSweep, ALockHeldByAnotherProgramChangesNothingAndPassesWhenLetGo) {
  const fs::path saves = root_ / "saves";
  SweepSession::prepare_save(saves);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((saves / std::string(plat::SqliteSaveBackend::kDatabase)).c_str(), &other),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  const auto start = std::chrono::steady_clock::now();
  const GameRun locked = SweepSession::run(root_.path(), saves);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(locked.exit_code, 1) << locked.output;  // the error below was logged
  std::size_t episodes = 0;
  for (std::size_t at = 0; (at = locked.log.find("progress is not being saved", at)) != std::string::npos;
       ++at)
    ++episodes;
  EXPECT_EQ(episodes, 1u) << locked.log;
  EXPECT_NE(locked.log.find("(database is locked)"), std::string::npos) << locked.log;
  EXPECT_LT(seconds, 20.0) << "commits should fail at once, not wait for the lock";
  const Goods untouched = SweepSession::count(saves);
  EXPECT_EQ(untouched.in_boxes, SweepSession::kItems);
  EXPECT_EQ(untouched.on_shelves, 0);

  const GameRun again = SweepSession::run(root_.path(), saves);
  EXPECT_EQ(again.exit_code, 0) << again.log;
  const Goods filled = SweepSession::count(saves);
  EXPECT_EQ(filled.on_shelves, 6);
  EXPECT_EQ(filled.total(), SweepSession::kItems);
}

TEST_F(SaveSweep, ASecondGameOnTheFolderRefusesToStartAndTouchesNothing) {
  const fs::path saves = root_ / "saves";
  SweepSession::prepare_save(saves);
  // The first game runs until it is told to stop.
  std::vector<std::string> args =
      gametest::own_program({GROCER_BINARY, "--headless", "--scene", "MainShopScene", "--save-dir",
                             saves.string(), "--log", (root_ / "first.log").string()});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t first = 0;
  const int spawned = posix_spawn(&first, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  ASSERT_EQ(spawned, 0);
  // It holds the folder once the lock file cannot be locked.
  const fs::path lock = saves / std::string(plat::SqliteSaveBackend::kLock);
  bool held = false;
  for (int i = 0; i < 400 && !held; ++i) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
      ::close(fd);
    }
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(held) << "the first game should lock its save folder";

  const GameRun second = SweepSession::run(root_.path(), saves);
  EXPECT_EQ(second.exit_code, 2) << second.output;
  EXPECT_NE(second.output.find("another game is running on the save folder '" + saves.string() + "'"),
            std::string::npos)
      << second.output;
  ::kill(first, SIGTERM);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const Goods goods = SweepSession::count(saves);
  EXPECT_EQ(goods.in_boxes, SweepSession::kItems);  // the second game filled nothing
  EXPECT_EQ(goods.on_shelves, 0);
}

}  // namespace
}  // namespace playertest
