/*
 * Starts a program directly, blocks until it has closed its output and ended, and returns the exit
 * code with the merged output. The lookup on the PATH is separate, so a caller can test for a
 * program before running it.
 */
#include "tests/frontend/ChildProcess.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace frontendtest {

bool ChildProcess::on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "";
  std::size_t start = 0;
  // `<=` also visits an empty last entry. With "/bin:/usr/bin" (13 characters) start goes 0, 5, 14
  // and the loop ends.
  while (start <= p.size()) {
    const std::size_t end = std::min(p.find(':', start), p.size());
    const std::filesystem::path candidate = std::filesystem::path(p.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

ChildResult ChildProcess::run(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string s = *e;
    vars[s.substr(0, s.find('='))] = s;
  }
  for (const std::string& s : env) {
    const std::string name = s.substr(0, s.find('='));
    // "DISPLAY=" has 8 characters, one more than its name, so the variable is removed.
    if (s.size() == name.size() + 1)
      vars.erase(name);
    else
      vars[name] = s;
  }
  std::vector<std::string> env_strings;
  for (auto& [k, v] : vars) env_strings.push_back(v);
  std::vector<char*> envp, args;
  // Pointers are taken only once the vector is complete; growing it later could move the strings
  // and leave them dangling.
  for (auto& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_copy = argv;
  for (auto& s : argv_copy) args.push_back(s.data());
  args.push_back(nullptr);

  ChildResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end, the read loop below would never see the end of the output.
  close(out[1]);
  if (err != 0) {
    close(out[0]);
    return result;
  }
  char buf[4096];
  // Reading comes before waitpid: a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
    result.output.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace frontendtest
