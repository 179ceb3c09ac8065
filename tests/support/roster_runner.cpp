/*
 * Runs the zor-roster binary as a child process: fork, then execve with no shell, so each argument
 * reaches it unchanged. Standard input comes from a file written into `folder`, standard output
 * and error go to files, and the environment drops any display setting. The parent waits for the
 * child, then reads those files back into a RosterRun.
 */
#include "tests/support/roster_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace zor::testing {
namespace {

// Yields an empty string when the file cannot be opened, as when the child never created it.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The test's environment without anything that names a display.
std::vector<std::string> environmentWithoutDisplay() {
  std::vector<std::string> kept;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.starts_with("DISPLAY=") || entry.starts_with("QT_QPA_PLATFORM=") ||
        entry.starts_with("WAYLAND_DISPLAY=")) {
      continue;
    }
    kept.push_back(entry);
  }
  return kept;
}

// The pointers aim into `texts`' own storage, so `texts` must stay alive and unresized until
// execve; the trailing null ends the list as execve requires.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> all;
  for (std::string& text : texts) all.push_back(text.data());
  all.push_back(nullptr);
  return all;
}

}  // namespace

RosterRun runRoster(const std::vector<std::string>& args, const std::string& folder,
                    const RosterRunOptions& options) {
  const std::string in = folder + "/.roster-in", out = folder + "/.roster-out",
                    err = folder + "/.roster-err";
  // Written before the fork so the child finds its input complete; empty input gives an empty
  // file.
  std::ofstream(in, std::ios::binary) << options.input;
  const std::string& outPath = options.outputTo ? *options.outputTo : out;

  std::vector<std::string> argv{ZOR_ROSTER_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> env = environmentWithoutDisplay();
  // Built before the fork so that the child does no allocation between fork and execve.
  std::vector<char*> argvp = pointers(argv), envp = pointers(env);

  const pid_t child = ::fork();
  if (child == 0) {
    const int fds[3] = {::open(in.c_str(), O_RDONLY),
                        ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666),
                        ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666)};
    for (int i = 0; i < 3; ++i) {
      // Exit 127 when a redirect fails, so the test sees a status, not a hung child.
      if (fds[i] < 0 || ::dup2(fds[i], i) < 0) ::_exit(127);
    }
    if (options.user) {
      // Order matters: after setuid drops privilege the process could no longer change its groups.
      // Exit 126 tells this failure apart from 127.
      if (::setgroups(0, nullptr) != 0 || ::setgid(*options.user) != 0 || ::setuid(*options.user) != 0) {
        ::_exit(126);
      }
    }
    ::execve(argvp[0], argvp.data(), envp.data());
    ::_exit(127);
  }
  RosterRun run;
  int status = 0;
  rusage usage{};
  // A failed fork (-1), a failed wait or death by a signal leaves status at -1 and peakKiB at 0.
  if (child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
    run.peakKiB = usage.ru_maxrss;
  }
  // With `outputTo`, output stays in that file and `out` stays empty.
  if (!options.outputTo) run.out = contents(out);
  run.err = contents(err);
  return run;
}

}  // namespace zor::testing
