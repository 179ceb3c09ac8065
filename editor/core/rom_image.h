#pragma once
// Access to the ROM image on disk. The image is never held open: every call opens
// the file, does its reads or writes and closes it again, on every path.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/result.h"

namespace zor {

// Which file an open file is, whatever name it goes by now.
struct FileIdentity {
  std::uint64_t device;
  std::uint64_t inode;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

enum class LockKind {
  Shared,     // readers that must see a whole team
  Exclusive,  // one writer at a time
};

// How long a save or a read waits for another save into the same image to end.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// One open file. Offsets are 0-based here; the callers below speak 1-based positions.
class ImageFile {
 public:
  virtual ~ImageFile() = default;
  // Takes an advisory lock on the whole file, for threads and processes alike, held until
  // the file is closed. While another holder keeps a lock that conflicts, tries again for up
  // to `wait`, then fails. A file system without locks counts as locked.
  virtual Failure lock(LockKind kind, std::chrono::milliseconds wait) = 0;
  virtual Result<FileIdentity> identity() = 0;
  virtual Result<std::int64_t> size() = 0;
  // Reads exactly `length` bytes at `offset`, or fails.
  virtual Failure read(std::int64_t offset, std::uint8_t* into, std::int64_t length) = 0;
  // One positioned write of up to `length` bytes: how many were written, which may be fewer.
  virtual Result<std::int64_t> write(std::int64_t offset, const std::uint8_t* from,
                                     std::int64_t length) = 0;
  // Puts every written byte on the disk.
  virtual Failure flush() = 0;
  // Closes the file and says whether that went well; going out of scope closes it too.
  virtual Failure close() = 0;
};

// Writes all `length` bytes at 0-based `offset`, carrying on after short writes; `done`
// counts what went out, also when it fails.
Failure writeAll(ImageFile& file, std::int64_t offset, const std::uint8_t* from,
                 std::int64_t length, std::int64_t& done);

enum class OpenMode { ReadOnly, ReadWrite };

// Opens a regular file that already exists (never creates one); a directory or a
// missing file fails. Closing happens when the returned object goes.
using ImageOpener =
    std::function<Result<std::unique_ptr<ImageFile>>(const std::string& path, OpenMode mode)>;
Result<std::unique_ptr<ImageFile>> openImageFile(const std::string& path, OpenMode mode);

enum class CheckOutcome {
  CannotOpen,  // the file could not be opened for reading
  Accepted,    // the check byte is 0x3C
  Rejected,    // any other byte, or none (the file is too short or unreadable)
};

struct CheckResult {
  CheckOutcome outcome;
  std::uint8_t checkByte;  // 0 when nothing could be read
  std::string reason;      // why the file was not accepted; empty when it was
};

// Reads the check byte of `path`, opening it for reading only, under a shared lock.
CheckResult checkImage(const std::string& path, const ImageOpener& opener = openImageFile);

// Reads `length` bytes from 1-based `position` on, under a shared lock.
Result<std::vector<std::uint8_t>> readImageBytes(const std::string& path, std::int64_t position,
                                                 std::int64_t length,
                                                 const ImageOpener& opener = openImageFile);

struct ByteWrite {
  std::int64_t position;  // 1-based
  std::uint8_t value;
  friend bool operator==(const ByteWrite&, const ByteWrite&) = default;
};

// The only positions a write may touch: [first, last], 1-based, inclusive.
struct WriteFence {
  std::int64_t first;
  std::int64_t last;
};

// Applies `writes` in order to `block`, which holds the bytes of `fence` as they are now; a
// byte written twice keeps the later value. Refuses a write outside the fence.
Failure applyWrites(std::vector<std::uint8_t>& block, WriteFence fence,
                    const std::vector<ByteWrite>& writes);

// Where a failed write leaves the image.
enum class ImageAfterFailure {
  Unchanged,         // byte-identical to before: nothing was written, or it was all put back
  MayBeHalfWritten,  // the old bytes could not be put back, or not safely
};

struct WriteFailure {
  std::string reason;
  ImageAfterFailure image;
};

// All or nothing, one writer at a time: holds an exclusive lock on the file from before it
// reads until the write is flushed, waiting up to kLockWait for a save already under way,
// and then reads afresh what that save wrote; past the wait it writes nothing. Checks that the file is still an accepted image reaching `fence.last`,
// reads the fenced bytes, applies `writes` to them in memory and writes the changed span in
// one go, then flushes and closes. When any of that fails after the first byte went out, the
// old bytes are written back and flushed, into the same file only, and only while it keeps
// its size: a file that another program is changing is left alone. Nothing outside the fence
// is ever written.
std::optional<WriteFailure> writeImageBytes(const std::string& path,
                                            const std::vector<ByteWrite>& writes, WriteFence fence,
                                            const ImageOpener& opener = openImageFile);

}  // namespace zor
