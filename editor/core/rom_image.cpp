/*
 * Opens image files through POSIX descriptors that carry whole-file locks. It builds the image's
 * check, read and write operations on the ImageFile interface, so any opener can stand behind
 * them, whether on disk or in memory. Readers take a shared lock; checkImage reads its one byte
 * without a lock. writeImageBytes takes an exclusive lock and confirms that the file is still an
 * accepted image of an unchanged size. It then writes only the changed span of the team block and
 * flushes. If a write fails after bytes went out, it tries to put the old bytes back and reports
 * whether the image may be left half written.
 */
#include "editor/core/rom_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <thread>
#include <utility>

#include "codecs/code_text.h"
#include "editor/core/regular_file.h"
#include "editor/core/rom_layout.h"

namespace zor {
namespace {

// A reader waits only for a save; a save waits for readers too.
std::string busyText(LockKind kind, std::chrono::milliseconds wait) {
  // Whole seconds are shown as seconds, other waits in milliseconds: 1000 gives "1 second", 3000
  // gives "3 seconds", 1500 gives "1500 ms".
  const bool wholeSeconds = wait.count() % 1000 == 0;
  const auto count = wholeSeconds ? wait.count() / 1000 : wait.count();
  return std::string("another program is ") +
         (kind == LockKind::Shared ? "saving into it" : "saving into it or reading it") +
         " and was not done after " + std::to_string(count) +
         (wholeSeconds ? (count == 1 ? " second" : " seconds") : " ms");
}

class PosixImageFile final : public ImageFile {
 public:
  explicit PosixImageFile(int fd) : fd_(fd) {}
  ~PosixImageFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixImageFile(const PosixImageFile&) = delete;
  PosixImageFile& operator=(const PosixImageFile&) = delete;

  // Tries a non-blocking lock every 20 ms until it is granted or `wait` has passed. A busy file
  // therefore fails with a reason instead of blocking the command.
  Failure lock(LockKind kind, std::chrono::milliseconds wait) override {
    constexpr std::chrono::milliseconds kPause{20};
    struct flock whole {};
    whole.l_type = kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
    whole.l_whence = SEEK_SET;  // from 0 to the end, however far the file grows
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (;;) {
      // Open file description locks belong to this descriptor and end when it is closed. Two opens
      // of the same file, even in one process, therefore exclude each other.
      if (::fcntl(fd_, F_OFD_SETLK, &whole) == 0) return std::nullopt;
      // A file system without locks: the save goes on as it would without them.
      if (errno == EINVAL || errno == ENOLCK || errno == EOPNOTSUPP) return std::nullopt;
      // Retried at once; the deadline is absolute, so the time spent still counts.
      if (errno == EINTR) continue;
      // EAGAIN and EACCES mean another holder conflicts; any other error is returned as it is.
      if (errno != EAGAIN && errno != EACCES) return errnoText();
      if (std::chrono::steady_clock::now() >= giveUp) return busyText(kind, wait);
      std::this_thread::sleep_for(kPause);
    }
  }

  Result<FileIdentity> identity() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return Result<FileIdentity>::failure(errnoText());
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  }

  Result<std::int64_t> size() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return Result<std::int64_t>::failure(errnoText());
    return static_cast<std::int64_t>(st.st_size);
  }

