// zor-roster as a user runs it: the real program on made-up images, without a display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codecs/field_codecs.h"
#include "editor/cli/save_lines.h"
#include "editor/core/rom_layout.h"
#include "editor/core/team_data_file.h"
#include "editor/core/team_load.h"
#include "editor/core/team_save.h"
#include "tests/support/roster_runner.h"
#include "tests/support/synthetic_rom.h"

namespace zor {
namespace {

namespace fs = std::filesystem;
using testing::RosterRun;
using testing::RosterRunOptions;

// A user id other than the test's own. Runs given it meet the folders' and files' modes as another
// user would, and the tests set those modes with chmod and chown.
constexpr uid_t kNobody = 65534;

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates and writes the text byte for byte; binary mode keeps "\r\n" as written.
void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Bytes and modification time together. A rewrite that puts back the same bytes still moves the
// time, so expectUntouched catches it.
struct FileStamp {
  std::string bytes;
  struct timespec modified;
};

// Each test gets a new temporary folder holding a synthetic game image, and the folder is removed
// afterwards.
class Roster : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, so the writable buffer of `folder` gets the real name.
    std::string folder = (fs::temp_directory_path() / "zor-roster-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    dir_ = folder;
    image_ = path("game.smc");
    ASSERT_TRUE(testing::writeFile(image_, testing::makeSyntheticImage()));
    // An old modification time, so that a touch of the image shows.
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, image_.c_str(), old, 0), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  RosterRun run(const std::vector<std::string>& args, const RosterRunOptions& options = {}) {
    return testing::runRoster(args, dir_.string(), options);
  }

  FileStamp stamp(const std::string& file) const {
    struct stat st {};
    // EXPECT rather than ASSERT because the function returns a value. A failed stat leaves the
    // zeroed time in the stamp, which then fails the comparison.
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return {contents(file), st.st_mtim};
  }
  void expectUntouched(const std::string& file, const FileStamp& before) const {
    const FileStamp now = stamp(file);
    EXPECT_TRUE(now.bytes == before.bytes) << file << " changed";
    EXPECT_EQ(now.modified.tv_sec, before.modified.tv_sec) << file;
    EXPECT_EQ(now.modified.tv_nsec, before.modified.tv_nsec) << file;
  }

  GridTexts team(const std::string& key, const std::string& image = {}) const {
    // Reads the team at its block's base in image_, or in `image` when one is given. findTeam must
    // know the key.
    const Result<GridTexts> texts = loadTeamTexts(image.empty() ? image_ : image, findTeam(key)->base);
    EXPECT_TRUE(texts.ok()) << texts.error();
    // A failed load gives empty texts, so the caller's comparison fails instead of reading a bad
    // result.
    return texts.ok() ? *texts : GridTexts{};
  }
  // The team's data file with one cell changed.
  std::string edited(const std::string& key, int row, int column, const std::string& text) const {
    // Reads image_ as it stands, so callers take it before a run changes the image.
    GridTexts texts = team(key);
    cell(texts, row, column) = text;
    return exportTeamData(texts);
  }

  fs::path dir_;
  std::string image_;
};

// --- every command and its exit status ----------------------------------------

struct CommandCase {
  const char* name;
  std::vector<std::string> args;  // "@image", "@dir", "@missing", "@other" stand for paths
  // Across the cases below, 0 is success, 1 a check not accepted, and 2 a usage or file error.
  int status;
  std::string out;        // all of standard output; "*" takes anything
  std::string errHas;     // a part of standard error; empty: none at all
};

// Gtest prints a failing parameter by its name rather than by its bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class RosterCommands : public Roster, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(RosterCommands, PrintWhatTheySayAndExitWithTheirStatus) {
  // An image of kCheckPosition bytes, all 0x3D. The check refuses it and names the byte it found,
  // as the NotAccepted and ExportFromAnImageNotAccepted cases show.
  ASSERT_TRUE(testing::writeFile(path("other.smc"), std::vector<std::uint8_t>(kCheckPosition, 0x3D)));
  std::vector<std::string> args;
  for (const std::string& arg : GetParam().args) {
    // The placeholders become real paths here, since those paths depend on the temporary folder
    // that SetUp made.
    args.push_back(arg == "@image"     ? image_
                   : arg == "@dir"     ? dir_.string()
                   : arg == "@missing" ? path("missing.smc")
                   : arg == "@other"   ? path("other.smc")
                                       : arg);
  }
  const RosterRun r = run(args);
  EXPECT_EQ(r.status, GetParam().status) << r.err;
  if (GetParam().out != "*") {
    EXPECT_EQ(r.out, GetParam().out);
  }
  // An empty errHas demands an empty standard error, not just any.
  if (GetParam().errHas.empty()) {
    EXPECT_EQ(r.err, "");
  } else {
    EXPECT_NE(r.err.find(GetParam().errHas), std::string::npos) << r.err;
  }
}

