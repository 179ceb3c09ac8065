/*
 * Dispatches the command line. Help and version are answered only as the first word. Otherwise the
 * first word picks a command from a fixed table, and the command gets the remaining words.
 */
#include <array>
#include <utility>

#include "editor/cli/commands.h"
#include "editor/cli/usage.h"

namespace zor::cli {

int runRoster(Words words, Console& console, std::string_view version) {
  // An empty command line is a usage failure, not the help.
  if (words.empty()) return usageFailure(console, {}, "no command given");
  const std::string& first = words[0];
  if (first == "--help" || first == "-h") {
    const std::string help = helpText({});
    std::fwrite(help.data(), 1, help.size(), console.out);
    return kExitOk;
  }
  if (first == "--version") {
    printLine(console, std::string(kProgram) + " " + std::string(version));
    return kExitOk;
  }
  constexpr std::array<std::pair<std::string_view, int (*)(Words, Console&)>, 5> kBuiltins{{
      {"teams", cmdTeams},
      {"check", cmdCheck},
      {"export", cmdExport},
      {"import", cmdImport},
      {"diff", cmdDiff},
  }};
  // The match is exact and case-sensitive, so "Check" is reported as an unknown command.
  for (const auto& [name, run] : kBuiltins) {
    if (name == first) return run(words.subspan(1), console);
  }
  return usageFailure(console, {}, "unknown command '" + first + "'");
}

}  // namespace zor::cli
