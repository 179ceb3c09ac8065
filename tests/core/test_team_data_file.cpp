#include "editor/core/team_data_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zor {
namespace {

namespace fs = std::filesystem;

std::string repeatLines(const std::string& line, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += line;
  return out;
}

// Every cell holds its own place: "r<row>c<column>".
GridTexts labelledGrid() {
  GridTexts texts{};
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

std::string line(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& field : fields) out += field + ",";
  return out + "\r\n";
}

TEST(TeamDataExport, EmptyGridGivesTwentyFiveLinesOfFourteenCommas) {
  EXPECT_EQ(exportTeamData(GridTexts{}), repeatLines(",,,,,,,,,,,,,,\r\n", 25));
}

TEST(TeamDataExport, WritesBatterAndPitcherLinesInScreenOrder) {
  const std::string content = exportTeamData(labelledGrid());
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2)
      out.push_back(content.substr(start, end - start + 2));
    EXPECT_EQ(start, content.size());
    return out;
  }();
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[14], line({"r14c1", "r14c2", "r14c3", "r14c4", "r14c5", "r14c6", "r14c7",
                             "r14c8", "r14c9", "r14c10", "r14c11", "r14c12", "r14c13", "r14c14"}));
  EXPECT_EQ(lines[15], line({"r15c1", "r15c2", "r15c3", "r15c4", "r15c9", "r15c5", "r15c6",
                             "r15c7", "r15c8", "r15c10", "r15c11", "r15c12", "r15c13", "r15c14"}));
}

TEST(TeamDataExport, KeepsTheBytesOfEveryText) {
  const std::string content = exportTeamData(sampleGrid());
  EXPECT_TRUE(content.starts_with("M\xC3\xBCller \xE2\x98\x85,r0c2,")) << content.substr(0, 40);
  EXPECT_NE(content.find("\r\n\"Ace\" O'Neil,"), std::string::npos);
  EXPECT_NE(content.find("\r\n spaced ,"), std::string::npos);
}

TEST(TeamDataImport, ReadsBackEveryCellOfAnExport) {
  const GridTexts texts = sampleGrid();
  EXPECT_EQ(importTeamData(exportTeamData(texts)), texts);
}

TEST(TeamDataImport, FileOfTwentyFourLinesLeavesTheLastRowEmpty) {
  const GridTexts texts = sampleGrid();
  std::string content = exportTeamData(texts);
  content.erase(content.rfind("\r\n", content.size() - 3) + 2);

  GridTexts expected = texts;
  expected[24] = {};
  EXPECT_EQ(importTeamData(content), expected);
}

struct Placed {
  int row;
  int column;
  std::string text;
};

struct ImportCase {
  const char* name;
  std::string content;
  std::vector<Placed> cells;  // every other cell stays empty
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class TeamDataImportCases : public ::testing::TestWithParam<ImportCase> {};

TEST_P(TeamDataImportCases, FillsExactlyTheseCells) {
  GridTexts expected{};
  for (const Placed& p : GetParam().cells) cell(expected, p.row, p.column) = p.text;
  EXPECT_EQ(importTeamData(GetParam().content), expected);
}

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
                   {{0, 1, "a"}, {1, 1, "b"}, {1, 2, "c"}}}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

class TeamDataFileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("team_data_file_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  static std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(TeamDataFileIo, WriteReplacesALongerFileAndReadsBack) {
  const std::string file = path("team.txt");
  std::ofstream(file, std::ios::binary) << std::string(2000, 'x');

  const GridTexts texts = sampleGrid();
  ASSERT_EQ(writeTeamDataFile(file, texts), std::nullopt);
  EXPECT_EQ(bytesOf(file), exportTeamData(texts));

  const Result<GridTexts> read = readTeamDataFile(file);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(*read, texts);
}

TEST_F(TeamDataFileIo, ReadsAFileWrittenWithLineFeedsOnly) {
  const std::string file = path("unix.txt");
  std::ofstream(file, std::ios::binary) << "a,b,\nc,\n";

  const Result<GridTexts> read = readTeamDataFile(file);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(cell(*read, 0, col::kPosition), "b");
  EXPECT_EQ(cell(*read, 1, col::kName), "c");
}

TEST_F(TeamDataFileIo, WriteFailsWhereNoFileCanBeMade) {
  for (const std::string& target : {dir_.string(), path("missing/team.txt")}) {
    const Failure failure = writeTeamDataFile(target, sampleGrid());
    ASSERT_TRUE(failure.has_value()) << target;
    EXPECT_NE(failure->find(target), std::string::npos) << *failure;
  }
  EXPECT_FALSE(fs::exists(path("missing")));
}

TEST_F(TeamDataFileIo, ReadFailsForAMissingFileOrADirectory) {
  for (const std::string& target : {path("absent.txt"), dir_.string()}) {
    const Result<GridTexts> read = readTeamDataFile(target);
    EXPECT_FALSE(read.ok()) << target;
    EXPECT_FALSE(read.error().empty()) << target;
  }
}

}  // namespace
}  // namespace zor
