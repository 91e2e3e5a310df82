/*
 * Holds the saves in memory and passes changes on to a backend in batches. Calls that name a file
 * mostly go through open(), which loads everything on first use and checks the name. put() and
 * remove() change the in-memory file at once and record the change with note(), which keeps one
 * pending change per key. commit() turns those into a batch, or sends the whole contents after the
 * backend has started afresh, and forgets them only when the backend reports success. After a
 * failure it skips a growing number of calls before it tries again.
 */
#include "platform/save/SaveStore.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/save/MemorySaveBackend.h"

namespace plat {
namespace {
// Not owned: the host keeps the store alive, and the destructor clears this pointer if it still
// points there.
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
          // %g keeps six significant digits, so the log can differ from the stored value: 1234567
          // is shown as 1.23457e+06.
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
          // The remaining types are vectors and quaternions, which give their size through
          // length() and their parts by index. Color has its own branch above because it is read
          // by member name.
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

// A null backend is replaced here, so the other methods use backend_ without testing it.
SaveStore::SaveStore(std::unique_ptr<SaveBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<MemorySaveBackend>()) {}

SaveStore::~SaveStore() {
  if (g_current == this) g_current = nullptr;
  // Makes the waiting test in commit() pass: with backoff_ at 8, waited_ is raised to 9, which is
  // not below 8. A store that never loaded anything still returns at once.
  waited_ = backoff_;  // the last chance: no waiting
  commit();
}

SaveStore& SaveStore::current() {
  // Made only when first needed and kept until the program ends. What is saved in it is not
  // carried over to a store set later.
  if (!g_current) {
    static SaveStore fallback;
    return fallback;
  }
  return *g_current;
}

void SaveStore::set_current(SaveStore* store) { g_current = store; }

namespace {
// A static inside a function is built on its first use, so the name is ready even for code that
// runs before main().
std::string& default_file_name() {
  static std::string name = "default";
  return name;
}
}  // namespace

void SaveStore::set_default_file(std::string_view name) { default_file_name() = std::string(name); }

const std::string& SaveStore::default_file() { return default_file_name(); }

void SaveStore::load() {
  // Set before the backend is asked, so loading happens once, even when it fails.
  loaded_ = true;
  SaveLoad loaded = backend_->load();
  if (!loaded.available) {
    writes_ = false;
    Log::error("save: cannot read the saves now (" + loaded.error +
               "); this run starts without them and saves nothing, so they stay as they are");
  }
  for (SaveFileData& data : loaded.files) {
    if (!is_save_file_name(data.name)) continue;
    File& f = files_[data.name];
    // The file keeps its reason but not `exists`: files() leaves it out and unreadable_files()
    // lists it, until a key is saved to it.
    if (!data.error.empty()) {
      f.error = std::move(data.error);
      continue;
    }
    f.exists = true;
    for (auto& e : data.entries) {
      // If a key comes twice, the first one stays and no order number is used up. by_order can
      // point at the key inside the map because std::map does not move its elements when others
      // are added or removed.
      auto [it, added] = f.entries.try_emplace(std::move(e.key), Slot{f.next_order, std::move(e.value)});
      if (added) f.by_order.emplace(f.next_order++, &it->first);
    }
    for (const auto& bad : data.bad)
      Log::error("save: skipped the entry " + quote_bytes(bad.key) + " of " + quote_bytes(data.name) + " (" +
                 bad.reason + "); it stays in the file until the key is saved again");
    f.bad = std::move(data.bad);
  }
}

// Asking for an unknown name with a valid form adds an empty File, so being in files_ does not
// mean that the file exists; `exists` says that. The pointer stays good while other files are
// added.
SaveStore::File* SaveStore::open(std::string_view file) {
  if (!loaded_) load();
  if (auto it = files_.find(file); it != files_.end()) return &it->second;
  if (!is_save_file_name(file)) {
    Log::error("save: refused the save file name " + quote_bytes(file) +
               " (a file must stay inside the save folder)");
    return nullptr;
  }
  return &files_[std::string(file)];
}

void SaveStore::note(std::string_view file, std::string_view key, std::optional<SaveValue> value,
                     bool moves_last) {
  auto fit = pending_.find(file);
  if (fit == pending_.end()) fit = pending_.emplace(std::string(file), decltype(fit->second){}).first;
  auto& keys = fit->second;
  auto it = keys.find(key);
  if (it == keys.end()) {
    keys.emplace(std::string(key), Pending{next_seq_++, std::move(value), moves_last});
    return;
  }
  // A repeated change normally keeps its first place: after A, B, A the batch has A with its
  // latest value, then B. If A was removed in between, it takes a new number and follows B. Once
  // set, moves_last is not cleared by later changes, because the old row on disk still has to be
  // deleted before the key is inserted again.
  if (moves_last) {
    it->second.seq = next_seq_++;
    it->second.moves_last = true;
  }
  it->second.value = std::move(value);
}

void SaveStore::put(std::string_view key, SaveValue value, std::string_view file) {
  File* f = open(file);
  if (!f) return;
  Log::info("save: write " + quote_bytes(key) + " = " + shown(value) + " in " + quote_bytes(file));
  // The first key saved creates the file, and the name is noted so that the batch carries it.
  if (!f->exists) {
    f->exists = true;
    pending_files_.emplace_back(file);
  }
  // The slot keeps its order number, so a new value does not move the key.
  if (auto it = f->entries.find(key); it != f->entries.end()) {
    it->second.value = value;
    note(file, key, std::move(value), false);
  } else {
    // A key removed since the last commit and saved again goes last, on disk as here.
    auto pf = pending_.find(file);
    // Has to be worked out before note(), which adds the key to pending_ itself. A key that is
    // pending but not in the entries can only have been removed since the last commit.
    const bool removed = pf != pending_.end() && pf->second.contains(key);
    auto added = f->entries.emplace(std::string(key), Slot{f->next_order, value}).first;
    f->by_order.emplace(f->next_order++, &added->first);
    note(file, key, std::move(value), removed);
  }
}

// The pointer leads into the store itself and is good only until the key is removed; saving the
// key again changes the value behind it.
const SaveValue* SaveStore::find(std::string_view key, std::string_view file) {
  File* f = open(file);
  if (!f) return nullptr;
  auto it = f->entries.find(key);
  return it == f->entries.end() ? nullptr : &it->second.value;
}

bool SaveStore::exists(std::string_view key, std::string_view file) { return find(key, file) != nullptr; }

std::optional<SaveValue> SaveStore::value(std::string_view key, std::string_view file) {
  const SaveValue* v = find(key, file);
  return v ? std::optional<SaveValue>(*v) : std::nullopt;
}

void SaveStore::remove(std::string_view key, std::string_view file) {
  File* f = open(file);
  if (!f) return;
  auto it = f->entries.find(key);
  if (it == f->entries.end()) return;
  Log::info("save: delete " + quote_bytes(key) + " in " + quote_bytes(file));
  // Goes first, because the order number is read from the entry that the next line destroys, and
  // by_order would otherwise keep a pointer to a key that is gone.
  f->by_order.erase(it->second.order);
  f->entries.erase(it);
  note(file, key, std::nullopt, false);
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

std::vector<std::string> SaveStore::files() {
  if (!loaded_) load();
  std::vector<std::string> out;
  for (const auto& [name, f] : files_)
    if (f.exists) out.push_back(name);
  return out;
}

std::vector<SaveBadEntry> SaveStore::unreadable(std::string_view file) {
  File* f = open(file);
  return f ? f->bad : std::vector<SaveBadEntry>{};
}

std::string SaveStore::file_error(std::string_view file) {
  // Looks the name up directly instead of calling open(), so asking about an unknown file adds
  // nothing and logs nothing.
  if (!loaded_) load();
  auto it = files_.find(file);
  return it == files_.end() ? std::string() : it->second.error;
}

std::vector<std::pair<std::string, std::string>> SaveStore::unreadable_files() {
  if (!loaded_) load();
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [name, f] : files_)
    if (!f.error.empty()) out.emplace_back(name, f.error);
  return out;
}

// pending_ is sorted by file and key, so the changes are put back in order of their sequence
// numbers; new keys then get their place in the order they were saved. It copies the values, so a
// failed commit still has them.
SaveBatch SaveStore::pending_batch() const {
  SaveBatch batch;
  batch.new_files = pending_files_;
  std::vector<std::pair<std::uint64_t, SaveChange>> all;
  for (const auto& [file, keys] : pending_)
    for (const auto& [key, p] : keys) all.push_back({p.seq, SaveChange{file, key, p.value, p.moves_last}});
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  batch.changes.reserve(all.size());
  for (auto& [seq, change] : all) batch.changes.push_back(std::move(change));
  return batch;
}

// Keys go out in their in-memory order, which a fresh backend then keeps. The lookup always finds
// its key because entries and by_order are changed together. Entries that could not be read are
// not part of it.
SaveBatch SaveStore::everything() const {
  SaveBatch batch;
  for (const auto& [name, f] : files_) {
    if (!f.exists) continue;
    batch.new_files.push_back(name);
    for (const auto& [order, key] : f.by_order)
      batch.changes.push_back(SaveChange{name, *key, f.entries.find(*key)->second.value, false});
  }
  return batch;
}

void SaveStore::commit() {
  if (!loaded_ || !writes_) return;
  if (pending_.empty() && pending_files_.empty() && !rewrite_all_) return;
  // With backoff_ at 1 the next call already tries again; at 2 one call is skipped, at 4 three
  // are.
  if (backoff_ > 0 && ++waited_ < backoff_) return;
  // The second round is for damage: it sends everything to the fresh file in the same call. If
  // that is reported as damaged too, the loop ends with rewrite_all_ still set and the next
  // commit() starts from there.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::string error;
    const SaveBatch batch = rewrite_all_ ? everything() : pending_batch();
    switch (backend_->commit(batch, error)) {
      case SaveBackend::Commit::Done:
        // Right for both kinds of batch, since everything() already contains the pending changes.
        pending_.clear();
        pending_files_.clear();
        rewrite_all_ = false;
        if (backoff_ > 0) Log::info("save: progress is being saved again");
        backoff_ = waited_ = 0;
        return;
      case SaveBackend::Commit::Damaged:
        // The backend set its damaged file aside and started afresh: everything goes there at once.
        rewrite_all_ = true;
        continue;
      case SaveBackend::Commit::Failed:
        // Logged only for the first failure in a row; backoff_ stays above 0 until a commit
        // succeeds.
        if (backoff_ == 0) {
          Log::error("save: progress is not being saved (" + error +
                     "); the game goes on and tries again, nothing is lost while it runs");
        }
        // Doubles from 1 and stops at the limit: 64 becomes 128, and 128 stays 128.
        backoff_ = std::min(backoff_ == 0 ? 1 : backoff_ * 2, kMaxBackoffFrames);
        waited_ = 0;
        return;
    }
  }
}

bool SaveStore::saving() {
  // Loading comes first because it decides writes_; before that the answer would be true even for
  // saves that cannot be read.
  if (!loaded_) load();
  return writes_ && backoff_ == 0;
}

void SaveStore::report_wrong_type(std::string_view key, std::string_view file, std::size_t held,
                                  std::size_t wanted) {
  Log::error("save: " + quote_bytes(key) + " in " + quote_bytes(file) + " holds a value of type " +
             std::string(save_type_name(held)) + ", not " + std::string(save_type_name(wanted)) +
             "; it was not read");
}

}  // namespace plat
