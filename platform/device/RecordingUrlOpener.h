#pragma once
// The headless opener: remembers every address it was asked to open, opens nothing.
#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"

namespace plat {

class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace plat
