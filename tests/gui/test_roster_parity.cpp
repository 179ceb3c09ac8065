// The window and zor-roster save the same team data file into the same image alike: the
// same bytes and the same messages.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "editor/core/team_data_file.h"
#include "editor/core/team_load.h"
#include "editor/core/team_save.h"
#include "tests/gui/support/editor_fixture.h"
#include "tests/support/roster_runner.h"
#include "tests/support/synthetic_rom.h"

namespace zor::testing {
namespace {

struct Change {
  int row, column;
  std::string text;
};

struct ParityCase {
  const char* name;
  std::vector<Change> changes;  // to the Braves as the image holds them
  bool changesTheImage;
};

void PrintTo(const ParityCase& c, std::ostream* os) { *os << c.name; }

class RosterParity : public EditorFixture, public ::testing::WithParamInterface<ParityCase> {};

TEST_P(RosterParity, WindowAndCommandLineLeaveTheSameImageAndSayTheSame) {
  const std::string windowImage = validImage("window.smc");
  const std::string cliImage = validImage("command line.smc");
  GridTexts texts = *loadTeamTexts(windowImage, findTeam("Braves")->base);
  for (const Change& c : GetParam().changes) cell(texts, c.row, c.column) = c.text;
  const std::string file = dir.filePath(QStringLiteral("Braves.txt")).toStdString();
  std::ofstream(file, std::ios::binary) << exportTeamData(texts);

  startWith(windowImage).Toolbar1_ButtonClick(QStringLiteral("Braves"));
  services.dialogAnswers.push_back(file);
  window->mnuImport_Click();
  services.messages.clear();
  window->Command1_Click();

  const RosterRun r = runRoster({"import", cliImage, "Braves", file}, dir.path().toStdString());

  EXPECT_TRUE(readFile(windowImage) == readFile(cliImage)) << "the images differ";
  EXPECT_EQ(readFile(windowImage) != readFile(validImage("untouched.smc")), GetParam().changesTheImage);
  // Each box of the window is its lines after the team's key, the success on standard output.
  std::string err, out;
  for (const Message& m : services.messages) {
    EXPECT_EQ(m.title, "ZOR EDITOR");
    std::string& to = m.text == kChangesSaved ? out : err;
    std::size_t start = 0;
    for (std::size_t end; start <= m.text.size(); start = end + 1) {
      end = m.text.find('\n', start);
      if (end == std::string::npos) end = m.text.size();
      if (end > start) to += "Braves: " + m.text.substr(start, end - start) + "\n";
    }
  }
  EXPECT_EQ(r.err, err);
  EXPECT_EQ(r.out, out);
  EXPECT_EQ(r.status, services.messages.size() == 1 && !out.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, RosterParity,
    ::testing::Values(
        ParityCase{"Plain", {{0, 1, "Z.ZED"}, {16, 7, "77"}, {3, 9, ".301"}}, true},
        ParityCase{"EverythingTheSaveSays",
                   {{0, 1, "Z.ZED"},
                    {1, 1, "A.B#C"},
                    {2, 9, ".600"},
                    {4, 2, "QQ"},
                    {18, 4, "XS<"},
                    {20, 5, "0"}},
                   true},
        ParityCase{"NameTooLongAfterTheInitials", {{0, 1, "B.RAVES"}, {17, 1, "A.BCDEFGHIJ"}}, false},
        // The file's bytes as the window reads them: a byte order mark at the start of the file
        // and of a cell is dropped, each byte of a broken sequence is one U+FFFD.
        ParityCase{"ByteOrderMarkAtTheStartOfTheFile", {{0, 1, "\uFEFFZ.ZED"}}, true},
        ParityCase{"ByteOrderMarkAtTheStartOfACell",
                   {{16, 3, "\uFEFF77"}, {17, 3, "\uFEFF\uFEFF5"}, {18, 3, "5\uFEFF"}},
                   true},
        ParityCase{"OverlongForms", {{0, 1, "S\xE0\x80\xAF"}, {17, 4, "\xC0\x80S"}}, true},
        ParityCase{"EncodedSurrogate", {{2, 1, "A.B\xED\xA0\x80"}, {19, 4, "R\xED\xA0\x80"}}, true},
        ParityCase{"PastTheLastCodePoint", {{3, 1, "\xF4\x90\x80\x80"}, {20, 4, "L\xF4\x90\x80\x80"}}, true},
        ParityCase{"StrayContinuationAndCutShort",
                   {{4, 1, "A.\x80"}, {5, 12, "1\xE2\x82"}, {6, 2, "\xC3"}, {21, 4, "RS\xF0\x9F\x98"}},
                   true},
        ParityCase{"ControlCharacters",
                   {{7, 9, "\xC2\x9B" "31m"}, {8, 10, "\x1B[2J"}, {9, 11, "1\x7F"}, {10, 2, "\xE2\x80\xA8"},
                    {11, 10, std::string("1\0", 2)}},
                   false}),
    [](const ::testing::TestParamInfo<ParityCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zor::testing
