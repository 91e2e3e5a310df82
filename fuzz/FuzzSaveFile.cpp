// Whole save files on any bytes, in the folder's one database or as a file of the older layout: the
// dump tool prints them (read-only, nothing changed), and the game's store opens them, plays a frame
// of changes into them and opens them again. Nothing crashes; a file the dump tool could read is
// never set aside by the game.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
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
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder));
    for (const std::string& file : store.files())
      for (const std::string& key : store.keys(file)) (void)store.value(key, file);
    store.save("Balance", 1.5f);
    store.save("U slot", "Cola", "shelfSlot.zqs");
    store.commit();
    if (code == SaveDump::kOk && !store.set_aside().empty()) std::abort();
  }
  {
    plat::SaveStore again(std::make_unique<plat::SqliteSaveBackend>(folder));
    if (again.saving() && again.load_or("Balance", 0.0f) != 1.5f) std::abort();
  }
  plat::Log::clear();
  return 0;
}