  Failure read(std::int64_t offset, std::uint8_t* into, std::int64_t length) override {
    std::int64_t done = 0;
    while (done < length) {
      // pread may return fewer bytes than asked, so the loop resumes after what it got; a zero
      // return means the file ended before `length` bytes.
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

  Result<std::int64_t> write(std::int64_t offset, const std::uint8_t* from,
                             std::int64_t length) override {
    // One pwrite; a short count goes back to the caller, and writeAll loops over it.
    for (;;) {
      const ssize_t put =
          ::pwrite(fd_, from, static_cast<size_t>(length), static_cast<off_t>(offset));
      if (put >= 0) return static_cast<std::int64_t>(put);
      if (errno != EINTR) return Result<std::int64_t>::failure(errnoText());
    }
  }

  Failure flush() override {
    if (::fsync(fd_) != 0) return errnoText();
    return std::nullopt;
  }

  Failure close() override {
    // fd_ becomes -1 first, so the destructor never closes the descriptor again, even when this
    // close fails.
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0) return errnoText();
    return std::nullopt;
  }

 private:
  int fd_;
};

std::string tooShort(std::int64_t size, std::int64_t needed) {
  return "the file is too short: it ends at position " + std::to_string(size) +
         ", before position " + std::to_string(needed);
}

Failure outsideFence(const std::vector<ByteWrite>& writes, WriteFence fence) {
  for (const ByteWrite& w : writes) {
    // Both bounds are inclusive: fence 100 to 199 takes positions 100 and 199 and refuses 200.
    if (w.position < fence.first || w.position > fence.last) {
      return "position " + std::to_string(w.position) + " lies outside the team block " +
             std::to_string(fence.first) + " to " + std::to_string(fence.last);
    }
  }
  return std::nullopt;
}

// The file must still be an image the start-up check accepts, and reach the end of the fence.
Result<std::int64_t> checkStillAnImage(ImageFile& file, WriteFence fence) {
  using R = Result<std::int64_t>;
  auto size = file.size();
  if (!size) return size;
  // Positions count from 1, so a file whose size equals `needed` reaches both the fence's last
  // byte and the check byte.
  const std::int64_t needed = std::max(fence.last, kCheckPosition);
  if (*size < needed) return R::failure(tooShort(*size, needed));
  std::uint8_t check = 0;
  // Position kCheckPosition counts from 1, so its byte lies at offset kCheckPosition - 1.
  if (auto failed = file.read(kCheckPosition - 1, &check, 1)) return R::failure(*failed);
  if (check != kCheckByte) {
    return R::failure("it is no longer an image the editor accepts: its byte at position " +
                      std::to_string(kCheckPosition) + " is 0x" + hexByte(check) + ", not 0x" +
                      hexByte(kCheckByte));
  }
  return size;
}

Failure sizeIsStill(ImageFile& file, std::int64_t expected, bool* resized = nullptr) {
  auto size = file.size();
  if (!size) return size.error();
  if (*size == expected) return std::nullopt;
  // `resized` is set only when the size was read and differs, not when reading the size fails.
  if (resized) *resized = true;
  return "the file changed size during the save, from " + std::to_string(expected) + " to " +
         std::to_string(*size) + " bytes";
}

}  // namespace

Failure writeAll(ImageFile& file, std::int64_t offset, const std::uint8_t* from,
                 std::int64_t length, std::int64_t& done) {
  // `done` keeps the count of bytes put even when a later write fails, so the caller knows how
  // much of the span was changed.
  done = 0;
  while (done < length) {
    auto put = file.write(offset + done, from + done, length - done);
    if (!put) return put.error();
    // A zero count would make the loop spin forever, so it counts as a failure.
    if (*put <= 0) return std::string("nothing was written");
    done += *put;
  }
  return std::nullopt;
}

Result<std::unique_ptr<ImageFile>> openImageFile(const std::string& path, OpenMode mode) {
  using R = Result<std::unique_ptr<ImageFile>>;
  // ReadOnly maps to O_RDONLY and any other mode to O_RDWR; the PosixImageFile owns the descriptor
  // and closes it.
  const Result<int> fd = openRegularFile(path, mode == OpenMode::ReadOnly ? O_RDONLY : O_RDWR);
  if (!fd) return R::failure(fd.error());
  return R(std::make_unique<PosixImageFile>(*fd));
}

