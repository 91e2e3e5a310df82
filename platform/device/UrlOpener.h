#pragma once
// Opens a web address in the system's browser. The window's opener runs the program with an
// argument vector (fork and exec), never through a shell; headless runs use RecordingUrlOpener.
#include <string>
#include <vector>

namespace plat {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Returns false when the address could not be handed over.
  virtual bool open(const std::string& url) = 0;

  // The argument vector a desktop opener executes: the program and the address as one argument,
  // exactly as given (no quoting is needed, since no shell reads it).
  static std::vector<std::string> desktop_argv(const std::string& url) { return {"xdg-open", url}; }
};

}  // namespace plat
