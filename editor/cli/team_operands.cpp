/*
 * Checks a command's operands and prints the reason when one fails. The check returns null or
 * false so that the caller can stop.
 */
#include "editor/cli/team_operands.h"

#include "editor/core/rom_image.h"

namespace zor::cli {

const Team* teamOrComplain(Console& console, std::string_view key) {
  if (const Team* team = findTeam(key, KeyMatch::IgnoringCase)) return team;
  std::string keys;
  // Joins every key in table order, as "A, B, C".
  for (const Team& team : kTeams) keys += (keys.empty() ? "" : ", ") + std::string(team.key);
  failure(console, "no team has the key '" + std::string(key) + "'; the keys are: " + keys);
  return nullptr;
}

bool acceptedOrComplain(Console& console, const std::string& path) {
  const CheckResult check = checkImage(path);
  if (check.outcome == CheckOutcome::Accepted) return true;
  // When the file cannot be opened, only the open's reason is shown; a rejected image gets a
  // prefix that explains why.
  fileFailure(console, path,
              check.outcome == CheckOutcome::CannotOpen
                  ? check.reason
                  : "not an image the editor accepts: " + check.reason);
  return false;
}

std::string teamFileName(const Team& team) { return std::string(team.key) + ".txt"; }

}  // namespace zor::cli