// The keys are listed in the same toolbar order that TeamsAreListedInToolbarOrder checks.
const std::string kUnknownTeam =
    "zor-roster: no team has the key 'Bravos'; the keys are: Braves, Orioles, Red Sox, Angels, "
    "White Sox, Cubs, Reds, Indians, Rockies, Tigers, Marlins, Astros, Royals, Dodgers, Brewers, "
    "Twins, Expos, Yankees, Mets, Athletics, Phillies, Pirates, Padres, Giants, Mariners, "
    "Cardinals, Rangers, Blue Jays\n";

// Each case's name becomes its gtest name, so the names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Statuses, RosterCommands,
    ::testing::Values(
        CommandCase{"Version", {"--version"}, 0, "zor-roster " ZOR_VERSION "\n", ""},
        CommandCase{"Help", {"--help"}, 0, "*", ""},
        CommandCase{"CommandHelp", {"import", "--help"}, 0, "*", ""},
        CommandCase{"NoCommand", {}, 2, "", "Usage: zor-roster COMMAND"},
        CommandCase{"UnknownCommand", {"list"}, 2, "", "zor-roster: unknown command 'list'\n"},
        CommandCase{"OptionTheCommandDoesNotTake", {"export", "@image", "Braves", "--dry-run"}, 2,
                    "", "unknown option '--dry-run'\nUsage: zor-roster export IMAGE TEAM [FILE]\n"},
        CommandCase{"OutputWithoutAFile", {"import", "@image", "Braves", "x.txt", "--output"}, 2, "",
                    "'--output' needs a file"},
        CommandCase{"OutputGivenTwice",
                    {"import", "@image", "Braves", "x.txt", "--output", "a.smc", "--output=b.smc"}, 2, "",
                    "'--output' is given twice"},
        CommandCase{"OutputToStandardOutput", {"import", "@image", "Braves", "x.txt", "--output", "-"}, 2,
                    "", "'--output' needs a file, not '-'"},
        CommandCase{"ImportFromTheImage", {"import", "@image", "Braves", "@image"}, 2, "",
                    "game.smc: it is a game image, not a team data file\n"},
        CommandCase{"TooManyArguments", {"check", "@image", "@image"}, 2, "", "Usage: zor-roster check"},
        CommandCase{"Accepted", {"check", "@image"}, 0, "*", ""},
        CommandCase{"NotAccepted", {"check", "@other"}, 1, "*", ""},
        CommandCase{"CheckOfAMissingFile", {"check", "@missing"}, 1, "",
                    "missing.smc: No such file or directory\n"},
        CommandCase{"CheckOfAFolder", {"check", "@dir"}, 1, "", ": it is not a regular file\n"},
        CommandCase{"UnknownTeam", {"export", "@image", "Bravos"}, 2, "", kUnknownTeam},
        CommandCase{"ExportFromAMissingImage", {"export", "@missing", "Braves"}, 2, "",
                    "missing.smc: No such file or directory\n"},
        CommandCase{"ExportFromAnImageNotAccepted", {"export", "@other", "Braves"}, 2, "",
                    "other.smc: not an image the editor accepts: its byte at position 988297 is "
                    "0x3D, not 0x3C\n"},
        CommandCase{"ExportOntoAFolder", {"export", "@image", "Braves", "@dir"}, 2, "",
                    ": it is not a regular file\n"},
        CommandCase{"ExportOntoTheImage", {"export", "@image", "Braves", "@image"}, 2, "",
                    "game.smc: it is a game image, not a team data file\n"},
        CommandCase{"ImportFromAMissingFile", {"import", "@image", "Braves", "@missing"}, 2, "",
                    "missing.smc: No such file or directory\n"},
        CommandCase{"ImportIntoAnImageNotAccepted", {"import", "@other", "Braves", "-"}, 2, "",
                    "not an image the editor accepts"},
        CommandCase{"ImportAllFromAMissingFolder", {"import", "@image", "--all", "@missing"}, 2,
                    "", "missing.smc: No such file or directory\n"},
        CommandCase{"ImportAllFromAFolderWithoutTeamFiles", {"import", "@image", "--all", "@dir"},
                    2, "", "no team's data file"},
        CommandCase{"DiffOfAnImageWithItself", {"diff", "@image", "@image"}, 0, "", ""},
        CommandCase{"DiffWithAnImageNotAccepted", {"diff", "@image", "@other"}, 2, "",
                    "not an image the editor accepts"},
        CommandCase{"DiffOfAnUnknownTeam", {"diff", "@image", "@image", "Braves", "Bravos"}, 2,
                    "", kUnknownTeam}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST_F(Roster, TeamsAreListedInToolbarOrder) {
  const RosterRun r = run({"teams"});
  EXPECT_EQ(r.status, 0);
  std::string expected;
  // One line per team in kTeams order: the key, a tab, the full name.
  for (const Team& t : kTeams) expected += std::string(t.key) + "\t" + std::string(t.fullName) + "\n";
  EXPECT_EQ(r.out, expected);
  EXPECT_TRUE(r.out.starts_with("Braves\tATLANTA BRAVES\nOrioles\tBALTIMORE ORIOLES\n"));
}

TEST_F(Roster, AFullStandardOutputIsAFailure) {
  // Every write to /dev/full fails with ENOSPC. The program must report this and exit 2 instead of
  // leaving the lost output unseen.
  const RosterRun r = run({"teams"}, {.outputTo = "/dev/full"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "zor-roster: standard output: No space left on device\n");
}

// --- export ---------------------------------------------------------------------

TEST_F(Roster, ExportWritesTheTeamsDataFileToAFileOrStandardOutput) {
  // Keys match whatever their case ("red sox", "RED SOX"). Both "-" and no file at all send the
  // data to standard output.
  const std::string expected = exportTeamData(team("Red Sox"));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"export", image_, "red sox"}, {"export", image_, "RED SOX", "-"}}) {
    const RosterRun r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out == expected);
  }
  const std::string file = path("the red sox.txt");
  const RosterRun r = run({"export", image_, "Red Sox", file});
  EXPECT_EQ(r.status, 0) << r.err;
  // With a file named, standard output carries the message in place of the data.
  EXPECT_EQ(r.out, "Red Sox: Your team data has been saved to " + file + "\n");
  EXPECT_TRUE(contents(file) == expected);
}

