/*
 * Tests the team data text format and the file handling around it. exportTeamData and
 * importTeamData convert between a GridTexts grid and 25 comma-terminated CRLF lines, and the
 * pitcher line at row 15 writes column 9 fifth. The import cases feed the parser one-off strings
 * that probe line ends, carried tails, UTF-8 handling and the size bound. The file tests run
 * readTeamDataFile and exportTeam in a fresh temporary folder per test. ScriptedDataFiles wraps
 * diskDataFiles to count the bytes read and to make one chosen export step fail. The failure tests
 * check the single message shown and that the target and folder are left unchanged.
 */
#include "editor/core/team_data_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/recording_shower.h"
#include "tests/support/synthetic_rom.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

// Joins count copies of line, for example the fifteen CRLFs that push the next line onto row 15.
std::string repeatLines(const std::string& line, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += line;
  return out;
}

// Every cell holds its own place: "r<row>c<column>".
GridTexts labelledGrid() {
  GridTexts texts{};
  // Columns run from 1 to kColumns, so cell takes 1-based column numbers.
  for (int row = 0; row < kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column)
      cell(texts, row, column) = "r" + std::to_string(row) + "c" + std::to_string(column);
  }
  return texts;
}

// Adds some empty cells and the awkward characters a user can type: UTF-8,
// quotes, spaces at the ends.
GridTexts sampleGrid() {
  GridTexts texts = labelledGrid();
  for (int row = 0; row < kRows; ++row) cell(texts, row, 1 + row % kColumns).clear();
  cell(texts, 0, col::kName) = "M\xC3\xBCller \xE2\x98\x85";
  cell(texts, 3, col::kName) = "\"Ace\" O'Neil";
  cell(texts, 16, col::kName) = " spaced ";
  cell(texts, 18, col::kAverage) = "3.4'";
  return texts;
}

// Turns a failed import into a test failure plus an empty grid. The caller's comparison then still
// runs and fails visibly, instead of dereferencing a failed Result.
GridTexts imported(std::string_view content) {
  const Result<GridTexts> read = importTeamData(content);
  EXPECT_TRUE(read.ok()) << read.error();
  return read.ok() ? *read : GridTexts{};
}

// Builds one line the way the export writes it: every field followed by a comma, then CRLF.
// Fourteen fields therefore give fourteen commas.
std::string line(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& field : fields) out += field + ",";
  return out + "\r\n";
}

TEST(TeamDataExport, EmptyGridGivesTwentyFiveLinesOfFourteenCommas) {
  // An empty grid still writes every field's comma: 14 per line on all 25 lines.
  EXPECT_EQ(exportTeamData(GridTexts{}), repeatLines(",,,,,,,,,,,,,,\r\n", 25));
}

TEST(TeamDataExport, WritesBatterAndPitcherLinesInScreenOrder) {
  const std::string content = exportTeamData(labelledGrid());
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Splits on CRLF and keeps each terminator on its line, so a line compares equal to the output
    // of line().
    for (std::size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2)
      out.push_back(content.substr(start, end - start + 2));
    // Ending exactly at the content's size proves the export ends with CRLF and leaves no bytes
    // after its last line.
    EXPECT_EQ(start, content.size());
    return out;
  }();
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[14], line({"r14c1", "r14c2", "r14c3", "r14c4", "r14c5", "r14c6", "r14c7",
                             "r14c8", "r14c9", "r14c10", "r14c11", "r14c12", "r14c13", "r14c14"}));
  // The pitcher line at row 15 writes column 9 fifth, between columns 4 and 5. Row 14's batter
  // line keeps column order.
  EXPECT_EQ(lines[15], line({"r15c1", "r15c2", "r15c3", "r15c4", "r15c9", "r15c5", "r15c6",
                             "r15c7", "r15c8", "r15c10", "r15c11", "r15c12", "r15c13", "r15c14"}));
}

TEST(TeamDataExport, KeepsTheBytesOfEveryText) {
  const std::string content = exportTeamData(sampleGrid());
  // The first row's name is written first, byte for byte, with no quoting or re-encoding.
  EXPECT_TRUE(content.starts_with("M\xC3\xBCller \xE2\x98\x85,r0c2,")) << content.substr(0, 40);
  EXPECT_NE(content.find("\r\n\"Ace\" O'Neil,"), std::string::npos);
  EXPECT_NE(content.find("\r\n spaced ,"), std::string::npos);
}

TEST(TeamDataImport, ReadsBackEveryCellOfAnExport) {
  const GridTexts texts = sampleGrid();
  // The round trip must restore every cell, including the cleared ones, the quotes and the spaces
  // at the ends.
  EXPECT_EQ(imported(exportTeamData(texts)), texts);
}

