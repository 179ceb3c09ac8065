/*
 * Keeps an image's bytes in a vector and hands out ImageFile views onto that vector, so code
 * written against an ImageOpener reads and changes memory instead of a disk file. read loads the
 * file whole, once. opener returns a lambda that captures this and wraps the same vector in a new
 * MemoryFile on every open. A write through one view is therefore seen by the next open, and an
 * open for writing fails once a refusal has been set.
 */
#include "editor/cli/memory_image.h"

#include <algorithm>
#include <memory>

namespace zor::cli {
namespace {

class MemoryFile final : public ImageFile {
 public:
  explicit MemoryFile(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  // Each view gives the same identity on every call, so a reopen compared against an earlier open
  // always matches.
  Result<FileIdentity> identity() override { return FileIdentity{0, 0}; }
  Result<std::int64_t> size() override { return static_cast<std::int64_t>(bytes_.size()); }

  Failure read(std::int64_t offset, std::uint8_t* into, std::int64_t length) override {
    // Negative offsets or lengths, and any span past the end, are refused: with 10 bytes, reading
    // 4 at offset 7 fails, since 7 + 4 = 11.
    if (offset < 0 || length < 0 || offset + length > static_cast<std::int64_t>(bytes_.size())) {
      return std::string("the file ends before the data");
    }
    std::copy_n(bytes_.begin() + offset, length, into);
    return std::nullopt;
  }

  // Never past the end: a write that would extend the image puts nothing.
  Result<std::int64_t> write(std::int64_t offset, const std::uint8_t* from,
                             std::int64_t length) override {
    if (offset < 0 || length < 0 || offset + length > static_cast<std::int64_t>(bytes_.size())) {
      return Result<std::int64_t>::failure("the write would go past the end of the file");
    }
    std::copy_n(from, length, bytes_.begin() + offset);
    return length;
  }

  // There is nothing to sync or release: the bytes stay in the vector the MemoryImage owns.
  Failure flush() override { return std::nullopt; }
  Failure close() override { return std::nullopt; }

 private:
  std::vector<std::uint8_t>& bytes_;
};

}  // namespace

Result<MemoryImage> MemoryImage::read(const std::string& path) {
  using R = Result<MemoryImage>;
  auto file = openImageFile(path, OpenMode::ReadOnly);
  if (!file) return R::failure(file.error());
  const auto size = (*file)->size();
  if (!size) return R::failure(size.error());
  // The size is checked before anything is allocated, so a file that is too large fails without
  // being read.
  if (*size > kLargestImage) return R::failure("the file is larger than any game image");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*size));
  if (auto failed = (*file)->read(0, bytes.data(), *size)) return R::failure(*failed);
  return MemoryImage(std::move(bytes));
}

ImageOpener MemoryImage::opener() {
  return [this](const std::string&, OpenMode mode) -> Result<std::unique_ptr<ImageFile>> {
    using R = Result<std::unique_ptr<ImageFile>>;
    // Only ReadWrite opens meet the refusal; ReadOnly opens always get a view.
    if (mode == OpenMode::ReadWrite && writeRefusal_) return R::failure(*writeRefusal_);
    return R(std::make_unique<MemoryFile>(bytes_));
  };
}

}  // namespace zor::cli
