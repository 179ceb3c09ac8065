/*
 * Runs the check command on exactly one image operand. It reports whether checkImage accepts it,
 * naming the byte found at kCheckPosition, and exits 0 when accepted and 1 otherwise.
 */
#include "codecs/code_text.h"
#include "editor/cli/arguments.h"
#include "editor/cli/commands.h"
#include "editor/core/rom_image.h"
#include "editor/core/rom_layout.h"

namespace zor::cli {

int cmdCheck(Words words, Console& console) {
  Arguments args;
  if (auto done = parseCommand("check", words, {}, console, args)) return *done;
  if (args.operands.size() != 1) return usageFailure(console, "check", "one IMAGE is needed");
  const std::string& path = args.operands[0];
  const CheckResult check = checkImage(path);
  switch (check.outcome) {
    case CheckOutcome::Accepted:
      printLine(console, path + ": accepted: its byte at position " + std::to_string(kCheckPosition) +
                             " is 0x" + hexByte(check.checkByte));
      return kExitOk;
    case CheckOutcome::Rejected:
      printLine(console, path + ": not accepted: " + check.reason);
      return kExitSome;
    // An image that cannot be opened is reported on standard error as a file failure, still with
    // kExitSome.
    case CheckOutcome::CannotOpen:
      break;
  }
  fileFailure(console, path, check.reason);
  return kExitSome;
}

}  // namespace zor::cli