TEST_F(Roster, ExportAllWritesEveryTeamUnderItsKeyIntoANewFolder) {
  // Neither this folder nor its parent exists yet; the export makes both.
  const std::string folder = path("season 1994/teams");
  const RosterRun r = run({"export", image_, "--all", folder});
  EXPECT_EQ(r.status, 0) << r.err;
  std::size_t files = 0;
  // Counting the entries shows that nothing but the team files is left in the folder.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, kTeams.size());
  for (const Team& t : kTeams) {
    EXPECT_TRUE(contents(folder + "/" + std::string(t.key) + ".txt") ==
                exportTeamData(team(std::string(t.key))))
        << t.key;
  }
}

// A write that fails part way names the files already written, which now stand beside older ones.
TEST_F(Roster, ExportAllSaysWhichFilesWereWrittenBeforeAFailure) {
  const std::string folder = path("teams");
  // Red Sox is third in toolbar order, so the error names the two files written before it.
  fs::create_directories(folder + "/Red Sox.txt");  // a folder where the third file goes
  const RosterRun r = run({"export", image_, "--all", folder});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "zor-roster: " + folder +
                       "/Red Sox.txt: it is not a regular file; files written: Braves.txt, Orioles.txt\n");
}

// A file the user may not write stays as it is, as under a shell's ">", even where its
// folder would let the export put a new file in its place.
TEST_F(Roster, ExportRefusesAFileTheUserMayNotWrite) {
  // A folder open to everyone, so only the file's own 0444 mode can stop the export run as
  // kNobody.
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(image_.c_str(), 0644), 0);
  const std::string file = path("Braves.txt");
  write(file, "keep me\r\n");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);

  const RosterRun r = run({"export", image_, "Braves", file}, {.user = kNobody});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "zor-roster: " + file + ": Permission denied\n");
  EXPECT_EQ(contents(file), "keep me\r\n");
  // The refused export leaves the mode unchanged as well as the bytes.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));

  // The same user may replace a file of its own.
  ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  // Now that kNobody owns the file with mode 0644, the same export succeeds.
  EXPECT_EQ(run({"export", image_, "Braves", file}, {.user = kNobody}).status, 0);
  EXPECT_TRUE(contents(file) == exportTeamData(team("Braves")));
}

