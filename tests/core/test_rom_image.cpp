/*
 * Tests the layer that opens, checks, reads and writes the image file, using real files in a
 * per-test folder and, where a failure or a call order must be seen, the FakeImage double that
 * logs calls and locks, counts open files and injects failures. A check reads the one byte at
 * kCheckPosition and reports Accepted, Rejected or CannotOpen without changing the file. Reads
 * take 1-based positions and a shared lock. A save is refused before opening when a position lies
 * outside its fence; otherwise it locks exclusively, needs the file to reach the fence end and
 * hold the expected check byte, and never extends it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "editor/core/rom_image.h"
#include "editor/core/rom_layout.h"
#include "tests/support/fake_image_file.h"
#include "tests/support/synthetic_rom.h"

namespace zor {
namespace {

namespace fs = std::filesystem;
using testing::FakeImage;
using testing::readFile;
using testing::writeFile;

class RomImageFiles : public ::testing::Test {
 protected:
  // Each test gets its own folder named after the process id and the test, so concurrent test
  // processes never share files; a folder left under the same name by an earlier run is cleared
  // first.
  void SetUp() override {
    // Parameterised tests are named "Name/0": one folder level, not two.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("zor_rom_image_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // A file of `size` bytes, byte i holding i * 7, with `byte` at 1-based `position`.
  std::string makeFile(const std::string& name, std::size_t size, std::int64_t position = 0,
                       std::uint8_t byte = 0) {
    std::vector<std::uint8_t> bytes(size);
    // The cast wraps i * 7 modulo 256, so byte 99 holds 693 % 256 = 181; position is 1-based, so 0
    // leaves the pattern untouched.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    if (position > 0) bytes[position - 1] = byte;
    const std::string p = path(name);
    EXPECT_TRUE(writeFile(p, bytes));
    return p;
  }

  // Removed with everything in it by TearDown.
  fs::path dir_;
};

// --- opening ------------------------------------------------------------------------

TEST_F(RomImageFiles, OpeningNeverCreatesAFileAndRefusesDirectoriesAndEmptyPaths) {
  const std::string missing = path("missing.smc");
  // Both modes must fail on a missing file with a non-empty reason and must not create it; a
  // directory and an empty path fail too.
  for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
    auto file = openImageFile(missing, mode);
    EXPECT_FALSE(file);
    EXPECT_FALSE(file.error().empty());
    EXPECT_FALSE(fs::exists(missing));

    EXPECT_FALSE(openImageFile(dir_.string(), mode));
    EXPECT_FALSE(openImageFile("", mode));
  }
}

// --- the check ------------------------------------------------------------------------

struct CheckCase {
  const char* label;
  std::size_t size;          // 0: no file at all
  std::uint8_t byteAtCheck;  // when the file reaches the check position
  CheckOutcome outcome;
  // The byte checkImage reports, 0 when the file ends before the check position.
  std::uint8_t reportedByte;
  // Lets gtest name a case by its label instead of printing its raw bytes.
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.label; }
};

class CheckImage : public RomImageFiles, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckImage, ReadsOnlyTheCheckByteAndChangesNothing) {
  const CheckCase& c = GetParam();
  std::string p = path("image.smc");
  // The check byte is placed only when the file reaches kCheckPosition; a shorter file keeps the i
  // * 7 pattern.
  if (c.size > 0) {
    p = makeFile("image.smc", c.size,
                 c.size >= static_cast<std::size_t>(kCheckPosition) ? kCheckPosition : 0,
                 c.byteAtCheck);
  }
  // Content and modification time taken here prove afterwards that the check wrote nothing, not
  // even the same byte back.
  const auto before = fs::exists(p) ? readFile(p) : std::vector<std::uint8_t>{};
  const auto stamp = fs::exists(p) ? fs::last_write_time(p) : fs::file_time_type{};

  const CheckResult result = checkImage(p);
  EXPECT_EQ(result.outcome, c.outcome);
  EXPECT_EQ(result.checkByte, c.reportedByte);

  EXPECT_EQ(fs::exists(p), c.size > 0) << "the check never creates a file";
  if (c.size > 0) {
    EXPECT_EQ(readFile(p), before);
    EXPECT_EQ(fs::last_write_time(p), stamp);
  }
}

// A file of exactly kCheckPosition bytes is accepted, since the 1-based position names its last
// byte; one byte shorter is rejected with 0 reported; 0x3D in place of 0x3C is rejected and
// reported as read.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckImage,
    ::testing::Values(
        CheckCase{"Accepted", testing::kSyntheticImageSize, 0x3C, CheckOutcome::Accepted, 0x3C},
        CheckCase{"OneOff", testing::kSyntheticImageSize, 0x3D, CheckOutcome::Rejected, 0x3D},
        CheckCase{"EndsAtTheCheckByte", static_cast<std::size_t>(kCheckPosition), 0x3C,
                  CheckOutcome::Accepted, 0x3C},
        CheckCase{"EndsJustBeforeIt", static_cast<std::size_t>(kCheckPosition - 1), 0,
                  CheckOutcome::Rejected, 0},
        CheckCase{"Missing", 0, 0, CheckOutcome::CannotOpen, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RomImageFiles, CheckOfADirectoryCannotOpen) {
  EXPECT_EQ(checkImage(dir_.string()).outcome, CheckOutcome::CannotOpen);
}

// The double holds kCheckPosition bytes of 0x3C; its log shows a single read-only open, a read
// failure turns into Rejected, an open failure into CannotOpen, and openFiles ends at 0.
TEST(RomImageDouble, CheckOpensForReadingOnly) {
  FakeImage image(std::vector<std::uint8_t>(kCheckPosition, 0x3C));
  EXPECT_EQ(checkImage("img", image.opener()).outcome, CheckOutcome::Accepted);
  EXPECT_EQ(image.calls, std::vector<std::string>{"open-read img"});

  image.readFailure = "I/O error";
  EXPECT_EQ(checkImage("img", image.opener()).outcome, CheckOutcome::Rejected);
  image.openFailure = "Permission denied";
  EXPECT_EQ(checkImage("img", image.opener()).outcome, CheckOutcome::CannotOpen);
  EXPECT_EQ(image.openFiles, 0);
}

// --- reading ------------------------------------------------------------------------

TEST_F(RomImageFiles, ReadsAtOneBasedPositionsUpToTheLastByte) {
  const std::string p = makeFile("image.smc", 100);
  // Position 1 is index 0, so the first three bytes are 0, 7 and 14.
  auto first = readImageBytes(p, 1, 3);
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(*first, (std::vector<std::uint8_t>{0, 7, 14}));

  // Positions 98 to 100 end on the last byte of the 100-byte file, which still succeeds.
  auto last = readImageBytes(p, 98, 3);
  ASSERT_TRUE(last) << last.error();
  EXPECT_EQ(*last, (std::vector<std::uint8_t>{97 * 7 % 256, 98 * 7 % 256, 99 * 7 % 256}));

  // Positions 99 to 101 pass the end by one byte and fail with "too short" instead of returning
  // fewer bytes.
  auto beyond = readImageBytes(p, 99, 3);
  ASSERT_FALSE(beyond);
  EXPECT_NE(beyond.error().find("too short"), std::string::npos) << beyond.error();
}

TEST_F(RomImageFiles, ReadOfAMissingFileFailsWithTheSystemsReason) {
  auto bytes = readImageBytes(path("missing.smc"), 1, 1);
  ASSERT_FALSE(bytes);
  EXPECT_NE(bytes.error().find("No such file"), std::string::npos) << bytes.error();
}

// Each failure stays set for the next call and the later one wins the error, which shows the size
// is asked before the read and the open comes before both.
TEST(RomImageDouble, ReadFailuresCarryTheirReason) {
  FakeImage image(std::vector<std::uint8_t>(10, 1));
  image.readFailure = "Input/output error";
  EXPECT_EQ(readImageBytes("img", 1, 4, image.opener()).error(), "Input/output error");
  image.sizeFailure = "Stale file handle";
  EXPECT_EQ(readImageBytes("img", 1, 4, image.opener()).error(), "Stale file handle");
  image.openFailure = "Permission denied";
  EXPECT_EQ(readImageBytes("img", 1, 4, image.opener()).error(), "Permission denied");
  // rfind at position 0 is a prefix test: every logged call must begin with "open-read".
  for (const std::string& call : image.calls) EXPECT_EQ(call.rfind("open-read", 0), 0u) << call;
  EXPECT_EQ(image.openFiles, 0);
}

// --- writing ------------------------------------------------------------------------

constexpr std::int64_t kBase = 1264385;  // the first team block
// An inclusive fence of 1-based positions covering one block of kBlockSize bytes from kBase.
constexpr WriteFence kBlock{kBase, kBase + kBlockSize - 1};

// Starts each test with the synthetic image on disk at p_ and its bytes in image_; a test edits
// image_ into the expected result and compares the whole file.
class RomImageWrites : public RomImageFiles {
 protected:
  void SetUp() override {
    RomImageFiles::SetUp();
    p_ = path("image.smc");
    image_ = testing::makeSyntheticImage();
    ASSERT_TRUE(writeFile(p_, image_));
  }
  std::string p_;
  std::vector<std::uint8_t> image_;
};

TEST_F(RomImageWrites, WritesOnlyTheGivenBytesAndKeepsTheLength) {
  // A falsy result means success; position kBase + 49 is written twice, and kBlock.last, the
  // fence's own end, is allowed.
  ASSERT_FALSE(writeImageBytes(
      p_, {{kBase, 0xAA}, {kBase + 49, 0xBB}, {kBlock.last, 0xCC}, {kBase + 49, 0xDD}}, kBlock));
  // Positions are 1-based, so position kBase lands at index kBase - 1.
  image_[kBase - 1] = 0xAA;
  image_[kBase + 48] = 0xDD;  // the later write wins
  image_[kBlock.last - 1] = 0xCC;
  EXPECT_EQ(readFile(p_), image_);
}

TEST_F(RomImageWrites, RefusesAWriteOutsideTheFenceBeforeOpening) {
  // One position just below and one just above the fence; each refusal must name the position and
  // the range and leave the spy without a single call, so the fence is checked before opening.
  for (std::int64_t outside : {kBase - 1, kBlock.last + 1}) {
    FakeImage spy;
    auto failed = writeImageBytes(p_, {{kBase, 1}, {outside, 2}}, kBlock, spy.opener());
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->reason.find(std::to_string(outside)), std::string::npos) << failed->reason;
    EXPECT_NE(failed->reason.find(std::to_string(kBase) + " to " + std::to_string(kBlock.last)),
              std::string::npos)
        << failed->reason;
    EXPECT_EQ(failed->image, ImageAfterFailure::Unchanged);
    EXPECT_TRUE(spy.calls.empty());
  }
  // The refused list also holds a valid position, yet none of it is written: the save is all or
  // nothing.
  EXPECT_TRUE(writeImageBytes(p_, {{kBase, 1}, {kBase - 1, 2}}, kBlock)) << "on a real file too";
  EXPECT_EQ(readFile(p_), image_);
}

// The file as the save finds it, and the words the refusal gives.
struct Unwritable {
  const char* label;
  // Edits the image before it is written to disk, making it one the save must refuse.
  void (*change)(std::vector<std::uint8_t>&);
  const char* reason;
  friend void PrintTo(const Unwritable& c, std::ostream* os) { *os << c.label; }
};

class RomImageRefuses : public RomImageWrites, public ::testing::WithParamInterface<Unwritable> {};

// A single position well inside the fence is refused all the same, because the file as a whole is
// unfit; the file keeps its length and bytes.
TEST_P(RomImageRefuses, WritesNothingAndNeverExtendsTheFile) {
  GetParam().change(image_);
  ASSERT_TRUE(writeFile(p_, image_));
  auto failed = writeImageBytes(p_, {{kBase + 5, 1}}, kBlock);
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->reason.find(GetParam().reason), std::string::npos) << failed->reason;
  EXPECT_EQ(failed->image, ImageAfterFailure::Unchanged);
  EXPECT_EQ(readFile(p_), image_);
}

// Truncating to kBlock.last - 1 bytes leaves the block one byte short even though kBase + 5 still
// exists; the changed-byte reason gives the value found and the one expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, RomImageRefuses,
    ::testing::Values(
        Unwritable{"EndsInsideTheBlock", [](auto& b) { b.resize(kBlock.last - 1); }, "too short"},
        Unwritable{"EndsBeforeTheCheckByte", [](auto& b) { b.resize(kCheckPosition - 1); },
                   "too short"},
        Unwritable{"CheckByteChanged", [](auto& b) { b[kCheckPosition - 1] = 0x3D; },
                   "is 0x3D, not 0x3C"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RomImageFiles, WriteToAMissingFileCreatesNothing) {
  const std::string p = path("missing.smc");
  // The failed save must not leave an empty file behind.
  auto failed = writeImageBytes(p, {{kBase, 1}}, kBlock);
  ASSERT_TRUE(failed);
  EXPECT_FALSE(fs::exists(p));
}

TEST(RomImageDouble, ShortWritesAreCarriedOn) {
  FakeImage image(testing::makeSyntheticImage());
  auto expected = image.bytes;
  image.shortWrite = 1;
  // The log shows the span from the lowest to the highest position sent in one 3-byte write, kBase
  // + 2 included; the double takes one byte, and the writer carries on with the remaining 2 from
  // the next position before flushing and closing.
  ASSERT_FALSE(writeImageBytes("img", {{kBase + 1, 0x11}, {kBase + 3, 0x33}}, kBlock,
                               image.opener()));
  const std::string at = std::to_string(kBase + 1), next = std::to_string(kBase + 2);
  EXPECT_EQ(image.calls, (std::vector<std::string>{"open-write img", "write " + at + " 3",
                                                   "write " + next + " 2", "flush", "close"}));
  // The byte between the two positions keeps its value, so only indexes kBase and kBase + 2
  // change.
  expected[kBase] = 0x11;
  expected[kBase + 2] = 0x33;
  EXPECT_EQ(image.bytes, expected);
  EXPECT_EQ(image.openFiles, 0);
}

// --- one writer at a time -------------------------------------------------------------

using std::chrono::milliseconds;

// The real file with each write slowed down, so that saves overlap, and the lock's wait
// shortened, so that a test need not wait the full bound.
class SlowFile final : public ImageFile {
 public:
  SlowFile(std::unique_ptr<ImageFile> real, milliseconds writeDelay, milliseconds wait)
      : real_(std::move(real)), writeDelay_(writeDelay), wait_(wait) {}
  // The requested wait is replaced by wait_, so a test can shorten how long a blocked save waits.
  Failure lock(LockKind kind, milliseconds) override { return real_->lock(kind, wait_); }
  Result<FileIdentity> identity() override { return real_->identity(); }
  Result<std::int64_t> size() override { return real_->size(); }
  Failure read(std::int64_t offset, std::uint8_t* into, std::int64_t length) override {
    return real_->read(offset, into, length);
  }
  Result<std::int64_t> write(std::int64_t offset, const std::uint8_t* from, std::int64_t length) override {
    // Sleeping before each write keeps a save inside its lock long enough for the others to
    // arrive.
    std::this_thread::sleep_for(writeDelay_);
    return real_->write(offset, from, length);
  }
  Failure flush() override { return real_->flush(); }
  Failure close() override { return real_->close(); }

 private:
  std::unique_ptr<ImageFile> real_;
  milliseconds writeDelay_, wait_;
};

// Opens the real file as a save would and wraps it; an open failure is passed through unchanged.
ImageOpener slowOpener(milliseconds writeDelay, milliseconds wait = kLockWait) {
  return [=](const std::string& path, OpenMode mode) -> Result<std::unique_ptr<ImageFile>> {
    auto real = openImageFile(path, mode);
    if (!real) return real;
    return Result<std::unique_ptr<ImageFile>>(std::make_unique<SlowFile>(std::move(*real), writeDelay, wait));
  };
}

// Three saves at once, one from another process and two from threads, each changing two
// bytes whose spans overlap the others': without a lock each writes back the bytes it read
// before the others wrote, and some change is lost.
TEST_F(RomImageWrites, SavesAtOnceFromThreadsAndProcessesNeverTear) {
  // The spans +10..+20, +15..+30 and +5..+25 overlap pairwise, while no byte is changed twice.
  const std::vector<std::vector<ByteWrite>> saves{
      {{kBase + 10, 0xA1}, {kBase + 20, 0xA2}},
      {{kBase + 15, 0xB1}, {kBase + 30, 0xB2}},
      {{kBase + 5, 0xC1}, {kBase + 25, 0xC2}},
  };
  const ImageOpener slow = slowOpener(milliseconds(100));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit code and leaves with _exit, so it neither runs on through
  // the test body nor reaches TearDown, which would delete the folder the parent still uses.
  if (child == 0) _exit(writeImageBytes(p_, saves[0], kBlock, slow) ? 1 : 0);
  // Written on the thread and read only after join.
  std::optional<WriteFailure> second;
  std::thread thread([&] { second = writeImageBytes(p_, saves[1], kBlock, slow); });
  const std::optional<WriteFailure> third = writeImageBytes(p_, saves[2], kBlock, slow);
  thread.join();
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The reason is streamed only when the check fails, that is when a failure is present.
  EXPECT_FALSE(second) << second->reason;
  EXPECT_FALSE(third) << third->reason;
  // The changes touch different bytes, so every order gives the same image.
  for (const auto& save : saves) {
    for (const ByteWrite& w : save) image_[w.position - 1] = w.value;
  }
  EXPECT_EQ(readFile(p_), image_);
}

struct Contention {
  const char* label;
  LockKind held;     // what another holder keeps on the image
  bool readerWaits;  // whether a reader of a team gives up too
  friend void PrintTo(const Contention& c, std::ostream* os) { *os << c.label; }
};

class RomImageContention : public RomImageWrites, public ::testing::WithParamInterface<Contention> {};

TEST_P(RomImageContention, AWriterThatCannotGetTheLockInTimeWritesNothingAndSaysSo) {
  // A reader holds a shared lock on a read-only open; another save holds an exclusive lock on a
  // read-write open.
  const bool reader = GetParam().held == LockKind::Shared;
  auto holder = openImageFile(p_, reader ? OpenMode::ReadOnly : OpenMode::ReadWrite);
  ASSERT_TRUE(holder);
  ASSERT_FALSE((*holder)->lock(GetParam().held, kLockWait));
  // No write delay and a 200 ms lock wait, the figure the reason must give.
  const ImageOpener impatient = slowOpener(milliseconds(0), milliseconds(200));

  auto failed = writeImageBytes(p_, {{kBase + 5, 0x77}}, kBlock, impatient);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->reason, "another program is saving into it or reading it and was not done after 200 ms");
  EXPECT_EQ(failed->image, ImageAfterFailure::Unchanged);
  EXPECT_EQ(readFile(p_), image_);

  // Reading the block fails against an exclusive holder but shares with a shared one.
  const auto read = readImageBytes(p_, kBase, kBlockSize, impatient);
  EXPECT_EQ(!read.ok(), GetParam().readerWaits);
  // The check byte is read at once either way: a busy image is still an image, which an export
  // must not replace.
  EXPECT_EQ(checkImage(p_, impatient).outcome, CheckOutcome::Accepted);

  // Once the holder is done, the save goes through.
  ASSERT_FALSE((*holder)->close());
  // After the close the same save succeeds and changes index kBase + 4.
  EXPECT_FALSE(writeImageBytes(p_, {{kBase + 5, 0x77}}, kBlock, impatient));
  image_[kBase + 4] = 0x77;
  EXPECT_EQ(readFile(p_), image_);
}

INSTANTIATE_TEST_SUITE_P(Cases, RomImageContention,
                         ::testing::Values(Contention{"AnotherSave", LockKind::Exclusive, true},
                                           Contention{"AReader", LockKind::Shared, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The double's lock log shows a save taking an exclusive lock and a read a shared one.
TEST(RomImageDouble, WritersLockBeforeReadingAndReadersShare) {
  FakeImage image(testing::makeSyntheticImage());
  ASSERT_FALSE(writeImageBytes("img", {{kBase, 0x11}}, kBlock, image.opener()));
  ASSERT_TRUE(readImageBytes("img", kBase, 4, image.opener()));
  EXPECT_EQ(image.locks, (std::vector<LockKind>{LockKind::Exclusive, LockKind::Shared}));

  const auto before = image.bytes;
  // With the lock failing, any call reaching onCall fails the test, and the save must return the
  // lock's own reason, leave the bytes unchanged and end with openFiles at 0.
  image.lockFailure = "busy";
  image.onCall = [](const std::string& call) { ADD_FAILURE() << call << " without the lock"; };
  auto failed = writeImageBytes("img", {{kBase, 0x22}}, kBlock, image.opener());
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->reason, "busy");
  EXPECT_EQ(failed->image, ImageAfterFailure::Unchanged);
  EXPECT_EQ(image.bytes, before);
  EXPECT_EQ(image.openFiles, 0);
}

TEST(ApplyWrites, AppliesInOrderInsideTheFenceOnly) {
  std::vector<std::uint8_t> block(10, 0);
  // The block stands for positions 11 to 20, so position 13 is index 2; writes apply in order, so
  // 3 replaces 1 there, and position 12 gives index 1 the value 2.
  ASSERT_FALSE(applyWrites(block, {11, 20}, {{13, 1}, {12, 2}, {13, 3}}));
  EXPECT_EQ(block, (std::vector<std::uint8_t>{0, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
  // Position 21 is one past the fence: the call reports a failure and the last byte is not written
  // in its place.
  EXPECT_TRUE(applyWrites(block, {11, 20}, {{21, 1}}));
  EXPECT_EQ(block[9], 0);
}

}  // namespace
}  // namespace zor
