/*
 * Turns a command's words into Arguments: parseArguments walks them once, keeping operands in
 * order and setting each option the command takes. parseCommand wraps it and prints either the
 * usage failure or the help text, returning an exit status only when the command should stop
 * there.
 */
#include "editor/cli/arguments.h"

#include <string_view>

#include "editor/cli/usage.h"

namespace zor::cli {

Result<Arguments> parseArguments(std::span<const std::string> words, OptionsTaken taken) {
  using R = Result<Arguments>;
  Arguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A lone "-" and every word after "--" are operands, so "--" lets an operand begin with a
    // dash.
    if (optionsEnded || word == "-" || !word.starts_with("-")) {
      parsed.operands.push_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (word == "--help" || word == "-h") {
      parsed.help = true;
    } else if (word == "--all" && taken.all) {
      parsed.all = true;
    } else if (word == "--dry-run" && taken.dryRun) {
      parsed.dryRun = true;
    } else if ((word == "--output" || word.starts_with("--output=")) && taken.output) {
      if (parsed.output) return R::failure("option '--output' is given twice");
      if (word == "--output") {
        // Example: with words ["--output"], i is 0 and the size is 1, so no file follows.
        if (i + 1 == words.size()) return R::failure("option '--output' needs a file");
        parsed.output = words[++i];
      } else {
        parsed.output = word.substr(std::string_view("--output=").size());
      }
      // The copy is an image: it is never written to standard output.
      if (*parsed.output == "-") return R::failure("option '--output' needs a file, not '-'");
    } else {
      return R::failure("unknown option '" + word + "'");
    }
  }
  // Catches "--output=" with nothing after the sign, which the loop accepted.
  if (parsed.output && parsed.output->empty()) return R::failure("option '--output' needs a file");
  return parsed;
}

std::optional<int> parseCommand(std::string_view command, std::span<const std::string> words,
                                OptionsTaken taken, Console& console, Arguments& parsed) {
  Result<Arguments> result = parseArguments(words, taken);
  if (!result) return usageFailure(console, command, result.error());
  parsed = std::move(*result);
  // Without --help, nullopt tells the caller to go on with `parsed`.
  if (!parsed.help) return std::nullopt;
  const std::string help = helpText(command);
  std::fwrite(help.data(), 1, help.size(), console.out);
  return kExitOk;
}

}  // namespace zor::cli
