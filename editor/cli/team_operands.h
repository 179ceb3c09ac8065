#pragma once
// What several commands do with their operands first: a team found by the key the user
// typed, an image the editor accepts, a team data file's name in a folder.

#include <string>
#include <string_view>

#include "editor/cli/console.h"
#include "editor/core/rom_layout.h"

namespace zor::cli {

// The team whose key is `key` in any case; otherwise says which keys there are, and nothing.
const Team* teamOrComplain(Console& console, std::string_view key);

// Whether the editor accepts the image at `path`; says why not when it does not.
bool acceptedOrComplain(Console& console, const std::string& path);

// The team's file in a folder of team data files: the key as the table spells it, ".txt".
std::string teamFileName(const Team& team);

}  // namespace zor::cli