// Long lines are the program's own: an import may put any text in a cell, and an export
// writes it out again.
TEST(TeamDataImport, ReadsBackLongLinesThatTheExportWrites) {
  GridTexts longName = sampleGrid();
  std::string e;
  for (int i = 0; i < 32769; ++i) e += "Ã©";  // 65,538 bytes
  cell(longName, 3, col::kName) = e;
  // A tail carried over a line end and the next line's first field make one long field.
  const GridTexts carried = imported(std::string(70000, 't') + "\r\nb,\r\n");
  ASSERT_EQ(cell(carried, 1, col::kName), std::string(70000, 't') + "b");

  // Both grids must import back to themselves and give the same bytes when exported a second time.
  for (const GridTexts& texts : {longName, carried}) {
    const std::string content = exportTeamData(texts);
    EXPECT_EQ(imported(content), texts);
    EXPECT_EQ(exportTeamData(imported(content)), content);
  }
}

TEST(TeamDataImport, FileOfTwentyFourLinesLeavesTheLastRowEmpty) {
  const GridTexts texts = sampleGrid();
  std::string content = exportTeamData(texts);
  content.erase(content.rfind("\r\n", content.size() - 3) + 2);

  GridTexts expected = texts;
  // Row index 24 is the 25th line, the one just removed.
  expected[24] = {};
  EXPECT_EQ(imported(content), expected);
}

struct Placed {
  int row;
  int column;
  std::string text;
};

// One import input and the only cells it must fill.
struct ImportCase {
  const char* name;
  std::string content;
  std::vector<Placed> cells;  // every other cell stays empty
};

// Makes gtest print just the case name rather than the whole content.
void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class TeamDataImportCases : public ::testing::TestWithParam<ImportCase> {};

TEST_P(TeamDataImportCases, FillsExactlyTheseCells) {
  GridTexts expected{};
  // Starts from an all-empty grid and places only the listed cells, so any extra text the import
  // writes fails the comparison.
  for (const Placed& p : GetParam().cells) cell(expected, p.row, p.column) = p.text;
  EXPECT_EQ(imported(GetParam().content), expected);
}

// Fifteen empty lines put the next line on row 15, a pitcher line. Twenty-four put it on row 24,
// the last.
const std::string kFifteenEmptyLines = repeatLines("\r\n", 15);
const std::string kTwentyFourEmptyLines = repeatLines("\r\n", 24);

