/*
 * Serves loads and commits from a Disk in memory that several backends may share. Each key carries
 * an order number, from which load() rebuilds the order of first saving that the map of keys does
 * not keep.
 */
#include "platform/save/MemorySaveBackend.h"

#include <algorithm>

namespace plat {

MemorySaveBackend::MemorySaveBackend() : disk_(std::make_shared<Disk>()) {}

// A null disk is replaced by a new one, so `disk_` can be used without a check.
MemorySaveBackend::MemorySaveBackend(std::shared_ptr<Disk> disk)
    : disk_(disk ? std::move(disk) : std::make_shared<Disk>()) {}

SaveLoad MemorySaveBackend::load() {
  SaveLoad out;
  for (const auto& [name, slots] : disk_->files) {
    std::vector<std::pair<std::uint64_t, SaveEntry>> sorted;
    sorted.reserve(slots.size());
    for (const auto& [key, slot] : slots) sorted.push_back({slot.order, SaveEntry{key, slot.value}});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    SaveFileData file = SaveFileData::named(name);
    file.entries.reserve(sorted.size());
    for (auto& s : sorted) file.entries.push_back(std::move(s.second));
    out.files.push_back(std::move(file));
  }
  return out;
}

SaveBackend::Commit MemorySaveBackend::commit(const SaveBatch& batch, std::string& error) {
  // Tested before anything is changed, so a failed batch leaves the files as they were and can be
  // committed again.
  if (disk_->failing > 0) {
    --disk_->failing;
    error = "no space left on the device";
    return Commit::Failed;
  }
  for (const auto& name : batch.new_files) disk_->files.try_emplace(name);
  for (const auto& c : batch.changes) {
    auto& slots = disk_->files[c.file];
    const auto slot = slots.find(c.key);
    // Erasing first makes the key take a new order number below. With next_order at 5, a key of
    // order 0 keeps 0 on a plain save but gets 5 with `moves_last`.
    if (slot != slots.end() && (c.moves_last || !c.value)) slots.erase(slot);
    if (!c.value) continue;
    if (auto it = slots.find(c.key); it != slots.end())
      it->second.value = *c.value;
    else
      slots.emplace(c.key, Disk::Slot{disk_->next_order++, *c.value});
  }
  ++disk_->commits;
  return Commit::Done;
}

}  // namespace plat
