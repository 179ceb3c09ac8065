/*
 * Checks that decodeTeamBlock turns a team block of fixed-size player records into grid texts, one
 * row per record and one text per field column. It also checks that loadTeamTexts and loadTeam
 * read that block from an image file. The DecodeCell cases patch a few bytes of one record in a
 * synthetic block and compare a single cell. A byte with no known meaning shows as a dollar sign
 * followed by its hex digits. The file tests load from a synthetic image written to a scratch
 * file, or hand loadTeam a FakeImage opener instead. They check that loading never changes or
 * creates the file, and that each failure shows one message naming the image and the system's
 * reason.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/team_load.h"
#include "tests/support/fake_image_file.h"
#include "tests/support/recording_shower.h"
#include "tests/support/synthetic_rom.h"

namespace zor {
namespace {

namespace fs = std::filesystem;
using Block = std::array<std::uint8_t, kBlockSize>;

// Copies the kBlockSize bytes of one team out of a freshly made synthetic image. The default base
// is the first team's, so cases that don't care about the team all start from the same bytes.
Block syntheticBlock(std::int64_t base = kTeams[0].base) {
  return testing::teamBlock(testing::makeSyntheticImage(), base);
}

// kBatter picks a row decoded with the batter fields and kPitcher one decoded with the pitcher
// fields, as the cases below show, so one record offset can be checked under both decodings.
constexpr int kBatter = 3;
constexpr int kPitcher = 18;

// One DecodeCell case: the bytes are patched into record `row` before decoding, then only cell
// (row, column) is compared with text; every other byte keeps its synthetic value.
struct LoadCase {
  const char* label;
  int row;
  std::vector<std::pair<int, std::uint8_t>> bytes;  // record offset, value
  int column;
  const char* text;
  // Printing only the label makes gtest name a failing case by it instead of dumping the byte
  // list.
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.label; }
};

// Scales the Fields cases pin beyond hands and ratings. The pitcher Fa byte reads as two decimal
// digits plus one (0x99 gives 100, 0x10 gives 11). An average reads as ((high − 0x30) × 256 + low)
// thousandths, so 0x31FF gives .511. An ERA reads as ((high − 0x20) × 256 + low) hundredths, so
// 0x20FF gives 2.55. Face, body and legs show the raw hex byte. Counts, including wins, show
// decimal up to 200. Anything off its scale shows as "$" and hex, e.g. 0x3205 and 0xC9.
class DecodeCell : public ::testing::TestWithParam<LoadCase> {};

TEST_P(DecodeCell, ShowsTheFieldsText) {
  const LoadCase& c = GetParam();
  Block block = syntheticBlock();
  // Record r starts at r × kRecordSize in the block, so the offsets in bytes are relative to the
  // record. A later pair for the same offset overwrites an earlier one.
  for (auto [offset, value] : c.bytes) block[c.row * kRecordSize + offset] = value;
  // Comparing one cell keeps each case independent of whatever the synthetic bytes give in the
  // other columns.
  EXPECT_EQ(cell(decodeTeamBlock(block), c.row, c.column), c.text);
}

// Builds a patch for the whole name field: offsets 0 to rec::kNameLength − 1 get the given codes
// and every offset past the end of codes gets 0x00. This keeps synthetic name bytes out of the
// decoded name; name({0x14, 0x00, 0x19}) also zeroes offsets 3 onward. Codes beyond kNameLength
// are dropped.
std::vector<std::pair<int, std::uint8_t>> name(std::vector<std::uint8_t> codes) {
  std::vector<std::pair<int, std::uint8_t>> bytes;
  for (int k = 0; k < rec::kNameLength; ++k) {
    bytes.emplace_back(k, k < static_cast<int>(codes.size()) ? codes[k] : 0x00);
  }
  return bytes;
}

// Name decoding as these cases pin it: byte 0 gives the initial, then a period, then the later
// bytes. A 0x00 right after the initial vanishes ("J.O", not "J. O"). A leading 0x00 makes byte 1
// the initial. Nine codes make a ten-character text. Codes that stand for no letter add nothing,
// so "A.B" survives four of them. A record of zeros still shows the period.
INSTANTIATE_TEST_SUITE_P(
    Names, DecodeCell,
    ::testing::Values(LoadCase{"BlankAfterTheInitialDisappears", kBatter, name({0x14, 0x00, 0x19}),
                               col::kName, "J.O"},
                      LoadCase{"LeadingBlankMakesTheSecondLetterTheInitial", kBatter,
                               name({0x00, 0x0B, 0x0C, 0x36}), col::kName, "A.Bc"},
                      LoadCase{"NineLetters", kPitcher,
                               name({0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x24}),
                               col::kName, "A.BCDEFGHZ"},
                      LoadCase{"CodesOfNoRowAndTheHiddenCodeGiveNothing", kBatter,
                               name({0x0B, 0x0A, 0x25, 0xFF, 0x35, 0x0C}), col::kName, "A.B"},
                      LoadCase{"NothingButBlanks", kPitcher, name({}), col::kName, "."}),
    [](const auto& info) { return std::string(info.param.label); });

// Uniform numbers show in decimal up to 200, and 201 already shows as "$C9". A batter's hand is
// one whole-byte code per letter. A pitcher's hand is L when the high nibble of kPitcherHand is
// nonzero, else R. Marks from kThrowStyle follow: low nibble 1 or 2 adds S, high nibble 1 adds ">"
// and 2 adds "<". Each rating nibble 0 to 9 shows as nibble + 1, so 0x90 gives 10 and 1, and 0xA3
// gives "$A" beside a valid 4.
INSTANTIATE_TEST_SUITE_P(
    Fields, DecodeCell,
    ::testing::Values(
        LoadCase{"Position3B", kBatter, {{rec::kPosition, 0x0A}}, col::kPosition, "3B"},
        LoadCase{"PositionOF", kPitcher, {{rec::kPosition, 0x16}}, col::kPosition, "OF"},
        LoadCase{"PositionOdd", kBatter, {{rec::kPosition, 0x17}}, col::kPosition, "$17"},
        LoadCase{"Number200", kBatter, {{rec::kNumber, 0xC8}}, col::kNumber, "200"},
        LoadCase{"Number201", kPitcher, {{rec::kNumber, 0xC9}}, col::kNumber, "$C9"},
        LoadCase{"BatterHandR", kBatter, {{rec::kBatterHand, 0x00}}, col::kHand, "R"},
        LoadCase{"BatterHandL", kBatter, {{rec::kBatterHand, 0x11}}, col::kHand, "L"},
        LoadCase{"BatterHandS", kBatter, {{rec::kBatterHand, 0x20}}, col::kHand, "S"},
        LoadCase{"BatterHandUnknown", kBatter, {{rec::kBatterHand, 0x01}}, col::kHand, "$01"},
        LoadCase{"PitcherRight",
                 kPitcher,
                 {{rec::kPitcherHand, 0x05}, {rec::kThrowStyle, 0x00}},
                 col::kHand,
                 "R"},
        LoadCase{"PitcherLeftSideLow",
                 kPitcher,
                 {{rec::kPitcherHand, 0x12}, {rec::kThrowStyle, 0x21}},
                 col::kHand,
                 "LS<"},
        LoadCase{"PitcherAnyHighHandIsLeft",
                 kPitcher,
                 {{rec::kPitcherHand, 0xF0}, {rec::kThrowStyle, 0x10}},
                 col::kHand,
                 "L>"},
        LoadCase{"ThrowStyleLowNibble2IsS",
                 kPitcher,
                 {{rec::kPitcherHand, 0x0F}, {rec::kThrowStyle, 0x12}},
                 col::kHand,
                 "RS>"},
        LoadCase{"ThrowStyleUnknown",
                 kPitcher,
                 {{rec::kPitcherHand, 0x00}, {rec::kThrowStyle, 0x03}},
                 col::kHand,
                 "R$03"},
        LoadCase{"BatterHandBytesIgnoreTheThrowStyle",
                 kBatter,
                 {{rec::kBatterHand, 0x11}, {rec::kThrowStyle, 0x21}},
                 col::kHand,
                 "L"},
        LoadCase{"Rating10", kBatter, {{rec::kRatings1, 0x90}}, col::kRating1, "10"},
        LoadCase{"Rating1", kBatter, {{rec::kRatings1, 0x90}}, col::kRating2, "1"},
        LoadCase{
            "RatingHighNibbleUnknown", kPitcher, {{rec::kRatings1, 0xA3}}, col::kRating1, "$A"},
        LoadCase{
            "RatingBesideAnUnknownNibble", kPitcher, {{rec::kRatings1, 0xA3}}, col::kRating2, "4"},
        LoadCase{"RatingLowNibbleUnknown", kBatter, {{rec::kRatings1, 0x3F}}, col::kRating2, "$F"},
        LoadCase{"BatterSecondRatingByteSp", kBatter, {{rec::kRatings2, 0x4C}}, col::kRating3, "5"},
        LoadCase{
            "BatterSecondRatingByteFd", kBatter, {{rec::kRatings2, 0x4C}}, col::kRating4, "$C"},
        LoadCase{"Fa100", kPitcher, {{rec::kRatings2, 0x99}}, col::kRating3, "100"},
        LoadCase{"Fa1", kPitcher, {{rec::kRatings2, 0x00}}, col::kRating3, "1"},
        LoadCase{"Fa11", kPitcher, {{rec::kRatings2, 0x10}}, col::kRating3, "11"},
        LoadCase{"FaNotDecimal", kPitcher, {{rec::kRatings2, 0x1A}}, col::kRating3, "$1A"},
        LoadCase{"Face5", kBatter, {{rec::kFace, 0x05}}, col::kFace, "5"},
        LoadCase{"Body57", kPitcher, {{rec::kBody, 0x57}}, col::kBody, "57"},
        LoadCase{"Legs0", kBatter, {{rec::kLegs, 0x00}}, col::kLegs, "0"},
        LoadCase{"LegsFF", kPitcher, {{rec::kLegs, 0xFF}}, col::kLegs, "FF"},
        LoadCase{"Average000",
                 kBatter,
                 {{rec::kAverageLow, 0x00}, {rec::kAverageHigh, 0x30}},
                 col::kAverage,
                 ".000"},
        LoadCase{"Average511",
                 kBatter,
                 {{rec::kAverageLow, 0xFF}, {rec::kAverageHigh, 0x31}},
                 col::kAverage,
                 ".511"},
        LoadCase{"AverageOffTheScale",
                 kBatter,
                 {{rec::kAverageLow, 0x05}, {rec::kAverageHigh, 0x32}},
                 col::kAverage,
                 "$3205"},
        LoadCase{"AverageUnpaddedKeyIsNoWord",
                 kBatter,
                 {{rec::kAverageLow, 0x13}, {rec::kAverageHigh, 0x00}},
                 col::kAverage,
                 "$0013"},
        LoadCase{"Era255",
                 kPitcher,
                 {{rec::kEraLow, 0xFF}, {rec::kEraHigh, 0x20}},
                 col::kAverage,
                 "2.55"},
        LoadCase{"Era511",
                 kPitcher,
                 {{rec::kEraLow, 0xFF}, {rec::kEraHigh, 0x21}},
                 col::kAverage,
                 "5.11"},
        LoadCase{"Era010",
                 kPitcher,
                 {{rec::kEraLow, 0x0A}, {rec::kEraHigh, 0x20}},
                 col::kAverage,
                 "0.10"},
        LoadCase{"EraOffTheScale",
                 kPitcher,
                 {{rec::kEraLow, 0x00}, {rec::kEraHigh, 0x22}},
                 col::kAverage,
                 "$2200"},
        LoadCase{"HomeRuns", kBatter, {{rec::kHomeRuns, 0x0A}}, col::kCount10, "10"},
        LoadCase{"RunsBattedIn", kBatter, {{rec::kRunsBattedIn, 0xC9}}, col::kCount11, "$C9"},
        LoadCase{"Wins", kPitcher, {{rec::kWins, 0x17}}, col::kRating4, "23"},
        LoadCase{"Losses", kPitcher, {{rec::kLosses, 0x00}}, col::kCount10, "0"},
        LoadCase{"Saves", kPitcher, {{rec::kSaves, 0xFF}}, col::kCount11, "$FF"}),
    [](const auto& info) { return std::string(info.param.label); });

// Every cell gets a text of its own row and field, also where no byte is known.
TEST(DecodeTeamBlock, ABlockOfUnknownBytesFillsEveryCell) {
  // Every byte is 0xFF, so no field holds a known value, yet each of the kColumns texts of every
  // row must still be filled.
  Block block;
  block.fill(0xFF);
  const GridTexts texts = decodeTeamBlock(block);
  // Expected texts in column order. The name keeps only its period. Whole-byte fields show "$FF",
  // each rating nibble "$F", the average word "$FFFF", and face, body and legs "FF", since any
  // byte is a hex code there. The pitcher row differs in its hand: the nonzero high nibble still
  // gives L before the unknown throw style. It also differs in its third and fourth ratings, which
  // are whole bytes.
  const std::array<std::string, kColumns> batter{".",  "$FF",   "$FF", "$FF", "$F", "$F", "$F",
                                                 "$F", "$FFFF", "$FF", "$FF", "FF", "FF", "FF"};
  const std::array<std::string, kColumns> pitcher{".",   "$FF",   "$FF", "L$FF", "$F", "$F", "$FF",
                                                  "$FF", "$FFFF", "$FF", "$FF",  "FF", "FF", "FF"};
  // Each row is compared against the expectation for its own kind, so a batter row decoded with
  // pitcher fields would fail here.
  for (int row = 0; row < kRows; ++row) {
    EXPECT_EQ(texts[row], isBatterRow(row) ? batter : pitcher) << "row " << row;
  }
}

TEST(DecodeTeamBlock, ReadsEachRowFromItsOwnRecord) {
  Block block = syntheticBlock();
  // Give row r a uniform number r + 1 and a batter/pitcher count of 2r.
  for (int row = 0; row < kRows; ++row) {
    // The cast keeps each value a single byte; every row gets a value no other row has.
    block[row * kRecordSize + rec::kNumber] = static_cast<std::uint8_t>(row + 1);
    block[row * kRecordSize + rec::kHomeRuns] = static_cast<std::uint8_t>(2 * row);
  }
  const GridTexts texts = decodeTeamBlock(block);
  for (int row = 0; row < kRows; ++row) {
    // Distinct per-row values make a decoder that reads row r from another record fail at once.
    EXPECT_EQ(cell(texts, row, col::kNumber), std::to_string(row + 1));
    EXPECT_EQ(cell(texts, row, col::kCount10), std::to_string(2 * row));
  }
}

// --- from the image on disk -------------------------------------------------------------

class LoadFromImage : public ::testing::Test {
 protected:
  // Every test starts from a synthetic image written to the scratch file. ASSERT_TRUE inside SetUp
  // ends the test before its body runs if that write fails.
  void SetUp() override {
    image_ = testing::makeSyntheticImage();
    ASSERT_TRUE(testing::writeFile(path_, image_));
  }

  // file_ is declared before path_, so it is constructed first. path_'s initialiser reads
  // file_.path(), which would touch an unconstructed member if the two were swapped.
  testing::ScratchFile file_;
  std::string path_ = file_.path();
  // image_ keeps the bytes as written, so a test can compare the file afterwards.
  std::vector<std::uint8_t> image_;
};

TEST_F(LoadFromImage, DecodesTheBlockAtTheTeamBaseForEveryTeam) {
  for (const Team& team : kTeams) {
    // loadTeamTexts gives either the texts or, when false, an error() text that the failure output
    // prints.
    auto texts = loadTeamTexts(path_, team.base);
    ASSERT_TRUE(texts) << texts.error();
    // The block read from the file must decode exactly like the in-memory block at the same base,
    // so the loader and the synthetic helper agree on where every team's block starts.
    EXPECT_EQ(*texts, decodeTeamBlock(syntheticBlock(team.base))) << team.key;
  }
  // Loading only reads: after loading every team, the file's bytes are unchanged.
  EXPECT_EQ(testing::readFile(path_), image_);
}

TEST_F(LoadFromImage, ATruncatedImageFailsNamingTheImageAndTheReason) {
  const std::int64_t base = kTeams[10].base;  // Marlins: the last block of the image
  // Bases count from 1, so the block spans file indices base − 1 to base − 1 + kBlockSize − 1.
  // This size ends the file one byte before the block's last byte, the smallest possible
  // shortfall.
  image_.resize(static_cast<std::size_t>(base - 1 + kBlockSize - 1));
  ASSERT_TRUE(testing::writeFile(path_, image_));

  testing::RecordingShower shower;
  // loadTeam reports the failure through the shower and returns false rather than throwing.
  EXPECT_FALSE(loadTeam(path_, base, shower));
  // Exactly one message, with the editor's title and only an OK button.
  ASSERT_EQ(shower.shown.size(), 1u);
  EXPECT_EQ(shower.shown[0].title, "ZOR EDITOR");
  EXPECT_EQ(shower.shown[0].buttons, kOkOnly);
  // The message names the image by its path and gives the reason, here "too short".
  EXPECT_NE(shower.shown[0].text.find(path_), std::string::npos) << shower.shown[0].text;
  EXPECT_NE(shower.shown[0].text.find("too short"), std::string::npos) << shower.shown[0].text;
  // A failed load leaves the file as it was.
  EXPECT_EQ(testing::readFile(path_), image_);
}

TEST_F(LoadFromImage, AMissingImageFailsWithTheSystemsReason) {
  fs::remove(path_);
  testing::RecordingShower shower;
  // With the file gone, the base does not matter; the open itself fails.
  EXPECT_FALSE(loadTeam(path_, kTeams[0].base, shower));
  ASSERT_EQ(shower.shown.size(), 1u);
  // The reason is the operating system's own text for a missing file.
  EXPECT_NE(shower.shown[0].text.find("No such file"), std::string::npos) << shower.shown[0].text;
  // Loading must not create the image it failed to find.
  EXPECT_FALSE(fs::exists(path_));
}

TEST(LoadFromDouble, OpensForReadingOnlyAndReportsAnUnreadableImage) {
  // FakeImage keeps the image in memory and records each call in calls. opener() hands loadTeam a
  // way to open it in place of a real file.
  testing::FakeImage image(testing::makeSyntheticImage());
  testing::RecordingShower shower;
  // A good load shows nothing at all.
  EXPECT_TRUE(loadTeam("rom.smc", kTeams[5].base, shower, image.opener()));
  EXPECT_TRUE(shower.shown.empty());

  // From now on, reads of the double fail with this reason.
  image.readFailure = "Input/output error";
  EXPECT_FALSE(loadTeam("rom.smc", kTeams[5].base, shower, image.opener()));
  ASSERT_EQ(shower.shown.size(), 1u);
  // The message is exactly what loadFailureMessage builds from the path and the reason.
  EXPECT_EQ(shower.shown[0].text, loadFailureMessage("rom.smc", "Input/output error"));
  // Both loads opened the image for reading only; no open for writing is recorded, even on the
  // failing path.
  EXPECT_EQ(image.calls, (std::vector<std::string>{"open-read rom.smc", "open-read rom.smc"}));
  // No file is left open: each open was closed, including after the failed read.
  EXPECT_EQ(image.openFiles, 0);
}

}  // namespace
}  // namespace zor
