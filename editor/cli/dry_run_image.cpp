/*
 * Lets a dry run go through the save path unchanged. dryRunOpener opens each image read-only and
 * wraps it in DryRunFile, which passes reads, size, identity and close through but reports writes
 * as done without touching the file.
 */
#include "editor/cli/dry_run_image.h"

#include <memory>
#include <utility>

namespace zor::cli {
namespace {

class DryRunFile final : public ImageFile {
 public:
  explicit DryRunFile(std::unique_ptr<ImageFile> image) : image_(std::move(image)) {}

  // A reader's lock: the dry run only reads, and another save may not change the block under it.
  Failure lock(LockKind, std::chrono::milliseconds wait) override {
    return image_->lock(LockKind::Shared, wait);
  }
  Result<FileIdentity> identity() override { return image_->identity(); }
  Result<std::int64_t> size() override { return image_->size(); }
  Failure read(std::int64_t offset, std::uint8_t* into, std::int64_t length) override {
    return image_->read(offset, into, length);
  }
  Result<std::int64_t> write(std::int64_t, const std::uint8_t*, std::int64_t length) override {
    // Reports the whole length as written, so the saver sees success while the image stays as it
    // was.
    return length;
  }
  Failure flush() override { return std::nullopt; }
  Failure close() override { return image_->close(); }

 private:
  std::unique_ptr<ImageFile> image_;
};

}  // namespace

ImageOpener dryRunOpener(std::optional<std::string> writeRefusal) {
  return [refusal = std::move(writeRefusal)](const std::string& path,
                                             OpenMode mode) -> Result<std::unique_ptr<ImageFile>> {
    using R = Result<std::unique_ptr<ImageFile>>;
    // A read-write open fails with the refusal the real open would have met, such as the errno
    // text from the caller's access check.
    if (mode == OpenMode::ReadWrite && refusal) return R::failure(*refusal);
    auto image = openImageFile(path, OpenMode::ReadOnly);
    if (!image) return image;
    return R(std::make_unique<DryRunFile>(std::move(*image)));
  };
}

}  // namespace zor::cli
