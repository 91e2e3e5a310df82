#pragma once
// Runs a program to its end with an argument vector (no shell) and collects what it printed.
#include <string>
#include <vector>

namespace frontendtest {

struct ChildResult {
  int exit_code = -1;  // -1: it could not be started or was killed
  std::string output;  // stdout and stderr together
};

class ChildProcess {
 public:
  // `env` entries "NAME=value" replace or add to the test's own environment; "NAME=" removes NAME.
  static ChildResult run(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
  // Whether a program of that name is on the PATH.
  static bool on_path(const std::string& program);
};

}  // namespace frontendtest
