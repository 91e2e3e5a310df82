// The save tests write the files a game does, so they name the default file the way a game would.
#include "platform/save/SaveStore.h"

namespace {

[[maybe_unused]] const bool kNamed = [] {
  plat::SaveStore::set_default_file("save.zqs");
  return true;
}();

}  // namespace
