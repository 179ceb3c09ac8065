#include "editor/core/rom_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "editor/core/regular_file.h"
#include "editor/core/rom_layout.h"

namespace zor {
namespace {

class PosixImageFile final : public ImageFile {
 public:
  explicit PosixImageFile(int fd) : fd_(fd) {}
  ~PosixImageFile() override { ::close(fd_); }
  PosixImageFile(const PosixImageFile&) = delete;
  PosixImageFile& operator=(const PosixImageFile&) = delete;

  Result<std::int64_t> size() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return Result<std::int64_t>::failure(errnoText());
    return static_cast<std::int64_t>(st.st_size);
  }

  Failure read(std::int64_t offset, std::uint8_t* into, std::int64_t length) override {
    std::int64_t done = 0;
    while (done < length) {
      const ssize_t got = ::pread(fd_, into + done, static_cast<size_t>(length - done),
                                  static_cast<off_t>(offset + done));
      if (got < 0) {
        if (errno == EINTR) continue;
        return errnoText();
      }
      if (got == 0) return std::string("the file ends before the data");
      done += got;
    }
    return std::nullopt;
  }

  Failure write(std::int64_t offset, std::uint8_t value) override {
    for (;;) {
      const ssize_t put = ::pwrite(fd_, &value, 1, static_cast<off_t>(offset));
      if (put == 1) return std::nullopt;
      if (put < 0 && errno == EINTR) continue;
      return put < 0 ? errnoText() : std::string("nothing was written");
    }
  }

  Failure flush() override {
    if (::fsync(fd_) != 0) return errnoText();
    return std::nullopt;
  }

 private:
  int fd_;
};

}  // namespace

Result<std::unique_ptr<ImageFile>> openImageFile(const std::string& path, OpenMode mode) {
  using R = Result<std::unique_ptr<ImageFile>>;
  const Result<int> fd = openRegularFile(path, mode == OpenMode::ReadOnly ? O_RDONLY : O_RDWR);
  if (!fd) return R::failure(fd.error());
  return R(std::make_unique<PosixImageFile>(*fd));
}

CheckResult checkImage(const std::string& path, const ImageOpener& opener) {
  auto file = opener(path, OpenMode::ReadOnly);
  if (!file) return {CheckOutcome::CannotOpen, 0};
  std::uint8_t byte = 0;
  if ((*file)->read(kCheckPosition - 1, &byte, 1)) byte = 0;
  return {byte == kCheckByte ? CheckOutcome::Accepted : CheckOutcome::Rejected, byte};
}

Result<std::vector<std::uint8_t>> readImageBytes(const std::string& path, std::int64_t position,
                                                 std::int64_t length, const ImageOpener& opener) {
  using R = Result<std::vector<std::uint8_t>>;
  auto file = opener(path, OpenMode::ReadOnly);
  if (!file) return R::failure(file.error());
  auto size = (*file)->size();
  if (!size) return R::failure(size.error());
  if (*size < position - 1 + length) {
    return R::failure("the file is too short: it ends at position " + std::to_string(*size) +
                      ", before position " + std::to_string(position - 1 + length));
  }
  std::vector<std::uint8_t> bytes(static_cast<size_t>(length));
  if (auto failed = (*file)->read(position - 1, bytes.data(), length)) return R::failure(*failed);
  return bytes;
}

Failure writeImageBytes(const std::string& path, const std::vector<ByteWrite>& writes,
                        WriteFence fence, const ImageOpener& opener) {
  for (const ByteWrite& w : writes) {
    if (w.position < fence.first || w.position > fence.last) {
      return "position " + std::to_string(w.position) + " lies outside the team block " +
             std::to_string(fence.first) + " to " + std::to_string(fence.last);
    }
  }
  auto file = opener(path, OpenMode::ReadWrite);
  if (!file) return file.error();
  auto size = (*file)->size();
  if (!size) return size.error();
  if (*size < fence.last) {
    return "the file is too short: it ends at position " + std::to_string(*size) +
           ", before position " + std::to_string(fence.last);
  }
  for (const ByteWrite& w : writes) {
    if (auto failed = (*file)->write(w.position - 1, w.value)) return failed;
  }
  return (*file)->flush();
}

}  // namespace zor
