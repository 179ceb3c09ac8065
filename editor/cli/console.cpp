/*
 * Writes the program's lines: normal lines go to console.out, and failures go to console.err
 * prefixed by the program name. Each failure helper returns kExitTrouble so that callers can
 * return it directly.
 */
#include "editor/cli/console.h"

#include "editor/cli/usage.h"

namespace zor::cli {
namespace {

void write(std::FILE* to, std::string_view text) { std::fwrite(text.data(), 1, text.size(), to); }

}  // namespace

void printLine(Console& console, std::string_view line) {
  write(console.out, line);
  write(console.out, "\n");
}

int fileFailure(Console& console, std::string_view file, std::string_view reason) {
  write(console.err, std::string(kProgram) + ": " + std::string(file) + ": " + std::string(reason) + "\n");
  return kExitTrouble;
}

int failure(Console& console, std::string_view reason) {
  write(console.err, std::string(kProgram) + ": " + std::string(reason) + "\n");
  return kExitTrouble;
}

int usageFailure(Console& console, std::string_view command, std::string_view problem) {
  failure(console, problem);
  write(console.err, usageLine(command));
  // An empty command gives the program-wide hint "Try 'zor-roster --help'"; otherwise the command
  // name goes in between.
  write(console.err, "Try '" + std::string(kProgram) + " " +
                         (command.empty() ? std::string() : std::string(command) + " ") +
                         "--help' for more information.\n");
  return kExitTrouble;
}

}  // namespace zor::cli
