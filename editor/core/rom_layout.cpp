#include "editor/core/rom_layout.h"

namespace zor {

const Team* findTeam(std::string_view key) {
  for (const Team& team : kTeams) {
    if (team.key == key) return &team;
  }
  return nullptr;
}

}  // namespace zor
