#pragma once
// The typed key/value save store that game code uses: values in named files, each file a set of
// keys. Every file is read once, on first use, into memory; reads are served from there and every
// change is written through to the backend at once (nothing waits for an exit).
//
//   auto& save = plat::SaveStore::current();
//   save.save("Coins", 700.0f);                                    // the default file
//   float level = save.load_or("Level", 0.0f);
//   if (auto type = save.load<std::string>(id + "kind")) ...      // nullopt: missing or not a string
//   for (const auto& key : save.keys("boxes.dat"))                 // a copy: removing while walking is fine
//     if (key.find(id) != std::string::npos) save.remove(key, "boxes.dat");
//
// A file exists once a key has been saved to it, and stays when its keys are removed. A value read
// as the wrong type is refused with a logged error (the default, or nullopt, is returned). A file
// name that could leave the save folder is refused with a logged error (see is_save_file_name).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/SaveBackend.h"
#include "platform/save/SaveValue.h"

namespace plat {

class SaveStore {
 public:
  // The file a call without a file name uses. The game names it before it saves anything; "default"
  // until then.
  static void set_default_file(std::string_view name);
  static const std::string& default_file();

  // Without a backend the store keeps everything in memory (MemorySaveBackend).
  explicit SaveStore(std::unique_ptr<SaveBackend> backend = nullptr);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // The store game code uses: the one the host set, else a memory-only store.
  static SaveStore& current();
  // The host sets its store (and clears it with nullptr); a store clears itself when destroyed.
  static void set_current(SaveStore* store);

  template <class T>
  requires kIsSaveType<T>
  void save(std::string_view key, const T& value, std::string_view file = default_file()) {
    put(key, SaveValue(std::in_place_type<T>, value), file);
  }
  // Text given as a literal or a view (its length is kept, U+0000 included).
  void save(std::string_view key, std::string_view text, std::string_view file = default_file()) {
    put(key, SaveValue(std::in_place_type<std::string>, text), file);
  }

  // The value, or nullopt when the key is missing or holds another type (the latter is logged).
  template <class T>
  requires kIsSaveType<T> std::optional<T> load(std::string_view key,
                                                std::string_view file = default_file()) {
    const SaveValue* v = find(key, file);
    if (!v) return std::nullopt;
    if (const T* p = std::get_if<T>(v)) return *p;
    report_wrong_type(key, file, v->index(), kSaveTypeIndex<T>);
    return std::nullopt;
  }
  template <class T>
  requires kIsSaveType<T> T load_or(std::string_view key, const T& fallback,
                                    std::string_view file = default_file()) {
    auto v = load<T>(key, file);
    return v ? std::move(*v) : fallback;
  }
  std::string load_or(std::string_view key, std::string_view fallback,
                      std::string_view file = default_file()) {
    return load_or<std::string>(key, std::string(fallback), file);
  }

  bool exists(std::string_view key, std::string_view file = default_file());
  // Missing key or file: nothing happens.
  void remove(std::string_view key, std::string_view file = default_file());
  // Every key of the file, in the order first saved; empty for a missing file.
  std::vector<std::string> keys(std::string_view file = default_file());
  bool file_exists(std::string_view file = default_file());

 private:
  struct Slot {
    std::uint64_t order;
    SaveValue value;
  };
  struct File {
    bool exists = false;
    std::map<std::string, Slot, std::less<>> entries;
    std::map<std::uint64_t, const std::string*> by_order;  // keys point into `entries`
    std::uint64_t next_order = 0;
  };

  // The file's contents, read on first use; nullptr (logged) for a name that is refused.
  File* open(std::string_view file);
  void put(std::string_view key, SaveValue value, std::string_view file);
  const SaveValue* find(std::string_view key, std::string_view file);
  void report_wrong_type(std::string_view key, std::string_view file, std::size_t held, std::size_t wanted);

  std::unique_ptr<SaveBackend> backend_;
  std::map<std::string, File, std::less<>> files_;
};

}  // namespace plat
