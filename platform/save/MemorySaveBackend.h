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
    int commits = 0;  // batches written
    int failing = 0;  // the next this many commits fail (a full disk, for tests)
  };

  MemorySaveBackend();
  explicit MemorySaveBackend(std::shared_ptr<Disk> disk);

  SaveLoad load() override;
  Commit commit(const SaveBatch& batch, std::string& error) override;

 private:
  std::shared_ptr<Disk> disk_;
};

}  // namespace plat
