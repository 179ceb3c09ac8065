#pragma once
// An image read whole into memory, which saves change instead of the file: a dry run throws
// it away, an import into a copy writes it to the copy at the end.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/result.h"
#include "editor/core/rom_image.h"

namespace zor::cli {

// More than any game image; a larger file is refused rather than read into memory.
inline constexpr std::int64_t kLargestImage = std::int64_t{1} << 30;

class MemoryImage {
 public:
  // Reads the regular file `path` whole, opened for reading only.
  static Result<MemoryImage> read(const std::string& path);

  // Opens these bytes whatever the path; the object must outlive what it opens.
  ImageOpener opener();

  // Makes every open for writing fail with `reason`, as opening the file itself would.
  void refuseWriting(std::string reason) { writeRefusal_ = std::move(reason); }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  explicit MemoryImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::vector<std::uint8_t> bytes_;
  std::optional<std::string> writeRefusal_;
};

}  // namespace zor::cli
