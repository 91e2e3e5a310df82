#include "platform/save/SaveStore.h"

#include <cstdio>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/save/MemorySaveBackend.h"

namespace plat {
namespace {
SaveStore* g_current = nullptr;

// A value as the save log shows it: text in quotes, numbers as numbers, vectors in brackets.
std::string shown(const SaveValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return quote_bytes(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, float>) {
          char buf[32];
          std::snprintf(buf, sizeof buf, "%g", v);
          return buf;
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          std::string s = "[";
          for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + quote_bytes(v[i]);
          return s + "]";
        } else if constexpr (std::is_same_v<T, Color>) {
          char buf[96];
          std::snprintf(buf, sizeof buf, "(%g, %g, %g, %g)", v.r, v.g, v.b, v.a);
          return buf;
        } else {
          std::string s = "(";
          for (int i = 0; i < T::length(); ++i) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%s%g", i ? ", " : "", v[i]);
            s += buf;
          }
          return s + ")";
        }
      },
      value);
}

}  // namespace

SaveStore::SaveStore(std::unique_ptr<SaveBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<MemorySaveBackend>()) {}

SaveStore::~SaveStore() {
  if (g_current == this) g_current = nullptr;
}

SaveStore& SaveStore::current() {
  if (!g_current) {
    static SaveStore fallback;
    return fallback;
  }
  return *g_current;
}

void SaveStore::set_current(SaveStore* store) { g_current = store; }

namespace {
std::string& default_file_name() {
  static std::string name = "default";
  return name;
}
}  // namespace

void SaveStore::set_default_file(std::string_view name) { default_file_name() = std::string(name); }

const std::string& SaveStore::default_file() { return default_file_name(); }

SaveStore::File* SaveStore::open(std::string_view file) {
  if (auto it = files_.find(file); it != files_.end()) return &it->second;
  if (!is_save_file_name(file)) {
    Log::error("save: refused the save file name " + quote_bytes(file) +
               " (a file must stay inside the save folder)");
    return nullptr;
  }
  File& f = files_[std::string(file)];
  if (auto entries = backend_->load_file(file)) {
    f.exists = true;
    for (auto& e : *entries) {
      auto [it, added] = f.entries.try_emplace(std::move(e.key), Slot{f.next_order, std::move(e.value)});
      if (added) f.by_order.emplace(f.next_order++, &it->first);
    }
  }
  return &f;
}

void SaveStore::put(std::string_view key, SaveValue value, std::string_view file) {
  File* f = open(file);
  if (!f) return;
  Log::info("save: write " + quote_bytes(key) + " = " + shown(value) + " in " + quote_bytes(file));
  backend_->write(file, key, value);
  f->exists = true;
  if (auto it = f->entries.find(key); it != f->entries.end()) {
    it->second.value = std::move(value);
  } else {
    auto added = f->entries.emplace(std::string(key), Slot{f->next_order, std::move(value)}).first;
    f->by_order.emplace(f->next_order++, &added->first);
  }
}

const SaveValue* SaveStore::find(std::string_view key, std::string_view file) {
  File* f = open(file);
  if (!f) return nullptr;
  auto it = f->entries.find(key);
  return it == f->entries.end() ? nullptr : &it->second.value;
}

bool SaveStore::exists(std::string_view key, std::string_view file) { return find(key, file) != nullptr; }

void SaveStore::remove(std::string_view key, std::string_view file) {
  File* f = open(file);
  if (!f) return;
  auto it = f->entries.find(key);
  if (it == f->entries.end()) return;
  Log::info("save: delete " + quote_bytes(key) + " in " + quote_bytes(file));
  backend_->erase(file, key);
  f->by_order.erase(it->second.order);
  f->entries.erase(it);
}

std::vector<std::string> SaveStore::keys(std::string_view file) {
  std::vector<std::string> out;
  if (File* f = open(file)) {
    out.reserve(f->by_order.size());
    for (const auto& [order, key] : f->by_order) out.push_back(*key);
  }
  return out;
}

bool SaveStore::file_exists(std::string_view file) {
  File* f = open(file);
  return f && f->exists;
}

void SaveStore::report_wrong_type(std::string_view key, std::string_view file, std::size_t held,
                                  std::size_t wanted) {
  Log::error("save: " + quote_bytes(key) + " in " + quote_bytes(file) + " holds a value of type " +
             std::string(save_type_name(held)) + ", not " + std::string(save_type_name(wanted)) +
             "; it was not read");
}

}  // namespace plat