INSTANTIATE_TEST_SUITE_P(
    Rules, TeamDataImportCases,
    ::testing::Values(
        ImportCase{"EmptyFile", "", {}},
        ImportCase{"PitcherLineCarriesEraFifth",
                   kFifteenEmptyLines + line({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                                              "k", "l", "m", "n"}),
                   {{15, 1, "a"}, {15, 2, "b"}, {15, 3, "c"}, {15, 4, "d"}, {15, 9, "e"},
                    {15, 5, "f"}, {15, 6, "g"}, {15, 7, "h"}, {15, 8, "i"}, {15, 10, "j"},
                    {15, 11, "k"}, {15, 12, "l"}, {15, 13, "m"}, {15, 14, "n"}}},
        ImportCase{"SixteenFieldsDropTheLastTwo",
                   line({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                         "14", "15", "16"}) +
                       line({"next"}),
                   {{0, 1, "1"}, {0, 2, "2"}, {0, 3, "3"}, {0, 4, "4"}, {0, 5, "5"},
                    {0, 6, "6"}, {0, 7, "7"}, {0, 8, "8"}, {0, 9, "9"}, {0, 10, "10"},
                    {0, 11, "11"}, {0, 12, "12"}, {0, 13, "13"}, {0, 14, "14"},
                    {1, 1, "next"}}},
        ImportCase{"TailStartsNextRowsFirstField",
                   "a,b,tail\r\nx,y,\r\n",
                   {{0, 1, "a"}, {0, 2, "b"}, {1, 1, "tailx"}, {1, 2, "y"}}},
        ImportCase{"TailSurvivesAnEmptyLine",
                   "a,tail\r\n\r\nx,\r\n",
                   {{0, 1, "a"}, {2, 1, "tailx"}}},
        ImportCase{"TailOfLine25DroppedAndLaterLinesUnread",
                   kTwentyFourEmptyLines + "a,tail\r\nz,\r\n",
                   {{24, 1, "a"}}},
        ImportCase{"ThreeCommasOnABatterLine", "a,b,c,\r\n",
                   {{0, 1, "a"}, {0, 2, "b"}, {0, 3, "c"}}},
        ImportCase{"ThreeCommasOnAPitcherLine", kFifteenEmptyLines + "a,b,c,\r\n",
                   {{15, 1, "a"}, {15, 2, "b"}, {15, 3, "c"}}},
        ImportCase{"CommaInsideATextShiftsTheRest",
                   kFifteenEmptyLines + line({"Smith, J", "P", "21", "R", "3.12", "7", "8",
                                              "90", "12", "9", "0", "4", "53", "13"}),
                   {{15, 1, "Smith"}, {15, 2, " J"}, {15, 3, "P"}, {15, 4, "21"},
                    {15, 9, "R"}, {15, 5, "3.12"}, {15, 6, "7"}, {15, 7, "8"},
                    {15, 8, "90"}, {15, 10, "12"}, {15, 11, "9"}, {15, 12, "0"},
                    {15, 13, "4"}, {15, 14, "53"}}},
        ImportCase{"TwelveCharacterNamePlacedWhole", "ABCDEFGHIJKL,\r\n",
                   {{0, 1, "ABCDEFGHIJKL"}}},
        ImportCase{"TextsKeptAsTheyStand", " x ,\"q\",aB,\r\n",
                   {{0, 1, " x "}, {0, 2, "\"q\""}, {0, 3, "aB"}}},
        ImportCase{"LineFeedAloneEndsALine", "a,\nb,\n\nc,",
                   {{0, 1, "a"}, {1, 1, "b"}, {3, 1, "c"}}},
        ImportCase{"CarriageReturnAloneEndsALine", "a,\rb,\r\rc,\r",
                   {{0, 1, "a"}, {1, 1, "b"}, {3, 1, "c"}}},
        ImportCase{"LineFeedThenCarriageReturnAreTwoEnds", "a,\n\rb,",
                   {{0, 1, "a"}, {2, 1, "b"}}},
        ImportCase{"LastLineWithoutLineEnd", "a,\r\nb,c,",
                   {{0, 1, "a"}, {1, 1, "b"}, {1, 2, "c"}}},
        // The CR closes one read of the file and its LF opens the next.
        ImportCase{"CarriageReturnAndLineFeedInTwoReads",
                   std::string(kReadChunk - 2, 'a') + ",\r\nb,\r\n",
                   {{0, 1, std::string(kReadChunk - 2, 'a')}, {1, 1, "b"}}},
        ImportCase{"LinesAtTheBoundTogether",
                   std::string(kMaxTeamDataSize / 2 - 1, 'a') + ",\r\n" +
                       std::string(kMaxTeamDataSize / 2 - 1, 'b') + ",\r\n",
                   {{0, 1, std::string(kMaxTeamDataSize / 2 - 1, 'a')},
                    {1, 1, std::string(kMaxTeamDataSize / 2 - 1, 'b')}}},
        // Each cell's bytes as the window reads UTF-8: a byte order mark at the start of the
        // file or of a cell is dropped, and each byte of a broken sequence is one U+FFFD.
        ImportCase{"ByteOrderMarksAtTheStartOfTheFileAndOfACell",
                   "\xEF\xBB\xBF" "a,\xEF\xBB\xBF" "77,\xEF\xBB\xBF\xEF\xBB\xBF" "b,c\xEF\xBB\xBF,\r\n",
                   {{0, 1, "a"}, {0, 2, "77"}, {0, 3, "\uFEFF" "b"}, {0, 4, "c\uFEFF"}}},
        ImportCase{"EachByteOfABrokenSequenceIsAReplacementCharacter",
                   "S\xE0\x80\xAF,\xC0\x80S,\xED\xA0\x80,\xF4\x90\x80\x80,a\x80,\xE2\x82,\xC2\x9B,\r\n",
                   {{0, 1, "S\uFFFD\uFFFD\uFFFD"},
                    {0, 2, "\uFFFD\uFFFDS"},
                    {0, 3, "\uFFFD\uFFFD\uFFFD"},
                    {0, 4, "\uFFFD\uFFFD\uFFFD\uFFFD"},
                    {0, 5, "a\uFFFD"},
                    {0, 6, "\uFFFD\uFFFD"},
                    {0, 7, "\u009B"}}},
        // The window reads the cell, not the line: a sequence split by a line end is whole again.
        ImportCase{"SequenceSplitByALineEndIsWholeInTheCarriedText", "a,\xE2\x82\r\n\xAC,\r\n",
                   {{0, 1, "a"}, {1, 1, "\u20AC"}}},
        ImportCase{"PastTheBoundAfterTheLastLineIsNotRead",
                   kTwentyFourEmptyLines + "z,\r\n" + std::string(kMaxTeamDataSize + 1, 'x'),
                   {{24, 1, "z"}}}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });


