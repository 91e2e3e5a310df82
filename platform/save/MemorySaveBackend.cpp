#include "platform/save/MemorySaveBackend.h"

#include <algorithm>

namespace plat {

MemorySaveBackend::MemorySaveBackend() : disk_(std::make_shared<Disk>()) {}

MemorySaveBackend::MemorySaveBackend(std::shared_ptr<Disk> disk)
    : disk_(disk ? std::move(disk) : std::make_shared<Disk>()) {}

std::optional<std::vector<SaveEntry>> MemorySaveBackend::load_file(std::string_view file) {
  const auto f = disk_->files.find(file);
  if (f == disk_->files.end()) return std::nullopt;
  std::vector<std::pair<std::uint64_t, SaveEntry>> sorted;
  sorted.reserve(f->second.size());
  for (const auto& [key, slot] : f->second) sorted.push_back({slot.order, SaveEntry{key, slot.value}});
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SaveEntry> out;
  out.reserve(sorted.size());
  for (auto& s : sorted) out.push_back(std::move(s.second));
  return out;
}

void MemorySaveBackend::write(std::string_view file, std::string_view key, const SaveValue& value) {
  auto f = disk_->files.find(file);
  if (f == disk_->files.end()) f = disk_->files.emplace(std::string(file), decltype(f->second){}).first;
  const auto slot = f->second.find(key);
  if (slot != f->second.end()) {
    slot->second.value = value;
  } else {
    f->second.emplace(std::string(key), Disk::Slot{disk_->next_order++, value});
  }
}

void MemorySaveBackend::erase(std::string_view file, std::string_view key) {
  const auto f = disk_->files.find(file);
  if (f == disk_->files.end()) return;
  const auto slot = f->second.find(key);
  if (slot != f->second.end()) f->second.erase(slot);
}

std::vector<std::string> MemorySaveBackend::files() {
  std::vector<std::string> out;
  for (const auto& [name, entries] : disk_->files) out.push_back(name);
  return out;
}

}  // namespace plat