CheckResult checkImage(const std::string& path, const ImageOpener& opener) {
  auto file = opener(path, OpenMode::ReadOnly);
  // The byte is 0 whenever none was read.
  if (!file) return {CheckOutcome::CannotOpen, 0, file.error()};
  // One byte cannot be torn, so the check waits for no save: an image that another program
  // is saving into must still be known as an image, or it could be taken for a team data file.
  std::uint8_t byte = 0;
  if (auto failed = (*file)->read(kCheckPosition - 1, &byte, 1)) {
    return {CheckOutcome::Rejected, 0, "its byte at position " + std::to_string(kCheckPosition) +
                                           " cannot be read: " + *failed};
  }
  if (byte == kCheckByte) return {CheckOutcome::Accepted, byte, {}};
  return {CheckOutcome::Rejected, byte, "its byte at position " + std::to_string(kCheckPosition) +
                                            " is 0x" + hexByte(byte) + ", not 0x" +
                                            hexByte(kCheckByte)};
}

Result<std::vector<std::uint8_t>> readImageBytes(const std::string& path, std::int64_t position,
                                                 std::int64_t length, const ImageOpener& opener) {
  using R = Result<std::vector<std::uint8_t>>;
  auto file = opener(path, OpenMode::ReadOnly);
  if (!file) return R::failure(file.error());
  if (auto busy = (*file)->lock(LockKind::Shared, kLockWait)) return R::failure(*busy);
  auto size = (*file)->size();
  if (!size) return R::failure(size.error());
  // Positions count from 1, so position 1 with length 4 needs a size of at least 4 and reads
  // offsets 0 to 3.
  if (*size < position - 1 + length) return R::failure(tooShort(*size, position - 1 + length));
  std::vector<std::uint8_t> bytes(static_cast<size_t>(length));
  if (auto failed = (*file)->read(position - 1, bytes.data(), length)) return R::failure(*failed);
  // For a PosixImageFile, the shared lock ends when `file` is destroyed on return.
  return bytes;
}

Failure applyWrites(std::vector<std::uint8_t>& block, WriteFence fence,
                    const std::vector<ByteWrite>& writes) {
  if (auto outside = outsideFence(writes, fence)) return outside;
  // The block must span the fence exactly: fence 100 to 199 needs 100 bytes.
  if (static_cast<std::int64_t>(block.size()) != fence.last - fence.first + 1) {
    return std::string("the block does not match the fence");
  }
  // The index is relative to fence.first, so position 100 lands in block[0]; a later write to the
  // same position overrides an earlier one.
  for (const ByteWrite& w : writes) block[static_cast<std::size_t>(w.position - fence.first)] = w.value;
  return std::nullopt;
}

