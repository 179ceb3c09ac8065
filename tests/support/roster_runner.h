#pragma once
// Runs the real zor-roster program, without a shell and without a display, and gives back
// what it printed and its exit status.

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zor::testing {

struct RosterRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
  long peakKiB = 0;  // the program's peak resident memory
};

struct RosterRunOptions {
  std::string input = {};                    // standard input
  std::optional<std::string> outputTo = {};  // standard output goes to this file instead
  std::optional<uid_t> user = {};            // runs as this user and its group of the same number
};

// `folder` holds the files of standard input, output and error while it runs.
RosterRun runRoster(const std::vector<std::string>& args, const std::string& folder,
                    const RosterRunOptions& options = {});

}  // namespace zor::testing
