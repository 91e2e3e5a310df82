#pragma once
// A save backend that keeps everything in memory: for tests, and for the fallback store game code
// gets when no real one is set. Nothing survives the process.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/save/SaveBackend.h"

namespace plat {

class MemorySaveBackend : public SaveBackend {
 public:
  // What the backend holds. Two backends made on one Disk see the same files, which is how tests
  // "restart" a store that has no real disk.
  struct Disk {
    struct Slot {
      std::uint64_t order;  // when the key was first saved
      SaveValue value;
    };
    std::map<std::string, std::map<std::string, Slot, std::less<>>, std::less<>> files;
    std::uint64_t next_order = 0;
  };

  MemorySaveBackend();
  explicit MemorySaveBackend(std::shared_ptr<Disk> disk);

  std::optional<std::vector<SaveEntry>> load_file(std::string_view file) override;
  void write(std::string_view file, std::string_view key, const SaveValue& value) override;
  void erase(std::string_view file, std::string_view key) override;
  std::vector<std::string> files() override;

 private:
  std::shared_ptr<Disk> disk_;
};

}  // namespace plat
