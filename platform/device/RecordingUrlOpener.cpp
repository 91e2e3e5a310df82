/*
 * Stores each address in call order, duplicates included, and reports success.
 */
#include "platform/device/RecordingUrlOpener.h"

namespace plat {

bool RecordingUrlOpener::open(const std::string& url) {
  opened_.push_back(url);
  return true;
}

}  // namespace plat
