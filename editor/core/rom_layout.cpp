/*
 * Finds a team by a linear scan of kTeams in table order.
 */
#include "editor/core/rom_layout.h"

#include "codecs/code_text.h"

namespace zor {

const Team* findTeam(std::string_view key, KeyMatch match) {
  // Folded once; table keys fold per comparison.
  const std::string wanted = match == KeyMatch::IgnoringCase ? asciiUpper(key) : std::string(key);
  for (const Team& team : kTeams) {
    if (match == KeyMatch::Exact ? team.key == key : asciiUpper(team.key) == wanted) return &team;
  }
  return nullptr;
}

}  // namespace zor
