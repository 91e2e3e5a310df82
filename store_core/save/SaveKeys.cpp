#include "store_core/save/SaveKeys.h"

namespace game {
namespace {

// Calls without a file name read and write the store's default file.
[[maybe_unused]] const bool kDefaultFileNamed = [] {
  plat::SaveStore::set_default_file(SaveKeys::kDefaultFile);
  return true;
}();

}  // namespace
}  // namespace game