std::optional<WriteFailure> writeImageBytes(const std::string& path,
                                            const std::vector<ByteWrite>& writes, WriteFence fence,
                                            const ImageOpener& opener) {
  const auto unchanged = [](std::string reason) {
    return WriteFailure{std::move(reason), ImageAfterFailure::Unchanged};
  };
  // The plan is checked before the file is opened, so a write outside the fence never touches the
  // file.
  if (auto outside = outsideFence(writes, fence)) return unchanged(*outside);

  auto opened = opener(path, OpenMode::ReadWrite);
  if (!opened) return unchanged(opened.error());
  std::unique_ptr<ImageFile> file = std::move(*opened);
  // The exclusive lock shuts out shared readers as well as other saves for as long as this
  // descriptor stays open.
  if (auto busy = file->lock(LockKind::Exclusive, kLockWait)) return unchanged(*busy);
  // The identity is kept so that a reopen, made to restore the old bytes, can tell whether the
  // path still names the same file.
  const auto identity = file->identity();
  if (!identity) return unchanged(identity.error());
  const auto sizeBefore = checkStillAnImage(*file, fence);
  if (!sizeBefore) return unchanged(sizeBefore.error());

  // `old` is the fence's span as it stands in the file; `block` becomes the span as the save wants
  // it.
  std::vector<std::uint8_t> old(static_cast<std::size_t>(fence.last - fence.first + 1));
  if (auto failed = file->read(fence.first - 1, old.data(), std::ssize(old))) {
    return unchanged(*failed);
  }
  std::vector<std::uint8_t> block = old;
  if (auto failed = applyWrites(block, fence, writes)) return unchanged(*failed);

  // Only the span from the first to the last changed byte goes out.
  const auto first = std::mismatch(old.begin(), old.end(), block.begin()).first - old.begin();
  // Nothing is written or flushed; for a PosixImageFile, the descriptor and its lock go when
  // `file` is destroyed.
  if (first == std::ssize(old)) return std::nullopt;  // the image already holds every byte
  // One past the last changed byte. If two 10-byte blocks differ at indexes 2 and 5, first is 2,
  // end is 6 and length is 4, so bytes 3 and 4 are rewritten with the values they already had.
  const auto end = old.size() - (std::mismatch(old.rbegin(), old.rend(), block.rbegin()).first -
                                 old.rbegin());
  // fence.first counts from 1, hence the - 1.
  const std::int64_t offset = fence.first - 1 + first;
  const std::int64_t length = static_cast<std::int64_t>(end) - first;

  // A file cut short since the check would be extended by the write.
  if (auto failed = sizeIsStill(*file, *sizeBefore)) return unchanged(*failed);

  std::int64_t written = 0;
  bool resized = false, closed = false;
  // Each step runs only after the previous one succeeded. `closed` records that the descriptor,
  // and with it the lock, is gone, so a failure here can come from close itself.
  Failure failed = writeAll(*file, offset, block.data() + first, length, written);
  if (!failed) failed = file->flush();
  if (!failed) failed = sizeIsStill(*file, *sizeBefore, &resized);
  if (!failed) {
    failed = file->close();
    closed = true;
  }
  if (!failed) return std::nullopt;
  // No byte reached the file, so it is as it was.
  if (written == 0) return unchanged(*failed);
  const WriteFailure halfWritten{*failed, ImageAfterFailure::MayBeHalfWritten};
  // Another program is changing the file: old bytes written now could land on its work.
  if (resized) return halfWritten;

  // Put the old bytes back, on the same file or, once it is closed, on the file reopened,
  // provided it is still the same file, an image and of the same size.
  if (closed) {
    // After a close the lock is lost, so the file is reopened and locked again before anything is
    // put back.
    auto reopened = opener(path, OpenMode::ReadWrite);
    if (!reopened) return halfWritten;
    file = std::move(*reopened);
    if (file->lock(LockKind::Exclusive, kLockWait)) return halfWritten;
    const auto same = file->identity();
    // A different file now at the path, or one whose identity cannot be read, is left alone.
    if (!same || *same != *identity) return halfWritten;
    const auto size = checkStillAnImage(*file, fence);
    if (!size || *size != *sizeBefore) return halfWritten;
    // Between the close and the lock another save may have gone in: old bytes put back now
    // would undo it.
    std::vector<std::uint8_t> now(static_cast<std::size_t>(written));
    // The written bytes must still hold exactly what this save put there. If any of them differs,
    // or cannot be read, restoring is abandoned.
    if (file->read(offset, now.data(), written) ||
        !std::equal(now.begin(), now.end(), block.begin() + first)) {
      return halfWritten;
    }
  }
  // Only the `written` bytes from the start of the span are put back, taken from the same place in
  // `old`, because nothing past them was changed.
  std::int64_t restored = 0;
  Failure restoreFailed = writeAll(*file, offset, old.data() + first, written, restored);
  if (!restoreFailed) restoreFailed = file->flush();
  if (!restoreFailed) restoreFailed = file->close();
  if (restoreFailed) return halfWritten;
  // The save's own failure is still reported, but the image holds its old bytes again.
  return WriteFailure{*failed, ImageAfterFailure::Unchanged};
}

}  // namespace zor
