// zor-roster: the editor's team loads, saves and team data files from the command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editor/cli/commands.h"
#include "editor/core/temporary_files.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  zor::cli::Console console;
  // An interrupted export or --output takes its half-made file away before it ends.
  zor::removeTemporaryFilesOnInterrupt();
  int status = zor::cli::runRoster(words, console, ZOR_VERSION);
  // A full disk or a closed pipe must not pass for a complete listing or export.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    const std::string reason = errno != 0 ? std::strerror(errno) : "write error";
    zor::cli::failure(console, "standard output: " + reason);
    status = zor::cli::kExitTrouble;
  }
  return status;
}
