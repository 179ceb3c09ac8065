/*
 * Copies one image file into another in pieces of at most one mebibyte, and reports each failure
 * as a failure to read or to write. The source is opened and locked before the destination is
 * opened. The shared lock then holds until the end.
 */
#include "editor/cli/image_copy.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "editor/core/rom_image.h"

namespace zor::cli {

std::optional<CopyFailure> copyImage(const std::string& image, const std::string& into) {
  constexpr std::int64_t kPiece = 1 << 20;
  const auto reading = [](std::string reason) { return CopyFailure{true, std::move(reason)}; };
  const auto writing = [](std::string reason) { return CopyFailure{false, std::move(reason)}; };
  auto from = openImageFile(image, OpenMode::ReadOnly);
  if (!from) return reading(from.error());
  if (auto busy = (*from)->lock(LockKind::Shared, kLockWait)) return reading(*busy);
  auto to = openImageFile(into, OpenMode::ReadWrite);
  if (!to) return writing(to.error());
  const auto size = (*from)->size();
  if (!size) return reading(size.error());
  // The buffer takes the smaller of the image's size and one piece, so a 3-byte image gets 3
  // bytes; an empty image gives an empty buffer and the loop never runs.
  std::vector<std::uint8_t> piece(static_cast<std::size_t>(std::min(*size, kPiece)));
  for (std::int64_t offset = 0; offset < *size; offset += kPiece) {
    // Only the last piece is short: a 2.5 MiB image goes as 1 MiB, 1 MiB, then 0.5 MiB.
    const std::int64_t length = std::min(kPiece, *size - offset);
    if (auto failed = (*from)->read(offset, piece.data(), length)) return reading(*failed);
    std::int64_t done = 0;
    if (auto failed = writeAll(**to, offset, piece.data(), length, done)) return writing(*failed);
  }
  // The copy is closed while the source's lock is still held.
  if (auto failed = (*to)->close()) return writing(*failed);
  if (auto failed = (*from)->close()) return reading(*failed);
  return std::nullopt;
}

}  // namespace zor::cli
