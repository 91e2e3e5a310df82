#pragma once
// Where a SaveStore keeps its files. The store reads everything once, holds it in memory and serves
// every read from there; at the end of each frame it hands the backend that frame's changes as one
// batch, which the backend writes all or nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/SaveValue.h"

namespace plat {

// An entry whose type or bytes could not be read; it stays where it is until the key is saved again.
struct SaveBadEntry {
  std::string key;
  std::string reason;
};

// One file as read: its entries in the order their keys were first saved (a key saved again keeps
// its place; one removed and saved again goes last).
struct SaveFileData {
  std::string name;
  std::vector<SaveEntry> entries;
  std::vector<SaveBadEntry> bad;
  std::string error;  // not empty: the file could not be read at all (and holds nothing here)

  static SaveFileData named(std::string name) {
    SaveFileData f;
    f.name = std::move(name);
    return f;
  }
  static SaveFileData unreadable(std::string name, std::string error) {
    SaveFileData f = named(std::move(name));
    f.error = std::move(error);
    return f;
  }
};

struct SaveLoad {
  std::vector<SaveFileData> files;
  // False when the saves cannot be read now (no space, an I/O error, a lock): the store then runs on
  // in memory and writes nothing, so what is on disk stays as it is for the next start.
  bool available = true;
  std::string error;  // why, when not available

  static SaveLoad unavailable(std::string why) {
    SaveLoad l;
    l.available = false;
    l.error = std::move(why);
    return l;
  }
};

// One change of a batch. Without a value the key is removed; with `moves_last` it is removed first,
// so that a key removed and saved again within the batch goes last.
struct SaveChange {
  std::string file;
  std::string key;
  std::optional<SaveValue> value;
  bool moves_last = false;
};

struct SaveBatch {
  std::vector<std::string> new_files;  // files made by this batch (they exist even with no keys)
  std::vector<SaveChange> changes;     // in the order they were made
  bool empty() const { return new_files.empty() && changes.empty(); }
};

class SaveBackend {
 public:
  enum class Commit {
    Done,
    Failed,   // nothing was written (no space, an I/O error, a lock): try the same batch again later
    Damaged,  // the saves turned out damaged and were set aside: write everything again
  };

  virtual ~SaveBackend() = default;

  // Every file, read once at the store's first use.
  virtual SaveLoad load() = 0;
  // Writes the batch as one transaction. On Failed, `error` says why.
  virtual Commit commit(const SaveBatch& batch, std::string& error) = 0;
  // Not empty when the backend refused its folder outright (another game uses it, a save file is a
  // symbolic link): it read and wrote nothing, and the game should not start.
  virtual std::string refusal() const { return {}; }
  // Names of files in the folder that were set aside as damaged, sorted.
  virtual std::vector<std::string> set_aside() const { return {}; }
};

}  // namespace plat