// --- import ---------------------------------------------------------------------

struct ImportCase {
  const char* name;
  // Row and column are zero-based; the messages count rows from one, so row 2 shows as "Row 3".
  int row, column;  // the cell changed in the Braves file
  std::string text;
  int status;
  std::string err;  // all of standard error
  bool saved;       // the success message, and the image holds the file's texts
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class RosterImport : public Roster, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(RosterImport, SavesAsTheWindowDoesAndSaysSo) {
  const ImportCase& c = GetParam();
  const std::string file = edited("Braves", c.row, c.column, c.text);
  const GridTexts before = team("Braves");
  const RosterRun r = run({"import", image_, "braves", "-"}, {.input = file});
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.err, c.err);
  EXPECT_EQ(r.out, c.saved ? "Braves: Your changes have been saved.\n" : "");
  GridTexts expected = before;
  // The cell changes only when the whole save stood. In CellNotSaved the save runs (saved) but its
  // one edited cell is refused (status 1), so the expected texts stay those read before.
  if (c.saved && c.status == 0) cell(expected, c.row, c.column) = c.text;
  EXPECT_EQ(team("Braves"), expected);
}

// NameTooLong stops the save whole: no success message, and the image keeps its texts.
// LetterNotRecognised prints the letter message first, then the cell list.
INSTANTIATE_TEST_SUITE_P(
    Messages, RosterImport,
    ::testing::Values(
        ImportCase{"Plain", 0, col::kName, "Z.ZED", 0, "", true},
        ImportCase{"CellNotSaved", 2, col::kPosition, "QQ", 1,
                   "Braves: These cells were not saved because their text is not valid:\n"
                   "Braves: Row 3, P: \"QQ\"\n",
                   true},
        ImportCase{"LetterNotRecognised", 4, col::kName, "A.B#C", 1,
                   "Braves: " + std::string(kLetterNotRecognised) +
                       "\nBraves: These cells were not saved because their text is not valid:\n"
                       "Braves: Row 5, P.NAME: \"A.B#C\"\n",
                   true},
        ImportCase{"NameTooLong", 16, col::kName, "A.BCDEFGHIJ", 1,
                   "Braves: You are only allowed 10 player letters per name counting the period.\n",
                   false}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

TEST_F(Roster, AnImportPastTheBoundIsRefusedWhole) {
  const std::string file = path("huge.txt");
  // A file one byte past kMaxTeamDataSize, plus a line ending. It is refused before anything
  // reaches the image, whose stamp must not move.
  write(file, std::string(kMaxTeamDataSize + 1, 'x') + ",\r\n");
  const FileStamp before = stamp(image_);
  const RosterRun r = run({"import", image_, "Braves", file});
  EXPECT_EQ(r.status, 2);
  // Only the prefix is checked; the reason after it is the program's own wording.
  EXPECT_TRUE(r.err.starts_with("zor-roster: " + file + ": ")) << r.err;
  expectUntouched(image_, before);
}

TEST_F(Roster, ADryRunSaysWhatTheSaveWouldAndLeavesTheImageAlone) {
  GridTexts texts = team("Braves");
  // One cell with invalid text beside one valid change, so both runs end with status 1 while the
  // valid cell is saved.
  cell(texts, 2, col::kPosition) = "QQ";
  cell(texts, 0, col::kName) = "Z.ZED";
  const std::string file = path("Braves.txt");
  write(file, exportTeamData(texts));
  const FileStamp before = stamp(image_);

  const RosterRun dry = run({"import", image_, "Braves", file, "--dry-run"});
  expectUntouched(image_, before);
  EXPECT_EQ(dry.status, 1);
  // The dry run prints kDryRunSaved where the real run prints its saved message.
  EXPECT_EQ(dry.out, "Braves: " + std::string(cli::kDryRunSaved) + "\n");

  const RosterRun real = run({"import", image_, "Braves", file});
  EXPECT_EQ(real.status, dry.status);
  EXPECT_EQ(real.err, dry.err);
  // Unlike the dry run, the real run does change the image.
  EXPECT_TRUE(stamp(image_).bytes != before.bytes);
}

// Whatever the real run would meet before it writes, the dry run meets in the same words.
TEST_F(Roster, ADryRunMeetsWhereTheCopyWouldGoAsTheRealRunDoes) {
  // The test folder is writable by kNobody, while "locked" (0555) lets no one but root create
  // files in it.
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const std::string file = path("Braves.txt");
  write(file, edited("Braves", 0, col::kName, "Z.ZED"));
  fs::create_directory(path("a folder"));
  fs::create_directory(path("locked"));
  ASSERT_EQ(::chmod(path("locked").c_str(), 0555), 0);
  const FileStamp before = stamp(image_);
  // A copy whose folder is missing, a copy path that is a folder, and a copy in a folder kNobody
  // may not write. Each must fail the same way whether or not the run is dry.
  const struct {
    std::string copy;
    RosterRunOptions options;
    std::string reason;
  } cases[] = {
      {path("missing/x.smc"), {}, "No such file or directory"},
      {path("a folder"), {}, "it is not a regular file"},
      {path("locked/x.smc"), {.user = kNobody}, "Permission denied"},
  };
  for (const auto& c : cases) {
    const RosterRun dry = run({"import", image_, "Braves", file, "--dry-run", "--output", c.copy}, c.options);
    const RosterRun real = run({"import", image_, "Braves", file, "--output", c.copy}, c.options);
    EXPECT_EQ(dry.status, 2) << c.copy;
    EXPECT_EQ(real.status, 2) << c.copy;
    EXPECT_EQ(dry.out, "");
    EXPECT_EQ(dry.err, "zor-roster: " + c.copy + ": " + c.reason + "\n");
    EXPECT_EQ(real.err, dry.err);
    expectUntouched(image_, before);
  }
  // Neither run left a file, temporary or final, in the two folders.
  EXPECT_TRUE(fs::is_empty(path("locked")));
  EXPECT_TRUE(fs::is_empty(path("a folder")));
}

// The rules of size are those of the save in place: a dry run reads only what the save reads.
TEST_F(Roster, ADryRunOfAnImageOverAGibibyteGoesAsTheSaveInPlace) {
  // resize_file pads the image with zero bytes past the synthetic content, leaving the team blocks
  // as they were.
  fs::resize_file(image_, (std::uintmax_t{1} << 30) + 1);
  const std::string file = path("Braves.txt");
  write(file, edited("Braves", 0, col::kName, "Z.ZED"));
  const RosterRun dry = run({"import", image_, "Braves", file, "--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_EQ(dry.out, "Braves: " + std::string(cli::kDryRunSaved) + "\n");
  const RosterRun real = run({"import", image_, "Braves", file});
  EXPECT_EQ(real.status, 0) << real.err;
  EXPECT_EQ(cell(team("Braves"), 0, col::kName), "Z.ZED");
}

// A copy holds what the import in place would have left, and the image stays as it was.
TEST_F(Roster, OutputPutsTheSavesIntoACopyOnly) {
  const std::string file = path("Braves.txt");
  write(file, edited("Braves", 0, col::kName, "Z.ZED"));
  // The copy goes in a folder of its own, so that any file left while writing it would show in the
  // listing below.
  const std::string copy = path("new season/copy of game.smc");
  fs::create_directory(path("new season"));
  const FileStamp before = stamp(image_);

  const RosterRun r = run({"import", image_, "Braves", file, "--output", copy});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Braves: Your changes have been saved.\n");
  expectUntouched(image_, before);

  // After the same import in place, the image equals the copy byte for byte: the copy holds
  // exactly what the save in place writes.
  ASSERT_EQ(run({"import", image_, "Braves", file}).status, 0);
  EXPECT_TRUE(contents(copy) == contents(image_));
  EXPECT_EQ(cell(team("Braves", copy), 0, col::kName), "Z.ZED");
  // Only the copy remains, so any temporary file used to make it was renamed into place or
  // removed.
  for (const auto& entry : fs::directory_iterator(path("new season"))) {
    EXPECT_EQ(entry.path().filename(), "copy of game.smc") << "left behind";
  }
}

// The copy is saved into by name before it takes its place: a mode that lets its owner write
// but not read it, or a umask that leaves it read-only, must not stop that.
TEST_F(Roster, ACopyOntoAFileTheOwnerMayOnlyWriteIsMadeAndKeepsItsMode) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const std::string file = path("Braves.txt");
  write(file, edited("Braves", 0, col::kName, "Z.ZED"));
  const std::string copy = path("copy.smc");
  write(copy, "an older copy");
  ASSERT_EQ(::chown(copy.c_str(), kNobody, kNobody), 0);
  // An older copy owned by kNobody, writable but not readable by its owner.
  ASSERT_EQ(::chmod(copy.c_str(), 0200), 0);

  const RosterRun dry = run({"import", image_, "Braves", file, "--dry-run", "--output", copy}, {.user = kNobody});
  EXPECT_EQ(dry.status, 0) << dry.err;
  const RosterRun r = run({"import", image_, "Braves", file, "--output", copy}, {.user = kNobody});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(cell(team("Braves", copy), 0, col::kName), "Z.ZED");
  struct stat st {};
  ASSERT_EQ(::stat(copy.c_str(), &st), 0);
  // The new copy keeps the 0200 mode of the file it replaced.
  EXPECT_EQ(st.st_mode & 07777, 0200u);
}

TEST_F(Roster, OutputOntoTheImageItselfIsRefused) {
  const std::string file = path("Braves.txt");
  write(file, edited("Braves", 0, col::kName, "Z.ZED"));
  // A symbolic link, a hard link and the "./" spelling all name the image's file. Each must be
  // refused, for the refusal goes by the file, not by how its path is spelt.
  ASSERT_EQ(::symlink(image_.c_str(), path("link.smc").c_str()), 0);
  ASSERT_EQ(::link(image_.c_str(), path("hard.smc").c_str()), 0);
  const FileStamp before = stamp(image_);
  for (const std::string& copy : {image_, path("link.smc"), path("hard.smc"), path("./game.smc")}) {
    const RosterRun r = run({"import", image_, "Braves", file, "--output=" + copy});
    EXPECT_EQ(r.status, 2) << copy;
    EXPECT_EQ(r.err, "zor-roster: " + copy + ": it is the image itself; --output needs another file\n");
    expectUntouched(image_, before);
  }
}

// The copy never takes the place of the team data file it is made from.
TEST_F(Roster, OutputOntoAFileBeingImportedIsRefused) {
  const std::string file = path("Braves.txt");
  const std::string edits = edited("Braves", 0, col::kName, "Z.ZED");
  write(file, edits);
  fs::create_directory(path("teams"));
  write(path("teams/Braves.txt"), edits);
  ASSERT_EQ(::symlink(file.c_str(), path("link.txt").c_str()), 0);
  const FileStamp before = stamp(image_);
  // The third run imports the whole folder and aims --output at one of its own files.
  const std::vector<std::vector<std::string>> runs{
      {"import", image_, "Braves", file, "--output", file},
      {"import", image_, "Braves", file, "--output", path("link.txt")},
      {"import", image_, "--all", path("teams"), "--output", path("teams/Braves.txt")},
  };
  for (const auto& args : runs) {
    const RosterRun r = run(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_EQ(r.err, "zor-roster: " + args.back() +
                         ": it is a team data file being imported; --output needs another file\n");
    expectUntouched(image_, before);
  }
  // The team data files keep their bytes after each refused run.
  EXPECT_TRUE(contents(file) == edits);
  EXPECT_TRUE(contents(path("teams/Braves.txt")) == edits);
}

// --- import of a folder -----------------------------------------------------------

class RosterImportAll : public Roster {
 protected:
  // Three edited data files, each with one changed cell. They are written out of toolbar order so
  // that the import's own order shows.
  void SetUp() override {
    Roster::SetUp();
    folder_ = path("teams");
    fs::create_directory(folder_);
    write(folder_ + "/Red Sox.txt", edited("Red Sox", 0, col::kName, "R.SOX"));
    write(folder_ + "/Braves.txt", edited("Braves", 16, col::kRating3, "99"));
    write(folder_ + "/Marlins.txt", edited("Marlins", 3, col::kNumber, "77"));
  }
  std::string folder_;
};

TEST_F(RosterImportAll, SavesEveryTeamFileInToolbarOrder) {
  // Passed over as the shell's * passes them over, such as a file a killed export left.
  write(folder_ + "/.zor-team-data-99-0.tmp", "half a file");
  // A hidden editor swap file is passed over as well.
  write(folder_ + "/.Braves.txt.swp", "");
  const std::string copy = path("copy.smc");
  const RosterRun toCopy = run({"import", image_, "--all", folder_, "--output", copy});
  EXPECT_EQ(toCopy.status, 0) << toCopy.err;
  const RosterRun inPlace = run({"import", image_, "--all", folder_});
  EXPECT_EQ(inPlace.status, 0) << inPlace.err;
  // Saves go in toolbar order (Braves, Red Sox, Marlins), whatever order the files were written
  // in.
  EXPECT_EQ(inPlace.out,
            "Braves: Your changes have been saved.\nRed Sox: Your changes have been saved.\n"
            "Marlins: Your changes have been saved.\n");
  EXPECT_EQ(toCopy.out, inPlace.out);
  // A copy and an import in place of the same folder give the same bytes.
  EXPECT_TRUE(contents(copy) == contents(image_));
  EXPECT_EQ(cell(team("Red Sox"), 0, col::kName), "R.SOX");
  EXPECT_EQ(cell(team("Marlins"), 3, col::kNumber), "77");
}

TEST_F(RosterImportAll, AStrayFileStopsEverythingBeforeAWrite) {
  // An empty file whose name differs from "Red Sox.txt" only in case. Whether the run is in place,
  // dry, or to a copy, it stops before any write, and no copy is made.
  write(folder_ + "/Red sox.txt", "");
  const FileStamp before = stamp(image_);
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, {"--dry-run"}, {"--output", path("copy.smc")}}) {
    std::vector<std::string> args{"import", image_, "--all", folder_};
    args.insert(args.end(), extra.begin(), extra.end());
    const RosterRun r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("zor-roster: " + folder_ + "/Red sox.txt: no team's data file"))
        << r.err;
    expectUntouched(image_, before);
    EXPECT_FALSE(fs::exists(path("copy.smc")));
  }
}

// The image ends before the last team block: the teams before it are written, and the
// command says which.
TEST_F(RosterImportAll, AWriteFailureStopsAndSaysWhichTeamsWereWritten) {
  // Cutting the image at Marlins' base puts its block past the end. Braves and Red Sox come before
  // it in toolbar order, so they can be written.
  fs::resize_file(image_, static_cast<std::uintmax_t>(findTeam("Marlins")->base));
  const std::string original = contents(image_);
  const std::string copy = path("copy.smc");

  const RosterRun toCopy = run({"import", image_, "--all", folder_, "--output", copy});
  EXPECT_EQ(toCopy.status, 2);
  EXPECT_EQ(toCopy.out, "");
  // A run to a copy that fails leaves no copy at all, and the image stays as it was.
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_TRUE(contents(image_) == original);

  const RosterRun dry = run({"import", image_, "--all", folder_, "--dry-run"});
  EXPECT_EQ(dry.status, 2);
  // The dry run prints its line for each team the real run would have written, then stops at
  // Marlins.
  EXPECT_EQ(dry.out, "Braves: " + std::string(cli::kDryRunSaved) + "\nRed Sox: " +
                         std::string(cli::kDryRunSaved) + "\n");
  EXPECT_TRUE(dry.err.ends_with("zor-roster: " + image_ +
                                ": stopped at Marlins; teams the real run would have written: "
                                "Braves, Red Sox (dry run: nothing was written)\n"))
      << dry.err;
  EXPECT_TRUE(contents(image_) == original);

  const RosterRun inPlace = run({"import", image_, "--all", folder_});
  EXPECT_EQ(inPlace.status, 2);
  EXPECT_EQ(inPlace.out,
            "Braves: Your changes have been saved.\nRed Sox: Your changes have been saved.\n");
  EXPECT_TRUE(inPlace.err.ends_with("zor-roster: " + image_ +
                                    ": stopped at Marlins; teams written: Braves, Red Sox\n"))
      << inPlace.err;
  // The run in place keeps the teams it wrote before the failure.
  EXPECT_EQ(cell(team("Red Sox"), 0, col::kName), "R.SOX");
}

// --- diff -------------------------------------------------------------------------

TEST_F(Roster, DiffListsEveryCellThatDiffersByItsName) {
  const std::string copy = path("copy.smc");
  fs::copy_file(image_, copy);
  // The copy is made to differ from the image in one cell of Braves and one of Mets.
  write(path("Braves.txt"), edited("Braves", 16, col::kCount10, "9"));
  ASSERT_EQ(run({"import", copy, "Braves", path("Braves.txt")}).status, 0);
  write(path("Mets.txt"), edited("Mets", 2, col::kName, "Q.QUINN"));
  ASSERT_EQ(run({"import", copy, "Mets", path("Mets.txt")}).status, 0);

  // The old value, read from image_, which the diff prints before the new one.
  const std::string bravesLosses = cell(team("Braves"), 16, col::kCount10);
  const RosterRun all = run({"diff", image_, copy});
  EXPECT_EQ(all.status, 1) << all.err;
  // One line per differing cell: the team, the cell's name, the old text and the new, separated by
  // tabs. Any difference gives status 1.
  EXPECT_EQ(all.out, "Braves\tPitcher 2 L (losses)\t" + bravesLosses + "\t9\n" +
                         "Mets\tBatter 3 P.NAME\t" + cell(team("Mets"), 2, col::kName) + "\tQ.QUINN\n");
  EXPECT_EQ(all.err, "");

  // Named teams limit the diff, matched whatever their case. Red Sox alone has no differences, so
  // that run exits 0.
  const RosterRun named = run({"diff", image_, copy, "mets", "Red Sox"});
  EXPECT_EQ(named.status, 1);
  EXPECT_TRUE(named.out.starts_with("Mets\t")) << named.out;
  EXPECT_EQ(run({"diff", image_, copy, "red sox"}).status, 0);
}

}  // namespace
}  // namespace zor