TEST(TeamDataImport, FieldsPastTheBoundTogetherMakeTheFileUnreadable) {
  const std::string half(kMaxTeamDataSize / 2, 'a');
  const std::string commas(kColumns, ',');
  // Worked sums of content bytes: bound+1 in one tail; two halves plus one extra 'a'; a long field
  // on the last row; bound/3+1 bytes that hold three bytes each; and past 14 commas, bound/2 'd'
  // bytes and a comma, then bound/2 more commas. Each sum comes to more than the bound.
  for (const std::string& content :
       {std::string(kMaxTeamDataSize + 1, 'a'), half + ",\r\n" + half + "a,\r\n",
        kTwentyFourEmptyLines + std::string(kMaxTeamDataSize + 1, 'a') + ",\r\n",
        // Each of these bytes is held as a U+FFFD of three.
        std::string(kMaxTeamDataSize / 3 + 1, '\xFF') + ",\r\n",
        // Fields after the 14th count with their commas.
        commas + std::string(kMaxTeamDataSize / 2, 'd') + "," + std::string(kMaxTeamDataSize / 2, ',')}) {
    const Result<GridTexts> read = importTeamData(content);
    EXPECT_FALSE(read.ok()) << content.size() << " bytes";
  }
}

// The bound counts what the cells hold, not the commas and line ends that the export adds,
// so every grid that an import fills, right up to the bound, exports to a file that imports
// back.
TEST(TeamDataImport, AGridFilledAtTheBoundExportsToAFileThatImportsBack) {
  // With a bound of 10, for example, broken is 3: three bytes held as 9 plus one 'n' make exactly
  // 10.
  const std::size_t broken = (kMaxTeamDataSize - 1) / 3;  // bytes held as a U+FFFD each
  // Three grids that hold exactly the bound. The first is one field of bound bytes. The second has
  // a dropped byte order mark, then bound/2 bytes, then a bound/2 tail that is carried into a
  // later row. The third is broken bytes held as three each, plus 'n' bytes to make up the rest.
  for (const std::string& fields :
       {std::string(kMaxTeamDataSize, 'n') + ",",
        "\xEF\xBB\xBF" + std::string(kMaxTeamDataSize / 2, 'n') + ",\r\n" +
            std::string(kMaxTeamDataSize / 2, 'b'),
        std::string(broken, '\xFF') + std::string(kMaxTeamDataSize - 3 * broken, 'n') + ","}) {
    // The appended "\r\n," closes the last line with an empty field. Any carried tail still lands
    // in a cell, and no content bytes are added.
    const Result<GridTexts> read = importTeamData(fields + "\r\n,");
    ASSERT_TRUE(read.ok()) << read.error();
    const Result<GridTexts> again = importTeamData(exportTeamData(*read));
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_TRUE(*again == *read);
    // Replacing the empty field with "x" adds one content byte, which puts the grid one past the
    // bound.
    EXPECT_FALSE(importTeamData(fields + "\r\nx,").ok()) << "a byte past the bound";
  }
}

// The files on disk, with the bytes read counted and one step of an export made to fail.
class ScriptedDataFiles final : public DataFiles {
 public:
  enum class Step { None, Write, Flush, Commit };
  // Read by FailingReplacement through its reference, so a test sets failing and reason before
  // calling the export.
  Step failing = Step::None;
  std::string reason;
  // Grows across every reader opened through this object, for the whole test.
  std::size_t bytesRead = 0;

  Result<std::unique_ptr<DataFileReader>> openForReading(const std::string& path) override {
    auto file = diskDataFiles().openForReading(path);
    // A failed open is passed on with its disk error unchanged, and no bytes are counted.
    if (!file) return file;
    return Result<std::unique_ptr<DataFileReader>>(
        std::make_unique<CountingReader>(std::move(*file), bytesRead));
  }

  Result<std::unique_ptr<DataFileReplacement>> startReplacing(const std::string& path) override {
    auto replacement = diskDataFiles().startReplacing(path);
    if (!replacement) return replacement;
    // The replacement keeps a reference to this object, so failing can be set after startReplacing
    // and still takes effect.
    return Result<std::unique_ptr<DataFileReplacement>>(
        std::make_unique<FailingReplacement>(std::move(*replacement), *this));
  }

 private:
  class CountingReader final : public DataFileReader {
   public:
    CountingReader(std::unique_ptr<DataFileReader> file, std::size_t& count)
        : file_(std::move(file)), count_(count) {}
    Result<std::size_t> read(char* into, std::size_t length) override {
      const Result<std::size_t> got = file_->read(into, length);
      // Only successful reads add to the count. A failed read adds nothing.
      if (got) count_ += *got;
      return got;
    }

   private:
    std::unique_ptr<DataFileReader> file_;
    std::size_t& count_;
  };

