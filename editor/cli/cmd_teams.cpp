/*
 * Lists each team in kTeams as key, tab and full name, one per line; it takes no operands.
 */
#include "editor/cli/arguments.h"
#include "editor/cli/commands.h"
#include "editor/core/rom_layout.h"

namespace zor::cli {

int cmdTeams(Words words, Console& console) {
  Arguments args;
  if (auto done = parseCommand("teams", words, {}, console, args)) return *done;
  if (!args.operands.empty()) return usageFailure(console, "teams", "too many arguments");
  for (const Team& team : kTeams) printLine(console, std::string(team.key) + "\t" + std::string(team.fullName));
  return kExitOk;
}

}  // namespace zor::cli
