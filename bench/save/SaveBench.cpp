// One save while the store holds 20,000 keys: the SQLite store (one committed transaction per save)
// against a baseline that keeps the keys in a JSON document and rewrites the whole file with an
// atomic replace (write a temporary file, then rename it over the old one) for each change, with
// and without flushing the temporary file to disk first. Also: opening a folder of that size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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
  float balance = 0;
  for (auto _ : state) {
    balance += 0.03f;
    store.save("Balance", balance);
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

}  // namespace
