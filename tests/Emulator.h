#pragma once
// Tests that start the game binary or a tool: in a cross build (arm64 on an x86-64 machine) the test
// binaries run under an emulator, and so must the programs they start, which are built for the same
// processor. GAME_TEST_EMULATOR is the emulator's command line (words split at spaces), empty in a
// native build.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sstream>
#include <string>
#include <vector>

extern char** environ;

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

// Starts one of the build's own programs (behind the emulator if there is one), its standard input from
// the file `input` and its standard output to the file `output` when they are given; -1 if it cannot start.
inline pid_t spawn_own_program(const std::vector<std::string>& program, const std::string& input = {},
                               const std::string& output = {}) {
  const std::vector<std::string> args = own_program(program);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  if (!output.empty())
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started ? pid : -1;
}

// Waits for a program started by spawn_own_program: its exit code, or -1 if it did not exit normally.
inline int wait_own_program(pid_t pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int run_own_program(const std::vector<std::string>& program, const std::string& input = {},
                           const std::string& output = {}) {
  return wait_own_program(spawn_own_program(program, input, output));
}

}  // namespace gametest
