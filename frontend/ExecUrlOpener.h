#pragma once
// Opens a web address in the desktop's browser: runs UrlOpener::desktop_argv(url) ("xdg-open" and the
// address as one argument) with fork and exec, never through a shell, so nothing in the address is
// ever read as a command. The program runs detached (no zombie is left); open() returns false when
// it could not be started.
#include <functional>
#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"

namespace frontend {

class ExecUrlOpener : public plat::UrlOpener {
 public:
  using Argv = std::function<std::vector<std::string>(const std::string& url)>;
  // Tests hand in another argument vector; the game uses the desktop one.
  explicit ExecUrlOpener(Argv argv = &plat::UrlOpener::desktop_argv) : argv_(std::move(argv)) {}

  bool open(const std::string& url) override;

 private:
  Argv argv_;
};

}  // namespace frontend
