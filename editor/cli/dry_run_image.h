#pragma once
// The image as a dry run sees it: the save reads the image itself, under a shared lock, and
// every write it makes goes nowhere.

#include <optional>
#include <string>

#include "editor/core/rom_image.h"

namespace zor::cli {

// Opens the image for reading whatever the mode asked. `writeRefusal`, when given, is what
// opening it for writing would fail with, as the save in place would meet it.
ImageOpener dryRunOpener(std::optional<std::string> writeRefusal);

}  // namespace zor::cli
