#include "frontend/ExecUrlOpener.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace frontend {

bool ExecUrlOpener::open(const std::string& url) {
  const std::vector<std::string> args = argv_(url);
  if (args.empty()) return false;
  // Everything the child needs is made before the fork: after it only exec and _exit are called.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int report[2];  // the grandchild writes errno here if exec fails; exec closes it on success
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    // The child starts the program in a grandchild and leaves at once, so the program is not ours
    // to wait for.
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      close(report[0]);
      execvp(argv[0], argv.data());
      const int err = errno;
      (void)!write(report[1], &err, sizeof err);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n = 0;
  do {
    n = read(report[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  if (n == static_cast<ssize_t>(sizeof err)) {
    plat::Log::error("cannot start \"" + args[0] + "\" to open the address: " + std::strerror(err));
    return false;
  }
  return true;
}

}  // namespace frontend
