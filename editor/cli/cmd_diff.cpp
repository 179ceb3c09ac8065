/*
 * Compares the grid texts of chosen teams in two images and prints one tab-separated line per
 * differing cell: team key, cell name, old text, new text. It exits 0 when no cell differs, 1 when
 * some do, and 2 on trouble.
 */
#include <algorithm>
#include <vector>

#include "editor/cli/arguments.h"
#include "editor/cli/commands.h"
#include "editor/cli/team_operands.h"
#include "editor/core/team_load.h"

namespace zor::cli {

int cmdDiff(Words words, Console& console) {
  Arguments args;
  if (auto done = parseCommand("diff", words, {}, console, args)) return *done;
  if (args.operands.size() < 2) return usageFailure(console, "diff", "two images are needed");
  const std::string& before = args.operands[0];
  const std::string& after = args.operands[1];

  std::vector<const Team*> teams;
  // Operands after the two images name teams; a team named twice is compared once, in first-named
  // order.
  for (std::size_t i = 2; i < args.operands.size(); ++i) {
    const Team* team = teamOrComplain(console, args.operands[i]);
    if (!team) return kExitTrouble;
    if (std::find(teams.begin(), teams.end(), team) == teams.end()) teams.push_back(team);  // once each
  }
  // With no team named, every team in kTeams is compared.
  if (teams.empty()) {
    for (const Team& team : kTeams) teams.push_back(&team);
  }
  // Both images are checked before any team is loaded, so a rejected image stops the run with
  // nothing printed.
  if (!acceptedOrComplain(console, before) || !acceptedOrComplain(console, after)) return kExitTrouble;

  bool differ = false;
  for (const Team* team : teams) {
    const Result<GridTexts> old = loadTeamTexts(before, team->base);
    if (!old) return fileFailure(console, before, old.error());
    const Result<GridTexts> now = loadTeamTexts(after, team->base);
    if (!now) return fileFailure(console, after, now.error());
    for (int row = 0; row < kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const std::string& a = cell(*old, row, column);
        const std::string& b = cell(*now, row, column);
        if (a == b) continue;
        differ = true;
        printLine(console, std::string(team->key) + "\t" + cellName(row, column) + "\t" + a + "\t" + b);
      }
    }
  }
  return differ ? kExitSome : kExitOk;
}

}  // namespace zor::cli
