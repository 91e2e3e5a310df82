#pragma once
// Where a SaveStore keeps its files. The store holds every opened file in memory and reads only
// from there; a backend loads a whole file once and then hears of each change, one key at a time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/SaveValue.h"

namespace plat {

class SaveBackend {
 public:
  virtual ~SaveBackend() = default;

  // Every entry of `file`, in the order their keys were first saved (a key saved again keeps its
  // place; one removed and saved again goes last). nullopt when the file does not exist.
  virtual std::optional<std::vector<SaveEntry>> load_file(std::string_view file) = 0;
  // Adds or replaces one key, creating the file if needed.
  virtual void write(std::string_view file, std::string_view key, const SaveValue& value) = 0;
  // Removes one key; the file itself stays, even when it ends up empty.
  virtual void erase(std::string_view file, std::string_view key) = 0;
  // Names of the files that exist, sorted.
  virtual std::vector<std::string> files() = 0;
};

}  // namespace plat
