#pragma once
// Opening files that the user picked: any name may stand for a device, a pipe or a
// folder, and none of them may block or be read as if it were a file.

#include <string>

#include "editor/core/result.h"

namespace zor {

// The text of the current errno.
std::string errnoText();

// Opens `path` with the open(2) `flags` without waiting on a pipe or device, and keeps
// it only when it is a regular file. The descriptor, blocking again, is the caller's.
Result<int> openRegularFile(const std::string& path, int flags);

}  // namespace zor
