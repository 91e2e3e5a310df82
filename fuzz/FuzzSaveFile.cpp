// Whole save files on any bytes, in the folder's one database or as a file of the older layout: the
// dump tool prints them (read-only, nothing changed), and the game's store opens them, plays a frame
// of changes into them and opens them again. Nothing crashes, and nothing the game read is lost.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/save/SaveCodec.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "tools/savedump/SaveDump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    plat::Log::set_echo(false);
    // In memory where the system has it: each run makes and flushes a database.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("fuzz-save-" + std::to_string(::getpid()));
  }();
  if (size == 0) return 0;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The first byte picks the layout: the one database, or the older file per save file.
  const std::string name = data[0] & 1 ? "save.zqs" : std::string(plat::SqliteSaveBackend::kDatabase);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

  std::ostringstream out, err;
  const int code = SaveDump::run(folder, out, err);
  if (code != SaveDump::kOk && code != SaveDump::kBadFile) std::abort();
  // What the game reads, as bytes (a NaN equals itself that way).
  std::map<std::pair<std::string, std::string>, std::string> read;
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder));
    for (const std::string& file : store.files())
      for (const std::string& key : store.keys(file))
        read[{file, key}] = plat::SaveCodec::encode(*store.value(key, file));
    store.save("Balance", 1.5f);
    store.save("U slot", "Cola", "shelfSlot.zqs");
    store.commit();
  }
  {
    // A frame's changes went in, and nothing the game had read was lost on the way, even when the
    // file turned out damaged only at the commit (it is then set aside and written again whole).
    plat::SaveStore again(std::make_unique<plat::SqliteSaveBackend>(folder));
    if (again.saving() && again.load_or("Balance", 0.0f) == 1.5f)
      for (const auto& [where, bytes] : read) {
        if (where.second == "Balance" || where.second == "U slot") continue;
        const auto v = again.value(where.second, where.first);
        if (!v || plat::SaveCodec::encode(*v) != bytes) std::abort();
      }
  }
  plat::Log::clear();
  return 0;
}
