#pragma once
// A command's words after its name: the options it takes and the rest in order.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/cli/console.h"
#include "editor/core/result.h"

namespace zor::cli {

// The options a command takes besides --help.
struct OptionsTaken {
  bool all = false;
  bool dryRun = false;
  bool output = false;
};

struct Arguments {
  std::vector<std::string> operands;  // in order; "-" is one
  bool help = false;
  bool all = false;
  bool dryRun = false;
  std::optional<std::string> output;  // --output COPY or --output=COPY
};

// "--" ends the options; an option the command does not take is a usage error.
Result<Arguments> parseArguments(std::span<const std::string> words, OptionsTaken taken);

// Parses the words of `command` into `parsed`. When that settles the matter (--help, or a
// usage error), prints what is owed and gives the exit status.
std::optional<int> parseCommand(std::string_view command, std::span<const std::string> words,
                                OptionsTaken taken, Console& console, Arguments& parsed);

}  // namespace zor::cli
