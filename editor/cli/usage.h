#pragma once
// The program's usage lines and help texts; its manual page says the same.

#include <string>
#include <string_view>

namespace zor::cli {

// The usage line or lines of `command` (all commands when empty), each ending in a newline.
std::string usageLine(std::string_view command);

// The whole help of `command`, or of the program when empty.
std::string helpText(std::string_view command);

}  // namespace zor::cli
