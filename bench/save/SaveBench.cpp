// One frame's save while the store holds 20,000 keys: the SQLite store (one committed transaction per
// frame)
// against a baseline that keeps the keys in a JSON document and rewrites the whole file with an
// atomic replace (write a temporary file, then rename it over the old one) for each change, with
// and without flushing the temporary file to disk first. Also: opening a folder of that size.
//
// Compared like for like (the ratios are printed at the end):
// - without a flush to disk: the store's commit (its journal runs with synchronous=NORMAL, no flush per
//   commit) against the atomic replace of the same bytes without fsync;
// - with a flush on every commit: the same table and commit on SQLite with synchronous=FULL against the
//   atomic replace with fsync.
// The JSON rewrites also serialise the document each time; the "raw" rewrites write bytes made once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"

namespace {

constexpr int kKeys = 20000;

class Folder {
 public:
  explicit Folder(const char* tag) {
    path_ = std::filesystem::temp_directory_path() /
            (std::string("save-bench-") + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Keys shaped like the game's: an identifier followed by a part name.
std::string key_of(int i) {
  return "0b5a7c3e-1d2f-4a6b-8c9d-" + std::to_string(100000000000 + i) + "Slot (" + std::to_string(i % 40) +
         ")_currentPrice";
}

void fill(plat::SaveStore& store) {
  for (int i = 0; i < kKeys; ++i) store.save(key_of(i), 1.0f + static_cast<float>(i) * 0.01f);
}

void BM_SqliteSaveOneKey(benchmark::State& state) {
  Folder folder("sqlite");
  plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder.path()));
  fill(store);
  store.commit();
  float balance = 0;
  for (auto _ : state) {
    balance += 0.03f;
    store.save("Balance", balance);
    store.commit();
  }
  state.counters["keys"] = kKeys + 1;
}
BENCHMARK(BM_SqliteSaveOneKey)->Unit(benchmark::kMicrosecond);

void BM_SqliteOpenFolder(benchmark::State& state) {
  Folder folder("open");
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder.path()));
    fill(store);
  }
  for (auto _ : state) {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder.path()));
    benchmark::DoNotOptimize(store.exists("Balance"));
  }
}
BENCHMARK(BM_SqliteOpenFolder)->Unit(benchmark::kMillisecond);

void write_atomically(const std::filesystem::path& file, const std::string& text, bool flush) {
  const std::string tmp = file.string() + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (flush) ::fsync(fd);
  ::close(fd);
  std::rename(tmp.c_str(), file.c_str());
}

void json_rewrite(benchmark::State& state, bool flush) {
  Folder folder(flush ? "json-fsync" : "json");
  const auto file = folder.path() / "save.json";
  nlohmann::json doc = nlohmann::json::object();
  for (int i = 0; i < kKeys; ++i)
    doc[key_of(i)] = {{"type", "float"}, {"value", 1.0f + static_cast<float>(i) * 0.01f}};
  write_atomically(file, doc.dump(), flush);
  float balance = 0;
  for (auto _ : state) {
    balance += 0.03f;
    doc["Balance"] = {{"type", "float"}, {"value", balance}};
    write_atomically(file, doc.dump(), flush);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
void BM_JsonRewriteOneKey(benchmark::State& state) { json_rewrite(state, false); }
void BM_JsonRewriteOneKeyFsync(benchmark::State& state) { json_rewrite(state, true); }
BENCHMARK(BM_JsonRewriteOneKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonRewriteOneKeyFsync)->Unit(benchmark::kMicrosecond);

// The whole file's bytes rewritten per change, without serialising (the file replace alone).
void raw_rewrite(benchmark::State& state, bool flush) {
  Folder folder(flush ? "raw-fsync" : "raw");
  const auto file = folder.path() / "save.json";
  nlohmann::json doc = nlohmann::json::object();
  for (int i = 0; i < kKeys; ++i)
    doc[key_of(i)] = {{"type", "float"}, {"value", 1.0f + static_cast<float>(i) * 0.01f}};
  const std::string text = doc.dump();
  for (auto _ : state) write_atomically(file, text, flush);
  state.counters["bytes"] = static_cast<double>(text.size());
}
void BM_RawRewriteOneKey(benchmark::State& state) { raw_rewrite(state, false); }
void BM_RawRewriteOneKeyFsync(benchmark::State& state) { raw_rewrite(state, true); }
BENCHMARK(BM_RawRewriteOneKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawRewriteOneKeyFsync)->Unit(benchmark::kMicrosecond);

// The store's kind of table and commit (one upsert in its own transaction, write-ahead journal) on a
// plain SQLite connection with the given synchronous mode: FULL flushes to disk on every commit.
void sqlite_commit(benchmark::State& state, const char* synchronous) {
  Folder folder(synchronous);
  sqlite3* db = nullptr;
  const std::string path = (folder.path() / "save.zqs").string();
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    state.SkipWithError("cannot open the database");
    return;
  }
  const std::string setup =
      std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") + synchronous +
      "; CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value BLOB) WITHOUT ROWID;";
  sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv VALUES (?1, 2, ?2)", -1, &put, nullptr);
  auto upsert = [put](const std::string& key, float v) {
    sqlite3_bind_text(put, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(put, 2, &v, sizeof v, SQLITE_TRANSIENT);
    sqlite3_step(put);
    sqlite3_reset(put);
  };
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (int i = 0; i < kKeys; ++i) upsert(key_of(i), 1.0f + static_cast<float>(i) * 0.01f);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  float balance = 0;
  for (auto _ : state) {
    balance += 0.03f;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    upsert("Balance", balance);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
}
void BM_SqliteCommitNormal(benchmark::State& state) { sqlite_commit(state, "NORMAL"); }
void BM_SqliteCommitFull(benchmark::State& state) { sqlite_commit(state, "FULL"); }
BENCHMARK(BM_SqliteCommitNormal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqliteCommitFull)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the like-for-like ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration)
        times_[r.benchmark_name()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nlike for like (store / file replace; below 1: the store is faster):\n");
    ratio("no flush: store commit (NORMAL) / atomic replace, raw bytes", "BM_SqliteSaveOneKey",
          "BM_RawRewriteOneKey");
    ratio("no flush: store commit (NORMAL) / atomic replace, JSON", "BM_SqliteSaveOneKey",
          "BM_JsonRewriteOneKey");
    ratio("flush: SQLite commit (FULL) / atomic replace + fsync, raw bytes", "BM_SqliteCommitFull",
          "BM_RawRewriteOneKeyFsync");
    ratio("flush: SQLite commit (FULL) / atomic replace + fsync, JSON", "BM_SqliteCommitFull",
          "BM_JsonRewriteOneKeyFsync");
    ratio("the store's overhead: store commit / plain SQLite commit (NORMAL)", "BM_SqliteSaveOneKey",
          "BM_SqliteCommitNormal");
  }

 private:
  void ratio(const char* what, const std::string& a, const std::string& b) {
    const auto ia = times_.find(a), ib = times_.find(b);
    if (ia == times_.end() || ib == times_.end() || ib->second <= 0) return;
    std::printf("  %-66s %10.3f us / %10.3f us = %8.4f\n", what, ia->second * 1e6, ib->second * 1e6,
                ia->second / ib->second);
  }
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
