#pragma once
// Where the command-line program's lines go, and the shapes of its failures.

#include <cstdio>
#include <string>
#include <string_view>

namespace zor::cli {

inline constexpr const char* kProgram = "zor-roster";

// Exit statuses, as diff(1) and grep(1) use them.
inline constexpr int kExitOk = 0;
inline constexpr int kExitSome = 1;     // the answer is "no", or something was said beyond success
inline constexpr int kExitTrouble = 2;  // nothing could be done

struct Console {
  std::FILE* out = stdout;
  std::FILE* err = stderr;
  int in = 0;  // standard input, for a file named "-"
};

// One line on standard output.
void printLine(Console& console, std::string_view line);

// "zor-roster: FILE: REASON" on standard error; returns kExitTrouble.
int fileFailure(Console& console, std::string_view file, std::string_view reason);

// "zor-roster: REASON" on standard error; returns kExitTrouble.
int failure(Console& console, std::string_view reason);

// "zor-roster: PROBLEM", then the command's usage line and where to find more; returns
// kExitTrouble.
int usageFailure(Console& console, std::string_view command, std::string_view problem);

}  // namespace zor::cli