  class FailingReplacement final : public DataFileReplacement {
   public:
    FailingReplacement(std::unique_ptr<DataFileReplacement> real, const ScriptedDataFiles& script)
        : real_(std::move(real)), script_(script) {}
    // When writes fail, half the bytes still reach the real new file before the reason is
    // returned. The test can then check that a partly written file does not remain in the folder.
    Failure write(std::string_view bytes) override {
      if (script_.failing != Step::Write) return real_->write(bytes);
      (void)real_->write(bytes.substr(0, bytes.size() / 2));  // the disk fills up half way
      return script_.reason;
    }
    // A scripted failure returns the reason without calling the real step, so a failing Commit
    // never reaches the real commit.
    Failure flush() override { return script_.failing == Step::Flush ? script_.reason : real_->flush(); }
    Failure commit() override {
      return script_.failing == Step::Commit ? script_.reason : real_->commit();
    }
    const std::string& newFile() const override { return real_->newFile(); }

   private:
    std::unique_ptr<DataFileReplacement> real_;
    const ScriptedDataFiles& script_;
  };
};

// A folder of its own for each test.
class TeamDataFileIo : public ::testing::Test {
 public:
  // The folder name comes from the suite and test names, with '/' from parameterised names
  // replaced so it stays one path component. The pid keeps parallel runs apart, and remove_all
  // clears leftovers from an earlier run.
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("team_data_file_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Clears the immutable flag and restores owner permissions first, because lockFolder or a
  // failure case may have left the folder refusing changes to its contents.
  void TearDown() override {
    setImmutable(false);
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  static std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // What stands at `where`, and for the test's folder every name in it.
  std::string describe(const std::string& where) const {
    std::error_code ec;
    // symlink_status does not follow links, so a link is described by its own type. A link or
    // missing path falls through to the "type" text, which catches a link replaced by a file.
    const fs::file_status status = fs::symlink_status(where, ec);
    if (status.type() == fs::file_type::regular) return "file " + bytesOf(where);
    if (status.type() == fs::file_type::directory) {
      std::vector<std::string> names;
      // Names are sorted because directory_iterator gives no fixed order.
      for (const auto& entry : fs::directory_iterator(where, ec)) names.push_back(entry.path().filename());
      std::sort(names.begin(), names.end());
      std::string out = "folder";
      for (const std::string& n : names) out += " " + n;
      return out;
    }
    return "type " + std::to_string(static_cast<int>(status.type()));
  }

  // Makes the folder refuse new files: permission bits do not stop root, the immutable
  // flag does. Gives the reason the system then gives, or nothing where neither works.
  std::optional<std::string> lockFolder() {
    // As root, setImmutable sets the immutable flag. Otherwise the folder keeps read and search
    // but loses write.
    if (::geteuid() == 0) {
      setImmutable(true);
    } else {
      fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const std::string probe = path("probe");
    // O_EXCL makes the probe a real attempt to create a new file in the folder.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      // The lock did not hold, for example where the filesystem ignores the flag, so the caller
      // skips its case.
      return std::nullopt;
    }
    // The system's own text for the refusal, which the export's message is expected to repeat.
    return std::strerror(errno);
  }

  fs::path dir_;
  // Every file operation a test passes files_ goes through here, so bytes are counted and a chosen
  // step can fail.
  ScriptedDataFiles files_;

 private:
  void setImmutable(bool on) {
    // Opening the folder or reading its flags can fail, and then nothing changes.
    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      // Only the immutable bit changes. All other flags are written back as they were read.
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }
};

// --- export through links -----------------------------------------------------

struct LinkExportCase {
  const char* name;
  // Name in the test's folder, what it points to; the export goes through the first.
  std::vector<std::pair<std::string, std::string>> links;
  bool fileExists;    // team.txt, which the links lead to, stands before the export
  // In describe's format: "folder" followed by the sorted names.
  std::string names;  // the folder's names afterwards
};

void PrintTo(const LinkExportCase& c, std::ostream* os) { *os << c.name; }

class TeamDataFileExportThroughLinks : public TeamDataFileIo,
                                       public ::testing::WithParamInterface<LinkExportCase> {};

TEST_P(TeamDataFileExportThroughLinks, WritesTheFileTheLinksLeadToAndKeepsThemAndReadsBack) {
  const std::string file = path("team.txt");
  // Owner read-write and group read, checked after the export to see that the file kept its mode.
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  if (GetParam().fileExists) {
    std::ofstream(file, std::ios::binary) << std::string(2000, 'x');
    fs::permissions(file, mode);
  }
  for (const auto& [name, target] : GetParam().links) {
    // Creates the folder for a nested link name such as links/second.txt before the link itself.
    fs::create_directories(fs::path(path(name)).parent_path());
    fs::create_symlink(target, path(name));
  }
  const std::string link = path(GetParam().links.front().first);

  const GridTexts texts = sampleGrid();
  testing::RecordingShower shower;
  // A successful export shows exactly one message, naming the path as given, through the link.
  EXPECT_TRUE(exportTeam(link, texts, shower));
  EXPECT_EQ(shower.shown, (std::vector<testing::ShownMessage>{
                              {"Your team data has been saved to " + link, kOkOnly, "ZOR EDITOR"}}));
  // team.txt must hold the export's bytes and nothing of the 2000 old ones.
  EXPECT_EQ(describe(file), "file " + exportTeamData(texts));
  for (const auto& [name, target] : GetParam().links) {
    EXPECT_TRUE(fs::is_symlink(path(name))) << name;
    // Each link must stay a link with its target unchanged.
    EXPECT_EQ(fs::read_symlink(path(name)), target) << name;
  }
  if (GetParam().fileExists) {
    EXPECT_EQ(fs::status(file).permissions(), mode);
  }
  EXPECT_EQ(describe(dir_.string()), GetParam().names) << "no file of the export is left";

  // Reading back through the same link returns the grid that was written.
  const Result<GridTexts> read = readTeamDataFile(link);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(*read, texts);
}

INSTANTIATE_TEST_SUITE_P(
    Links, TeamDataFileExportThroughLinks,
    ::testing::Values(
        LinkExportCase{"LinkToAFileKeepsItsMode", {{"link.txt", "team.txt"}}, true,
                       "folder link.txt team.txt"},
        LinkExportCase{"DanglingLink", {{"link.txt", "team.txt"}}, false,
                       "folder link.txt team.txt"},
        // The second link's target is taken from its own folder, not from the first's.
        LinkExportCase{"ChainOfTwoLinksDanglingAtTheEnd",
                       {{"link.txt", "links/second.txt"}, {"links/second.txt", "../team.txt"}},
                       false, "folder link.txt links team.txt"}),
    [](const ::testing::TestParamInfo<LinkExportCase>& info) { return std::string(info.param.name); });

TEST_F(TeamDataFileIo, ReadsAFileWrittenWithLineFeedsOnly) {
  const std::string file = path("unix.txt");
  std::ofstream(file, std::ios::binary) << "a,b,\nc,\n";

  const Result<GridTexts> read = readTeamDataFile(file);
  ASSERT_TRUE(read.ok()) << read.error();
  // Field two of batter row 0 lands in col::kPosition, and an LF alone ends each line.
  EXPECT_EQ(cell(*read, 0, col::kPosition), "b");
  EXPECT_EQ(cell(*read, 1, col::kName), "c");
}

// --- import of whatever the user picks ----------------------------------------

struct FileImportCase {
  const char* name;
  // Creates whatever is picked in the fixture's folder, or names a device, and returns the path to
  // read.
  std::function<std::string(TeamDataFileIo&)> pick;  // makes what is picked, gives its path
  bool readsTheTeam;          // else the import fails and the grid keeps its texts
  // The most bytes the read may take through files_.
  std::size_t mostBytesRead;
};

void PrintTo(const FileImportCase& c, std::ostream* os) { *os << c.name; }

// The sample grid's export: exactly 25 lines, the whole of a team.
const std::string kTeamLines = exportTeamData(sampleGrid());

class TeamDataFileImport : public TeamDataFileIo,
                           public ::testing::WithParamInterface<FileImportCase> {};

TEST_P(TeamDataFileImport, ReadsOnlyWhatItUses) {
  const std::string picked = GetParam().pick(*this);
  // Reads through files_, so every byte read is counted.
  const Result<GridTexts> read = readTeamDataFile(picked, files_);
  if (GetParam().readsTheTeam) {
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, sampleGrid());
  } else {
    EXPECT_FALSE(read.ok());
  }
  EXPECT_LE(files_.bytesRead, GetParam().mostBytesRead);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, TeamDataFileImport,
    ::testing::Values(
        FileImportCase{"EndlessDevice", [](TeamDataFileIo&) { return std::string("/dev/zero"); },
                       false, 0},
        FileImportCase{"RandomDevice", [](TeamDataFileIo&) { return std::string("/dev/urandom"); },
                       false, 0},
        FileImportCase{"PipeWithoutWriter",
                       [](TeamDataFileIo& t) {
                         // A FIFO with no writer. A blocking open for reading would wait, and no
                         // bytes may be read from it.
                         EXPECT_EQ(::mkfifo(t.path("pipe.txt").c_str(), 0600), 0);
                         return t.path("pipe.txt");
                       },
                       false, 0},
        FileImportCase{"Folder", [](TeamDataFileIo& t) { return t.dir_.string(); }, false, 0},
        FileImportCase{"MissingFile", [](TeamDataFileIo& t) { return t.path("absent.txt"); },
                       false, 0},
        FileImportCase{"FirstLinePastTheBound",
                       [](TeamDataFileIo& t) {
                         std::ofstream(t.path("long.txt"), std::ios::binary)
                             << std::string(kMaxTeamDataSize + 1, 'x') << ",\r\n" << kTeamLines;
                         return t.path("long.txt");
                       },
                       false, kMaxTeamDataSize + kReadChunk},
        FileImportCase{"TwentyFiveLinesAndAGigabyteTail",
                       [](TeamDataFileIo& t) {
                         std::ofstream(t.path("tail.txt"), std::ios::binary) << kTeamLines;
                         // Extends the file to 2^30 bytes with zero bytes after the 25 lines.
                         fs::resize_file(t.path("tail.txt"), std::uintmax_t{1} << 30);
                         return t.path("tail.txt");
                       },
                       true, kTeamLines.size() + kReadChunk - 1}),
    [](const ::testing::TestParamInfo<FileImportCase>& info) { return std::string(info.param.name); });

// --- export failures ----------------------------------------------------------

struct ExportTarget {
  std::string path;
  std::string reason;  // as the message gives it
  // Type-erased so the fixture only holds it. The last copy to go runs ~ActingAsNobody and gives
  // root back.
  std::shared_ptr<void> asUser = {};  // the export runs as another user while this is held
};

// Makes the process act as an ordinary user (permission bits do not stop root) until the
// returned object goes; nothing when it cannot.
struct ActingAsNobody {
  // The user goes back first. As nobody the process has no right to change its group, so
  // setegid(0) only works once seteuid(0) has succeeded.
  ~ActingAsNobody() {
    (void)::seteuid(0);
    (void)::setegid(0);
  }
};
std::shared_ptr<void> actAsNobody() {
  constexpr uid_t kNobody = 65534;
  // The group must change first, while the effective user is still root. If the user change fails,
  // the group is put back and nullptr tells the case to skip.
  if (::setegid(kNobody) != 0) return nullptr;
  if (::seteuid(kNobody) != 0) {
    (void)::setegid(0);
    return nullptr;
  }
  return std::make_shared<ActingAsNobody>();
}

// Prepares a failure next to team.txt, which holds an earlier export; nothing where the
// failure cannot be made here.
using PrepareFailure = std::function<std::optional<ExportTarget>(TeamDataFileIo&)>;

struct ExportFailureCase {
  const char* name;
  PrepareFailure prepare;
};

void PrintTo(const ExportFailureCase& c, std::ostream* os) { *os << c.name; }

PrepareFailure injected(ScriptedDataFiles::Step step, const char* reason) {
  // Scripts the failing step and its reason on the fixture's files_, and expects that reason in
  // the message word for word.
  return [=](TeamDataFileIo& t) -> std::optional<ExportTarget> {
    t.files_.failing = step;
    t.files_.reason = reason;
    return ExportTarget{t.path("team.txt"), reason};
  };
}

std::optional<ExportTarget> namedPipe(TeamDataFileIo& t) {
  EXPECT_EQ(::mkfifo(t.path("pipe.txt").c_str(), 0600), 0);
  return ExportTarget{t.path("pipe.txt"), "it is not a regular file"};
}

std::optional<ExportTarget> gameImage(TeamDataFileIo& t) {
  // The file has a .txt name, so the export must recognise the game image by its contents to
  // refuse it.
  EXPECT_TRUE(testing::writeFile(t.path("game.txt"), testing::makeSyntheticImage()));
  return ExportTarget{t.path("game.txt"), "it is a game image, not a team data file"};
}

// The same failure, with the export going through a link to the target.
PrepareFailure throughLink(PrepareFailure prepare) {
  return [=](TeamDataFileIo& t) -> std::optional<ExportTarget> {
    std::optional<ExportTarget> target = prepare(t);
    // When the prepared failure could not be made, there is still nothing to run.
    if (!target) return target;
    // A target relative to the folder, so the link resolves next to the file it stands in for.
    fs::create_symlink(fs::path(target->path).filename(), t.path("link.txt"));
    target->path = t.path("link.txt");
    return target;
  };
}

class TeamDataFileExportFailure : public TeamDataFileIo,
                                  public ::testing::WithParamInterface<ExportFailureCase> {};

TEST_P(TeamDataFileExportFailure, SaysWhyAndLeavesTheOldFileAsItWas) {
  // An earlier export stands in team.txt for every case, so each case can check it is left as it
  // was.
  std::ofstream(path("team.txt"), std::ios::binary) << kTeamLines;
  const std::optional<ExportTarget> target = GetParam().prepare(*this);
  // A case that cannot make its failure here, for example a non-root run where root is needed, is
  // skipped rather than passed.
  if (!target) GTEST_SKIP() << "this failure cannot be made here";
  const std::string targetBefore = describe(target->path);
  const std::string folderBefore = describe(dir_.string());

  testing::RecordingShower shower;
  // Each case runs through files_, so the injected steps fail. The other cases reach the disk
  // unchanged.
  EXPECT_FALSE(exportTeam(target->path, labelledGrid(), shower, files_));

  // Exactly one message: the path as given, in quotes, then the reason and a closing period.
  EXPECT_EQ(shower.shown, (std::vector<testing::ShownMessage>{
                              {"Your team data could not be saved to \"" + target->path + "\": " +
                                   target->reason + ".",
                               kOkOnly, "ZOR EDITOR"}}));
  EXPECT_EQ(describe(target->path), targetBefore);
  EXPECT_EQ(describe(dir_.string()), folderBefore) << "no file of the export is left";
  if (target->asUser) {
    EXPECT_EQ(fs::status(target->path).permissions(), fs::perms(0444));
  }
}

// Each case reaches a different refusal: a locked or missing folder, a broken or looping link, a
// path that is not a regular file, a file nobody may not write, a game image, or a step that fails
// part-way.
INSTANTIATE_TEST_SUITE_P(
    Failures, TeamDataFileExportFailure,
    ::testing::Values(
        ExportFailureCase{"FolderThatCannotBeWritten",
                          [](TeamDataFileIo& t) -> std::optional<ExportTarget> {
                            // Returns the system's reason, or nothing when the lock did not hold
                            // here.
                            const std::optional<std::string> reason = t.lockFolder();
                            if (!reason) return std::nullopt;
                            return ExportTarget{t.path("team.txt"), *reason};
                          }},
        ExportFailureCase{"FolderThatDoesNotExist",
                          [](TeamDataFileIo& t) -> std::optional<ExportTarget> {
                            // No folder "missing" exists, so the expected reason is the system
                            // text for ENOENT.
                            return ExportTarget{t.path("missing/team.txt"), std::strerror(ENOENT)};
                          }},
        ExportFailureCase{"LinkIntoAFolderThatDoesNotExist",
                          [](TeamDataFileIo& t) -> std::optional<ExportTarget> {
                            fs::create_symlink("missing/team.txt", t.path("link.txt"));
                            return ExportTarget{t.path("link.txt"), std::strerror(ENOENT)};
                          }},
        ExportFailureCase{"LinkToItself",
                          [](TeamDataFileIo& t) -> std::optional<ExportTarget> {
                            // A link to itself, so resolving it gives the ELOOP text.
                            fs::create_symlink("link.txt", t.path("link.txt"));
                            return ExportTarget{t.path("link.txt"), std::strerror(ELOOP)};
                          }},
        ExportFailureCase{"TargetIsAPipe", namedPipe},
        ExportFailureCase{"LinkToAPipe", throughLink(namedPipe)},
        ExportFailureCase{"TargetIsAFolder",
                          [](TeamDataFileIo& t) -> std::optional<ExportTarget> {
                            fs::create_directory(t.path("folder.txt"));
                            // The file inside must still be listed afterwards, so the folder was
                            // not replaced.
                            std::ofstream(t.path("folder.txt/inside"), std::ios::binary) << "kept";
                            return ExportTarget{t.path("folder.txt"), "it is not a regular file"};
                          }},
        ExportFailureCase{"TargetIsADevice",
                          [](TeamDataFileIo&) -> std::optional<ExportTarget> {
                            // A character device outside the test folder, which the export must
                            // refuse rather than write.
                            return ExportTarget{"/dev/full", "it is not a regular file"};
                          }},
        // Its folder would let the user put a new file in its place; a shell's ">" refuses.
        ExportFailureCase{"FileTheUserMayNotWrite",
                          [](TeamDataFileIo& t) -> std::optional<ExportTarget> {
                            // Only a real root process can switch to nobody and back, so any other
                            // run skips this case.
                            if (::getuid() != 0) return std::nullopt;
                            // The folder is opened to everyone, so only the file's own read-only
                            // mode stands in the way.
                            fs::permissions(t.dir_, fs::perms::all);
                            fs::permissions(t.path("team.txt"), fs::perms(0444));
                            auto asUser = actAsNobody();
                            if (!asUser) return std::nullopt;
                            // The acting-as-nobody handle travels in the target, so the process
                            // stays as nobody until the test ends.
                            return ExportTarget{t.path("team.txt"), std::strerror(EACCES), asUser};
                          }},
        ExportFailureCase{"TargetIsAGameImage", gameImage},
        ExportFailureCase{"LinkToAGameImage", throughLink(gameImage)},
        ExportFailureCase{"DiskFullWhileWriting",
                          injected(ScriptedDataFiles::Step::Write, "No space left on device")},
        ExportFailureCase{"FlushFails",
                          injected(ScriptedDataFiles::Step::Flush, "Input/output error")},
        ExportFailureCase{"RenameFails",
                          injected(ScriptedDataFiles::Step::Commit, "Device or resource busy")}),
    [](const ::testing::TestParamInfo<ExportFailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zor
