#pragma once
// The typed key/value save store that game code uses: values in named files, each file a set of
// keys. Everything is read once, on first use, into memory; reads are served from there. Changes
// take effect in memory at once and reach the backend together, as one transaction, when the host
// calls commit() at the end of the frame (and when the store is destroyed), so a frame's changes
// are kept all or not at all. A commit that fails (a full disk) is tried again on a later frame;
// meanwhile saving() is false.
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
  // Names of the files that exist, sorted.
  std::vector<std::string> files();
  // The value whatever its type; nullopt when the key is missing.
  std::optional<SaveValue> value(std::string_view key, std::string_view file = default_file());
  // Entries of the file that could not be read (they stay on disk), and why the file could not be
  // read at all (empty when it could).
  std::vector<SaveBadEntry> unreadable(std::string_view file);
  std::string file_error(std::string_view file);
  // Every file that could not be read, with why.
  std::vector<std::pair<std::string, std::string>> unreadable_files();
  // Files the backend has set aside as damaged.
  std::vector<std::string> set_aside() { return backend_->set_aside(); }

  // Writes the changes made since the last commit as one transaction. After a failure the next
  // tries wait 1, 2, 4 ... up to kMaxBackoffFrames calls; the changes stay in memory meanwhile.
  void commit();
  static constexpr int kMaxBackoffFrames = 128;
  // False while the changes cannot be written (the host shows that progress is not being saved).
  bool saving();
  // Not empty when the backend refused its folder (another game uses it): see SaveBackend.
  std::string refusal() const { return backend_->refusal(); }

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
    std::vector<SaveBadEntry> bad;
    std::string error;
  };
  // A change not yet committed: the latest value of the key (nullopt: removed).
  struct Pending {
    std::uint64_t seq;  // when it was first changed since the last commit
    std::optional<SaveValue> value;
    bool moves_last = false;
  };

  // The file's contents (everything is read on first use); nullptr (logged) for a name that is refused.
  File* open(std::string_view file);
  void load();
  void note(std::string_view file, std::string_view key, std::optional<SaveValue> value, bool moves_last);
  SaveBatch pending_batch() const;
  SaveBatch everything() const;
  void put(std::string_view key, SaveValue value, std::string_view file);
  const SaveValue* find(std::string_view key, std::string_view file);
  void report_wrong_type(std::string_view key, std::string_view file, std::size_t held, std::size_t wanted);

  std::unique_ptr<SaveBackend> backend_;
  bool loaded_ = false;
  bool writes_ = true;  // false when the saves could not be read: nothing is written this run
  std::map<std::string, File, std::less<>> files_;
  std::map<std::string, std::map<std::string, Pending, std::less<>>, std::less<>> pending_;
  std::vector<std::string> pending_files_;
  std::uint64_t next_seq_ = 0;
  bool rewrite_all_ = false;  // the backend started afresh: the next commit writes everything
  int backoff_ = 0;           // frames to wait after the last failure (0: none failed)
  int waited_ = 0;
  std::string failure_;  // the error of the current run of failures
};

}  // namespace plat
