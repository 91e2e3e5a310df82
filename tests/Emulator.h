#pragma once
// Tests that start the game binary or a tool: in a cross build (arm64 on an x86-64 machine) the test
// binaries run under an emulator, and so must the programs they start, which are built for the same
// processor. GAME_TEST_EMULATOR is the emulator's command line (words split at spaces), empty in a
// native build.
#include <sstream>
#include <string>
#include <vector>

namespace gametest {

inline bool under_emulation() { return GAME_TEST_EMULATOR[0] != '\0'; }

// The command line `argv` of one of the build's own programs, behind the emulator if there is one.
inline std::vector<std::string> own_program(std::vector<std::string> argv) {
  std::vector<std::string> words;
  std::istringstream in(GAME_TEST_EMULATOR);
  for (std::string w; in >> w;) words.push_back(w);
  argv.insert(argv.begin(), words.begin(), words.end());
  return argv;
}

}  // namespace gametest
