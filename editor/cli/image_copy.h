#pragma once
// The image copied, a piece at a time, into the new file that --output puts in COPY's place.

#include <string>

#include "editor/core/result.h"

namespace zor::cli {

// Copies the image at `image`, read under a shared lock so that no save tears the copy, into
// the empty regular file `into`.
Failure copyImage(const std::string& image, const std::string& into);

}  // namespace zor::cli
