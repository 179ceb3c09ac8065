#pragma once
// The image copied, a piece at a time, into the new file that --output puts in COPY's place.

#include <optional>
#include <string>

namespace zor::cli {

struct CopyFailure {
  bool reading;  // the image could not be read; otherwise the copy could not be written
  std::string reason;
};

// Copies the image at `image`, read under a shared lock so that no save tears the copy, into
// the empty regular file `into`.
std::optional<CopyFailure> copyImage(const std::string& image, const std::string& into);

}  // namespace zor::cli
