#pragma once
// An image held in memory behind the ImageFile interface, for tests that need the file
// layer to fail on purpose: it can refuse to open, to give its size or to read, cut a write
// short, fail writes, flushes or closes for a while, and it logs every write, flush and close.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/rom_image.h"

namespace zor::testing {

// Fails calls of one kind: `after` of them succeed first, then `times` fail, then they
// succeed again (a restore after a passing fault).
struct Fault {
  std::string reason;
  int after = 0;
  int times = 1 << 20;
  bool strikes(int& calls) const {
    const int n = calls++;
    return n >= after && n < after + times;
  }
};

struct FakeImage {
  explicit FakeImage(std::vector<std::uint8_t> image = {}) : bytes(std::move(image)) {}

  std::vector<std::uint8_t> bytes;
  std::optional<std::string> openFailure;       // refuses every open
  std::optional<std::string> openWriteFailure;  // refuses opens for writing only
  std::optional<std::string> sizeFailure;
  std::optional<std::string> readFailure;
  std::optional<std::string> lockFailure;  // as when another save holds the file too long
  std::int64_t shortWrite = 0;  // when above 0, the first write puts only this many bytes
  std::optional<Fault> writeFault, flushFault, closeFault;
  // Runs before every call on an open file ("size", "read", "write", "flush", "close"), so a
  // test can change the file under the editor's feet.
  std::function<void(const std::string& call)> onCall;
  std::uint64_t inode = 1;  // a test that puts another file under the name changes it

  // "open-read <path>", "open-write <path>", "write <position> <length>", "flush", "close",
  // in call order.
  std::vector<std::string> calls;
  std::vector<LockKind> locks;  // every lock taken, in call order
  int openFiles = 0;

  ImageOpener opener() {
    return [this](const std::string& path, OpenMode mode) -> Result<std::unique_ptr<ImageFile>> {
      calls.push_back((mode == OpenMode::ReadOnly ? "open-read " : "open-write ") + path);
      if (openFailure) return Result<std::unique_ptr<ImageFile>>::failure(*openFailure);
      if (mode == OpenMode::ReadWrite && openWriteFailure) {
        return Result<std::unique_ptr<ImageFile>>::failure(*openWriteFailure);
      }
      return Result<std::unique_ptr<ImageFile>>(std::make_unique<File>(*this));
    };
  }

 private:
  int writes_ = 0, flushes_ = 0, closes_ = 0;

  void hook(const std::string& call) {
    if (onCall) onCall(call);
  }

  class File final : public ImageFile {
   public:
    explicit File(FakeImage& image) : image_(image) { ++image_.openFiles; }
    ~File() override {
      if (open_) --image_.openFiles;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    Failure lock(LockKind kind, std::chrono::milliseconds) override {
      image_.locks.push_back(kind);
      return image_.lockFailure;
    }
    Result<FileIdentity> identity() override { return FileIdentity{1, image_.inode}; }
    Result<std::int64_t> size() override {
      image_.hook("size");
      if (image_.sizeFailure) return Result<std::int64_t>::failure(*image_.sizeFailure);
      return static_cast<std::int64_t>(image_.bytes.size());
    }
    Failure read(std::int64_t offset, std::uint8_t* into, std::int64_t length) override {
      image_.hook("read");
      if (image_.readFailure) return image_.readFailure;
      if (offset < 0 || offset + length > static_cast<std::int64_t>(image_.bytes.size())) {
        return std::string("the file ends before the data");
      }
      std::copy_n(image_.bytes.begin() + offset, length, into);
      return std::nullopt;
    }
    // Like pwrite: a write past the end extends the file.
    Result<std::int64_t> write(std::int64_t offset, const std::uint8_t* from,
                               std::int64_t length) override {
      image_.hook("write");
      image_.calls.push_back("write " + std::to_string(offset + 1) + " " + std::to_string(length));
      if (image_.writeFault && image_.writeFault->strikes(image_.writes_)) {
        return Result<std::int64_t>::failure(image_.writeFault->reason);
      }
      if (image_.shortWrite > 0) length = std::min(length, std::exchange(image_.shortWrite, 0));
      if (static_cast<std::int64_t>(image_.bytes.size()) < offset + length) {
        image_.bytes.resize(static_cast<std::size_t>(offset + length));
      }
      std::copy_n(from, length, image_.bytes.begin() + offset);
      return length;
    }
    Failure flush() override {
      image_.hook("flush");
      image_.calls.push_back("flush");
      if (image_.flushFault && image_.flushFault->strikes(image_.flushes_)) {
        return image_.flushFault->reason;
      }
      return std::nullopt;
    }
    Failure close() override {
      if (!open_) return std::nullopt;
      image_.hook("close");
      image_.calls.push_back("close");
      open_ = false;
      --image_.openFiles;
      if (image_.closeFault && image_.closeFault->strikes(image_.closes_)) {
        return image_.closeFault->reason;
      }
      return std::nullopt;
    }

   private:
    FakeImage& image_;
    bool open_ = true;
  };
};

}  // namespace zor::testing
