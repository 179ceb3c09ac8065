#include "editor/cli/image_copy.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "editor/core/rom_image.h"

namespace zor::cli {

Failure copyImage(const std::string& image, const std::string& into) {
  constexpr std::int64_t kPiece = 1 << 20;
  auto from = openImageFile(image, OpenMode::ReadOnly);
  if (!from) return from.error();
  if (auto busy = (*from)->lock(LockKind::Shared, kLockWait)) return busy;
  auto to = openImageFile(into, OpenMode::ReadWrite);
  if (!to) return to.error();
  const auto size = (*from)->size();
  if (!size) return size.error();
  std::vector<std::uint8_t> piece(static_cast<std::size_t>(std::min(*size, kPiece)));
  for (std::int64_t offset = 0; offset < *size; offset += kPiece) {
    const std::int64_t length = std::min(kPiece, *size - offset);
    if (auto failed = (*from)->read(offset, piece.data(), length)) return failed;
    std::int64_t done = 0;
    if (auto failed = writeAll(**to, offset, piece.data(), length, done)) return failed;
  }
  if (auto failed = (*to)->close()) return failed;
  return (*from)->close();
}

}  // namespace zor::cli
