#pragma once
// The commands of zor-roster, one function each: given the words after the command's name,
// they print their results and return the exit status.

#include <span>
#include <string>
#include <string_view>

#include "editor/cli/console.h"

namespace zor::cli {

using Words = std::span<const std::string>;

int cmdTeams(Words words, Console& console);
int cmdCheck(Words words, Console& console);
int cmdExport(Words words, Console& console);
int cmdImport(Words words, Console& console);
int cmdDiff(Words words, Console& console);

// The whole program: `words` are the arguments after its name.
int runRoster(Words words, Console& console, std::string_view version);

}  // namespace zor::cli
