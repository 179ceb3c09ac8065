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
        ParityCase{"NameTooLongAfterTheInitials", {{0, 1, "B.RAVES"}, {17, 1, "A.BCDEFGHIJ"}}, false}),
    [](const ::testing::TestParamInfo<ParityCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zor::testing
