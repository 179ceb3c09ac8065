#pragma once
// An image held in memory behind the ImageFile interface, for tests that need the file
// layer to fail on purpose: it can refuse to open, to give its size, to read, to write
// (from a given write on) or to flush, and it logs every call.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/rom_image.h"

namespace zor::testing {

struct FakeImage {
  explicit FakeImage(std::vector<std::uint8_t> image = {}) : bytes(std::move(image)) {}

  std::vector<std::uint8_t> bytes;
  std::optional<std::string> openFailure;       // refuses every open
  std::optional<std::string> openWriteFailure;  // refuses opens for writing only
  std::optional<std::string> sizeFailure;
  std::optional<std::string> readFailure;
  std::optional<std::string> writeFailure;
  int writesBeforeFailure = 0;  // writes that succeed before writeFailure strikes
  std::optional<std::string> flushFailure;

  // "open-read <path>", "open-write <path>", "write <position>", "flush", in call order.
  std::vector<std::string> calls;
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
  class File final : public ImageFile {
   public:
    explicit File(FakeImage& image) : image_(image) { ++image_.openFiles; }
    ~File() override { --image_.openFiles; }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    Result<std::int64_t> size() override {
      if (image_.sizeFailure) return Result<std::int64_t>::failure(*image_.sizeFailure);
      return static_cast<std::int64_t>(image_.bytes.size());
    }
    Failure read(std::int64_t offset, std::uint8_t* into, std::int64_t length) override {
      if (image_.readFailure) return image_.readFailure;
      if (offset < 0 || offset + length > static_cast<std::int64_t>(image_.bytes.size())) {
        return std::string("the file ends before the data");
      }
      std::copy_n(image_.bytes.begin() + offset, length, into);
      return std::nullopt;
    }
    Failure write(std::int64_t offset, std::uint8_t value) override {
      image_.calls.push_back("write " + std::to_string(offset + 1));
      if (image_.writeFailure && writes_ >= image_.writesBeforeFailure) return image_.writeFailure;
      ++writes_;
      if (offset < 0 || offset >= static_cast<std::int64_t>(image_.bytes.size())) {
        return std::string("write beyond the end of the file");
      }
      image_.bytes[static_cast<std::size_t>(offset)] = value;
      return std::nullopt;
    }
    Failure flush() override {
      image_.calls.push_back("flush");
      return image_.flushFailure;
    }

   private:
    FakeImage& image_;
    int writes_ = 0;
  };
};

}  // namespace zor::testing
