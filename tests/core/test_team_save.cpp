/*
 * Checks how planTeamSave turns edited grid texts back into byte writes, which cells it refuses
 * and which warnings it raises. It also checks how invalidCellsMessage lists refused cells and how
 * saveTeam applies a plan to an image file. Plans are checked on their own against kBase, then
 * applied to a decoded block. That shows an unedited load and save changes no byte, and that odd
 * stored values are rewritten only in the listed ways. saveTeam runs against a scratch file and
 * against a FakeImage whose faults each case arms. The checks cover message order around the file
 * calls, and that a failed save shows one message and puts the old bytes back where it can.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "codecs/field_codecs.h"
#include "editor/core/team_load.h"
#include "editor/core/team_save.h"
#include "scales/average_scales.h"
#include "tests/support/fake_image_file.h"
#include "tests/support/recording_shower.h"
#include "tests/support/synthetic_rom.h"

namespace zor {
namespace {

namespace fs = std::filesystem;
using Block = std::array<std::uint8_t, kBlockSize>;
using Bytes = std::vector<std::pair<int, std::uint8_t>>;  // record offset, value
using testing::RecordingShower;

// planTeamSave is given this base directly, and every position in a plan is read back relative to
// it. Record r starts at kBase + r × kRecordSize.
constexpr std::int64_t kBase = 5001;
constexpr int kBatter = 3;
constexpr int kPitcher = 18;

// A value-initialised GridTexts holds an empty string in every cell, which planTeamSave treats as
// nothing to write for that field.
GridTexts emptyGrid() { return GridTexts{}; }

// The writes of one row's record, as record offsets, in write order.
Bytes rowWrites(const SavePlan& plan, int row) {
  // Keeps only the writes inside row's record, turned into record offsets, in plan order. A write
  // at kBase + 3 × kRecordSize + 10 shows up as offset 10 for row 3.
  Bytes writes;
  const std::int64_t record = kBase + row * kRecordSize;
  for (const ByteWrite& w : plan.writes) {
    if (w.position >= record && w.position < record + kRecordSize) {
      writes.emplace_back(static_cast<int>(w.position - record), w.value);
    }
  }
  return writes;
}

std::vector<int> invalidColumns(const SavePlan& plan, int row) {
  std::vector<int> columns;
  for (const InvalidCell& c : plan.invalidCells) {
    // Every listed cell must belong to the row under test. The columns are returned in the plan's
    // order, which the cases compare as given.
    EXPECT_EQ(c.row, row);
    columns.push_back(c.column);
  }
  return columns;
}

void apply(Block& block, std::int64_t base, const std::vector<ByteWrite>& writes) {
  for (const ByteWrite& w : writes) {
    // The ASSERTs return from apply on a write outside the block, so a bad position fails the test
    // instead of writing past the array.
    ASSERT_GE(w.position, base);
    ASSERT_LT(w.position, base + kBlockSize);
    block[w.position - base] = w.value;
  }
}

// --- one row at a time ------------------------------------------------------------------

struct RowCase {
  const char* label;
  int row;
  std::map<int, std::string> cells;  // column, text; every other cell of the grid is empty
  Bytes writes;                      // in write order
  // Columns planTeamSave must list as invalid, in the order it lists them.
  std::vector<int> invalid = {};
  int warnings = 0;  // average warnings
  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.label; }
};

// Averages encode as (high − 0x30) × 256 + low thousandths, so .255 gives low 0xFF, high 0x30 and
// .256 gives 0x00, 0x31, up to .511. A value above .511, or a text with a leading "0", is listed
// and also raises kAverageTooHigh. A text that is too short, or one shown as "$"-hex, is listed
// without any warning. Stance codes accept hex digits in either case, with leading zeros, up to
// FF.
class PlanRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(PlanRow, WritesExactlyTheBytesItsCellsGive) {
  const RowCase& c = GetParam();
  GridTexts texts = emptyGrid();
  for (const auto& [column, text] : c.cells) cell(texts, c.row, column) = text;
  // The grid holds only this row's cells; every other cell stays empty.
  const SavePlan plan = planTeamSave(texts, kBase);

  // No case here has a name over the limit; with nameTooLong set the plan would hold no writes to
  // compare.
  ASSERT_FALSE(plan.nameTooLong);
  EXPECT_EQ(rowWrites(plan, c.row), c.writes);
  EXPECT_EQ(invalidColumns(plan, c.row), c.invalid);
  // The plan must carry exactly `warnings` copies of kAverageTooHigh and nothing else, so any
  // stray message fails the case.
  EXPECT_EQ(plan.messages, std::vector<std::string>(c.warnings, kAverageTooHigh));
  // Every other row is empty: only the S flag of each pitcher row is written.
  for (int row = 0; row < kRows; ++row) {
    if (row == c.row) continue;
    // Pitcher rows always write the S flag, since an empty hand cell has no S mark, so 0x00 goes
    // out even when nothing else does.
    const Bytes onlySFlag = isBatterRow(row) ? Bytes{} : Bytes{{rec::kPitcherSFlag, 0x00}};
    EXPECT_EQ(rowWrites(plan, row), onlySFlag) << "row " << row;
  }
}

// Same padding rule as on the load side: an encoded name writes every one of its kNameLength
// bytes, with codes first and 0x00 after.
Bytes nameBytes(std::vector<std::uint8_t> codes) {
  Bytes bytes;
  for (int k = 0; k < rec::kNameLength; ++k) {
    bytes.emplace_back(k, k < static_cast<int>(codes.size()) ? codes[k] : 0x00);
  }
  return bytes;
}

// A pitcher row's writes: its name, the S flag of an empty hand cell, then the rest.
Bytes pitcher(const Bytes& afterSFlag, Bytes name = {}) {
  // In a pitcher row the S flag comes right after the name bytes and before every other field, so
  // it is appended to name, then the rest.
  name.emplace_back(rec::kPitcherSFlag, 0x00);
  name.insert(name.end(), afterSFlag.begin(), afterSFlag.end());
  return name;
}

// Uses each case's label as its gtest name.
std::string labelOf(const ::testing::TestParamInfo<RowCase>& info) { return info.param.label; }

// Name encoding: character 1 becomes the initial, character 2 is skipped whatever it is, and each
// later character becomes one byte, up to nine in all, zero-padded. "ABCDEF" loses its B, "J-ONES"
// loses its hyphen, and the ten characters of "A.BCDEFGHZ" fill all nine bytes. Letters of either
// case are accepted, and lower-case c keeps its own code 0x36, the one that decoded as c on load.
// Periods and blanks are stored as 0x00. " " is a one-character name, not an empty one, so it
// writes nine zeros.
INSTANTIATE_TEST_SUITE_P(
    Names, PlanRow,
    ::testing::Values(
        RowCase{"InitialPeriodAndFiveLetters",
                kBatter,
                {{col::kName, "A.BCDEF"}},
                nameBytes({0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10})},
        RowCase{"WithoutThePeriodTheSecondCharacterIsLost",
                kBatter,
                {{col::kName, "ABCDEF"}},
                nameBytes({0x0B, 0x0D, 0x0E, 0x0F, 0x10})},
        RowCase{"OneLetter", kPitcher, {{col::kName, "J"}}, pitcher({}, nameBytes({0x14}))},
        RowCase{"TenCharacters",
                kBatter,
                {{col::kName, "A.BCDEFGHZ"}},
                nameBytes({0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x24})},
        RowCase{"LettersOfEitherCaseAndTheOwnLowerC",
                kBatter,
                {{col::kName, "a.bcCz"}},
                nameBytes({0x0B, 0x0C, 0x36, 0x0D, 0x24})},
        RowCase{"PeriodsAndBlanksAreStoredAsZero",
                kBatter,
                {{col::kName, ".xJ.O S"}},
                nameBytes({0x00, 0x14, 0x00, 0x19, 0x00, 0x1D})},
        RowCase{"ABlankIsNotAnEmptyName", kBatter, {{col::kName, " "}}, nameBytes({})},
        RowCase{"TheSecondCharacterIsNeverEncoded",
                kBatter,
                {{col::kName, "J-ONES"}},
                nameBytes({0x14, 0x19, 0x18, 0x0F, 0x1D})}),
    labelOf);

// Batter fields. Position codes accept either case but no blank, and a shown unknown such as "$17"
// cannot be stored. Numbers run 0 to 200 with no leading zero. Counts allow leading zeros but no
// blank, sign or fraction, up to 200. Hand is one letter, R, L or S. A rating pair shares one
// byte, each value minus one in a nibble: 5 and 3 give (4 << 4) | 2 = 0x42. A rating outside 1 to
// 10, with a leading zero, or without its partner lists the cells of that pair and writes nothing.
INSTANTIATE_TEST_SUITE_P(
    BatterFields, PlanRow,
    ::testing::Values(
        RowCase{"PositionInAnyCase", kBatter, {{col::kPosition, "lF"}}, {{rec::kPosition, 0x04}}},
        RowCase{"PositionWithABlank", kBatter, {{col::kPosition, "P "}}, {}, {col::kPosition}},
        RowCase{"PositionUnknownShown", kBatter, {{col::kPosition, "$17"}}, {}, {col::kPosition}},
        RowCase{"Number200", kBatter, {{col::kNumber, "200"}}, {{rec::kNumber, 0xC8}}},
        RowCase{"Number0", kBatter, {{col::kNumber, "0"}}, {{rec::kNumber, 0x00}}},
        RowCase{"NumberWithALeadingZero", kBatter, {{col::kNumber, "07"}}, {}, {col::kNumber}},
        RowCase{"HandR", kBatter, {{col::kHand, "R"}}, {{rec::kBatterHand, 0x00}}},
        RowCase{"HandLowerL", kBatter, {{col::kHand, "l"}}, {{rec::kBatterHand, 0x11}}},
        RowCase{"HandLowerS", kBatter, {{col::kHand, "s"}}, {{rec::kBatterHand, 0x20}}},
        RowCase{"HandWithAMark", kBatter, {{col::kHand, "RS"}}, {}, {col::kHand}},
        RowCase{"Ratings5And3",
                kBatter,
                {{col::kRating1, "5"}, {col::kRating2, "3"}},
                {{rec::kRatings1, 0x42}}},
        RowCase{"Ratings10And1",
                kBatter,
                {{col::kRating1, "10"}, {col::kRating2, "1"}},
                {{rec::kRatings1, 0x90}}},
        RowCase{"Ratings1And10",
                kBatter,
                {{col::kRating1, "1"}, {col::kRating2, "10"}},
                {{rec::kRatings1, 0x09}}},
        RowCase{"Ratings10And10",
                kBatter,
                {{col::kRating3, "10"}, {col::kRating4, "10"}},
                {{rec::kRatings2, 0x99}}},
        RowCase{"Ratings1And1",
                kBatter,
                {{col::kRating3, "1"}, {col::kRating4, "1"}},
                {{rec::kRatings2, 0x00}}},
        RowCase{"RatingAbove10",
                kBatter,
                {{col::kRating1, "15"}, {col::kRating2, "5"}},
                {},
                {col::kRating1, col::kRating2}},
        RowCase{"RatingWithALeadingZero",
                kBatter,
                {{col::kRating3, "05"}, {col::kRating4, "3"}},
                {},
                {col::kRating3, col::kRating4}},
        RowCase{"RatingZero",
                kBatter,
                {{col::kRating1, "0"}, {col::kRating2, "3"}},
                {},
                {col::kRating1, col::kRating2}},
        RowCase{"RatingWithoutItsPartner", kBatter, {{col::kRating1, "5"}}, {}, {col::kRating1}},
        RowCase{"RatingWithoutItsFirst", kBatter, {{col::kRating4, "5"}}, {}, {col::kRating4}},
        RowCase{"Average255",
                kBatter,
                {{col::kAverage, ".255"}},
                {{rec::kAverageLow, 0xFF}, {rec::kAverageHigh, 0x30}}},
        RowCase{"Average256",
                kBatter,
                {{col::kAverage, ".256"}},
                {{rec::kAverageLow, 0x00}, {rec::kAverageHigh, 0x31}}},
        RowCase{"Average511",
                kBatter,
                {{col::kAverage, ".511"}},
                {{rec::kAverageLow, 0xFF}, {rec::kAverageHigh, 0x31}}},
        RowCase{"AverageAbove511Warns", kBatter, {{col::kAverage, ".6"}}, {}, {col::kAverage}, 1},
        RowCase{"AverageWithALeadingZeroWarns",
                kBatter,
                {{col::kAverage, "0.300"}},
                {},
                {col::kAverage},
                1},
        RowCase{"AverageShortIsQuiet", kBatter, {{col::kAverage, ".3"}}, {}, {col::kAverage}},
        RowCase{
            "AverageUnknownShownIsQuiet", kBatter, {{col::kAverage, "$3205"}}, {}, {col::kAverage}},
        RowCase{
            "HomeRunsWithALeadingZero", kBatter, {{col::kCount10, "07"}}, {{rec::kHomeRuns, 7}}},
        RowCase{"RunsBattedIn200", kBatter, {{col::kCount11, "200"}}, {{rec::kRunsBattedIn, 200}}},
        RowCase{"Count201", kBatter, {{col::kCount10, "201"}}, {}, {col::kCount10}},
        RowCase{"CountWithABlank", kBatter, {{col::kCount11, " 7"}}, {}, {col::kCount11}},
        RowCase{"CountFraction", kBatter, {{col::kCount10, "7.0"}}, {}, {col::kCount10}},
        RowCase{"CountSigned", kBatter, {{col::kCount11, "-1"}}, {}, {col::kCount11}},
        RowCase{"StanceCodes",
                kBatter,
                {{col::kFace, "a"}, {col::kBody, "57"}, {col::kLegs, "5"}},
                {{rec::kFace, 0x0A}, {rec::kBody, 0x57}, {rec::kLegs, 0x05}}},
        RowCase{
            "StanceCodeWithLeadingZeros", kBatter, {{col::kFace, "00ff"}}, {{rec::kFace, 0xFF}}},
        RowCase{"StanceCodeAboveFF", kBatter, {{col::kBody, "100"}}, {}, {col::kBody}},
        RowCase{"StanceCodeNotHex", kBatter, {{col::kLegs, "G"}}, {}, {col::kLegs}}),
    labelOf);

// Pitcher fields. The S flag is 1 when the hand text's second character is s or S, even in an
// invalid text. A valid hand text writes the throw style: S adds 1, ">" 0x10, "<" 0x20. The hand
// byte needs R or L first and a valid face; its high nibble is 1 for L and its low nibble is the
// face's high nibble, so "L" with face 23 gives 0x12. Fa is the value minus one as two decimal
// digits (050 gives 0x49). ERA uses (high − 0x20) × 256 + low hundredths up to 5.11, without
// warnings.
INSTANTIATE_TEST_SUITE_P(
    PitcherFields, PlanRow,
    ::testing::Values(
        RowCase{"AllEmptyWritesOnlyTheSFlag", kPitcher, {}, pitcher({})},
        RowCase{"SideLowWithAFace",
                kPitcher,
                {{col::kHand, "RS<"}, {col::kFace, "23"}},
                {{rec::kPitcherSFlag, 0x01},
                 {rec::kFace, 0x23},
                 {rec::kPitcherHand, 0x02},
                 {rec::kThrowStyle, 0x21}}},
        RowCase{"SideLowInLowerCase",
                kPitcher,
                {{col::kHand, "rs<"}, {col::kFace, "23"}},
                {{rec::kPitcherSFlag, 0x01},
                 {rec::kFace, 0x23},
                 {rec::kPitcherHand, 0x02},
                 {rec::kThrowStyle, 0x21}}},
        RowCase{"LeftWithFace23",
                kPitcher,
                {{col::kHand, "L"}, {col::kFace, "23"}},
                pitcher({{rec::kFace, 0x23}, {rec::kPitcherHand, 0x12}, {rec::kThrowStyle, 0x00}})},
        RowCase{"RightWithFace5",
                kPitcher,
                {{col::kHand, "R"}, {col::kFace, "5"}},
                pitcher({{rec::kFace, 0x05}, {rec::kPitcherHand, 0x00}, {rec::kThrowStyle, 0x00}})},
        RowCase{"NoFaceNoHandByte",
                kPitcher,
                {{col::kHand, "L>"}},
                pitcher({{rec::kThrowStyle, 0x10}})},
        RowCase{"NoHandNoHandByte", kPitcher, {{col::kFace, "5"}}, pitcher({{rec::kFace, 0x05}})},
        RowCase{"InvalidFaceNoHandByte",
                kPitcher,
                {{col::kHand, "L"}, {col::kFace, "G"}},
                pitcher({{rec::kThrowStyle, 0x00}}),
                {col::kFace}},
        RowCase{"UnknownMarkStillGivesTheHandByte",
                kPitcher,
                {{col::kHand, "RX"}, {col::kFace, "23"}},
                pitcher({{rec::kFace, 0x23}, {rec::kPitcherHand, 0x02}}),
                {col::kHand}},
        RowCase{"SFlagFromAnyTextsSecondCharacter",
                kPitcher,
                {{col::kHand, "Xs"}},
                {{rec::kPitcherSFlag, 0x01}},
                {col::kHand}},
        RowCase{"UnknownThrowStyleShown",
                kPitcher,
                {{col::kHand, "R$03"}, {col::kFace, "23"}},
                pitcher({{rec::kFace, 0x23}, {rec::kPitcherHand, 0x02}}),
                {col::kHand}},
        RowCase{"Fa100", kPitcher, {{col::kRating3, "100"}}, pitcher({{rec::kRatings2, 0x99}})},
        RowCase{"Fa1", kPitcher, {{col::kRating3, "1"}}, pitcher({{rec::kRatings2, 0x00}})},
        RowCase{"Fa50WithALeadingZero",
                kPitcher,
                {{col::kRating3, "050"}},
                pitcher({{rec::kRatings2, 0x49}})},
        RowCase{"Fa101", kPitcher, {{col::kRating3, "101"}}, pitcher({}), {col::kRating3}},
        RowCase{"Fa0", kPitcher, {{col::kRating3, "0"}}, pitcher({}), {col::kRating3}},
        RowCase{"PitcherRatings",
                kPitcher,
                {{col::kRating1, "2"}, {col::kRating2, "9"}},
                pitcher({{rec::kRatings1, 0x18}})},
        RowCase{"Era255",
                kPitcher,
                {{col::kAverage, "2.55"}},
                pitcher({{rec::kEraLow, 0xFF}, {rec::kEraHigh, 0x20}})},
        RowCase{"Era256",
                kPitcher,
                {{col::kAverage, "2.56"}},
                pitcher({{rec::kEraLow, 0x00}, {rec::kEraHigh, 0x21}})},
        RowCase{"Era015",
                kPitcher,
                {{col::kAverage, "0.15"}},
                pitcher({{rec::kEraLow, 0x0F}, {rec::kEraHigh, 0x20}})},
        RowCase{"EraAbove511IsQuiet",
                kPitcher,
                {{col::kAverage, "5.12"}},
                pitcher({}),
                {col::kAverage}},
        RowCase{"EraAsAnAverageIsQuiet",
                kPitcher,
                {{col::kAverage, ".600"}},
                pitcher({}),
                {col::kAverage}},
        RowCase{"LossesWinsSaves",
                kPitcher,
                {{col::kRating4, "21"}, {col::kCount10, "9"}, {col::kCount11, "030"}},
                pitcher({{rec::kLosses, 9}, {rec::kWins, 21}, {rec::kSaves, 30}})},
        RowCase{"WinsAbove200", kPitcher, {{col::kRating4, "256"}}, pitcher({}), {col::kRating4}},
        RowCase{"HandWithoutAPitcherHandIsNoBatterHand",
                kPitcher,
                {{col::kHand, "S"}},
                pitcher({}),
                {col::kHand}}),
    labelOf);

// --- whole rows and the whole team -------------------------------------------------------

TEST(PlanTeamSave, WritesInitialsFirstThenEachRowInItsOrder) {
  const auto image = testing::makeSyntheticImage();
  // An unedited team decodes to texts that all encode again, so the plan holds a write for every
  // field of every row, and the order can be checked in full.
  const GridTexts texts = decodeTeamBlock(testing::teamBlock(image, kTeams[0].base));
  const SavePlan plan = planTeamSave(texts, kBase);
  // Any message or refused cell would drop writes and make the order comparison meaningless.
  ASSERT_TRUE(plan.messages.empty());
  ASSERT_TRUE(plan.invalidCells.empty());

  std::vector<std::pair<int, int>> expected;  // row, offset
  // The first pass writes the initial at rec::kName of every row before anything else; each row's
  // remaining bytes follow in a second pass, row after row.
  for (int row = 0; row < kRows; ++row) expected.emplace_back(row, rec::kName);
  // Record offsets after the initial, in write order: name bytes 1 to 8, then the fields. Batter
  // and pitcher records write different offsets in different orders.
  const std::vector<int> batterOrder{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                     13, 11, 12, 24, 25, 26, 28, 14, 15, 16};
  const std::vector<int> pitcherOrder{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 17, 11,
                                      12, 28, 29, 26, 24, 30, 14, 21, 23, 15, 16};
  for (int row = 0; row < kRows; ++row) {
    for (int offset : isBatterRow(row) ? batterOrder : pitcherOrder)
      expected.emplace_back(row, offset);
  }
  std::vector<std::pair<int, int>> actual;
  for (const ByteWrite& w : plan.writes) {
    const auto at = w.position - kBase;
    // Turns a position back into (row, offset): a position 3 × kRecordSize + 10 past kBase gives
    // row 3 by division and offset 10 as the remainder.
    actual.emplace_back(static_cast<int>(at / kRecordSize), static_cast<int>(at % kRecordSize));
  }
  EXPECT_EQ(actual, expected);
}

TEST(PlanTeamSave, ALongNamePlansNothingAtAll) {
  GridTexts texts = decodeTeamBlock(testing::teamBlock(testing::makeSyntheticImage(), kTeams[0].base));
  // The warning, the long name and the rejected name would each show up in the plan if planning
  // went on past the long name.
  cell(texts, 2, col::kAverage) = ".999";  // would warn
  // Eleven characters, one over the limit.
  cell(texts, 5, col::kName) = "A.BCDEFGHIJ";
  cell(texts, 9, col::kName) = "1";  // would be rejected
  const SavePlan plan = planTeamSave(texts, kBase);
  // A name over the limit stops the whole plan: no byte of any row, no warning and no listed cell.
  EXPECT_TRUE(plan.nameTooLong);
  EXPECT_TRUE(plan.writes.empty());
  EXPECT_TRUE(plan.messages.empty());
  EXPECT_TRUE(plan.invalidCells.empty());
}

TEST(PlanTeamSave, NameLengthCountsCharactersNotBytes) {
  GridTexts texts = emptyGrid();
  cell(texts, 0, col::kName) =
      "\xC3\x89.\xC3\xA9\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
      "ABCD";  // 10 characters
  SavePlan plan = planTeamSave(texts, kBase);
  ASSERT_FALSE(plan.nameTooLong);
  // One message per rejected character: the initial, then four at places 3 to 6.
  EXPECT_EQ(plan.messages, std::vector<std::string>(5, kLetterNotRecognised));

  // One more character makes eleven, counted in characters, not UTF-8 bytes, which is one over the
  // ten allowed.
  cell(texts, 0, col::kName) += "E";
  EXPECT_TRUE(planTeamSave(texts, kBase).nameTooLong);
}

TEST(PlanTeamSave, EncoderMessagesComeInitialsFirstThenRowByRow) {
  GridTexts texts = emptyGrid();
  // .512 is one thousandth over the .511 the average word can hold.
  cell(texts, 1, col::kAverage) = ".512";
  cell(texts, 2, col::kName) = "J.0NE5";  // two rejected places
  cell(texts, 4, col::kName) = "";        // empty: no message
  // A bare "9" warns as too high and is listed.
  cell(texts, 5, col::kAverage) = "9";
  cell(texts, 20, col::kName) = "7.SEVEN";  // a rejected initial
  cell(texts, 21, col::kName) = "A.B'C";    // one rejected place
  const SavePlan plan = planTeamSave(texts, kBase);

  // First-pass messages, from encoding every initial, come before any second-pass message. In the
  // second pass, messages follow row order, and a name gives one message per rejected character.
  const std::string letter = kLetterNotRecognised, average = kAverageTooHigh;
  EXPECT_EQ(plan.messages, (std::vector<std::string>{letter,   // initial of row 20, first pass
                                                     average,  // row 1
                                                     letter, letter,  // row 2
                                                     average,         // row 5
                                                     letter}));       // row 21
  // A rejected name writes none of its bytes, not even the valid ones, so these rows carry only
  // what an empty row carries.
  for (int row : {2, 20, 21}) {
    const Bytes onlySFlag = isBatterRow(row) ? Bytes{} : Bytes{{rec::kPitcherSFlag, 0x00}};
    EXPECT_EQ(rowWrites(plan, row), onlySFlag) << "no byte of a rejected name, row " << row;
  }
  // The list keeps the full cell texts in row order, one entry per refused cell however many
  // characters it rejected. The empty name of row 4 is not listed.
  EXPECT_EQ(plan.invalidCells, (std::vector<InvalidCell>{{1, col::kAverage, ".512"},
                                                         {2, col::kName, "J.0NE5"},
                                                         {5, col::kAverage, "9"},
                                                         {20, col::kName, "7.SEVEN"},
                                                         {21, col::kName, "A.B'C"}}));
}

TEST(InvalidCellsMessage, NamesRowHeaderAndText) {
  // Format: a header line, then "Row n, header: \"text\"" per cell, with n counted from 1 and an
  // optional reason in parentheses. Headers depend on the row kind (AVG for a batter, ERA for a
  // pitcher), and the two L columns are told apart. A longer text is cut after kLongestQuotedText
  // characters, counting a multi-byte character as one, with "..." after the quote. Control and
  // separator characters and bytes that are not UTF-8 become U+FFFD, while a non-breaking space
  // stays.
  EXPECT_EQ(invalidCellsMessage({{0, col::kAverage, ".6"},
                                 {2, col::kRating2, "8", "its pair Bt is not valid"},
                                 {15, col::kRating3, "101"},
                                 {15, col::kCount10, "x"},
                                 {15, col::kLegs, "x"},
                                 {16, col::kName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                                 {17, col::kName, "\xC3\x89" "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                                 {19, col::kName, "A\nB\r\xE2\x80\xA8" "C\t"},
                                 {20, col::kHand, "\x1B[2J\x7F\xC2\x9B" "1m\xC2\x85\xC2\xA0\xFF"},
                                 {24, col::kAverage, "x"}}),
            "These cells were not saved because their text is not valid:\n"
            "Row 1, AVG: \".6\"\n"
            "Row 3, Po: \"8\" (its pair Bt is not valid)\n"
            "Row 16, Fa: \"101\"\n"
            "Row 16, L (losses): \"x\"\n"
            "Row 16, L (legs): \"x\"\n"
            "Row 17, P.NAME: \"ABCDEFGHIJKLMNOPQRST\"...\n"
            "Row 18, P.NAME: \"\xC3\x89" "ABCDEFGHIJKLMNOPQRS\"...\n"
            "Row 20, P.NAME: \"A\uFFFDB\uFFFD\uFFFDC\uFFFD\"\n"
            "Row 21, TH: \"\uFFFD[2J\uFFFD\uFFFD" "1m\uFFFD\u00A0\uFFFD\"\n"
            "Row 25, ERA: \"x\"");
}

TEST(InvalidCellsMessage, AFullGridOfBadCellsStillFitsOnAScreen) {
  GridTexts texts;
  for (auto& row : texts) {
    // Forty '#' is no valid text for any column, so every filled cell is refused.
    row.fill(std::string(40, '#'));
    row[col::kName - 1] = "";  // a long name would stop the save before anything is listed
  }
  const SavePlan plan = planTeamSave(texts, kBase);
  // One entry for each cell still holding '#'.
  ASSERT_EQ(plan.invalidCells.size(), 325u);
  EXPECT_EQ(plan.invalidCells[0].text, std::string(kLongestQuotedText + 1, '#'))
      << "no more of a cell than the list shows and a character to say there is more";
  const std::string message = invalidCellsMessage(plan.invalidCells);
  // The header line, twenty listed cells and the closing count make 22 lines, and 325 − 20 = 305
  // cells go uncounted in the list.
  EXPECT_LE(std::count(message.begin(), message.end(), '\n') + 1, 22);
  EXPECT_TRUE(message.ends_with("\n... and 305 more cells.")) << message;
  // Twenty cells fit with no count line. At twenty-one, the count appears in the singular, "1 more
  // cell".
  EXPECT_EQ(invalidCellsMessage(std::vector<InvalidCell>(20, {0, 1, "x"})).find("more"),
            std::string::npos);
  EXPECT_TRUE(invalidCellsMessage(std::vector<InvalidCell>(21, {0, 1, "x"}))
                  .ends_with(": \"x\"\n... and 1 more cell."));
}

TEST(PlanTeamSave, AValidRatingIsListedWithItsPairAsTheReason) {
  GridTexts texts;
  // 11 is out of range, so its partner, though a valid 8, is listed with its pair named as the
  // reason.
  cell(texts, kBatter, col::kRating1) = "11";
  cell(texts, kBatter, col::kRating2) = "8";
  // A valid rating whose partner cell is empty is listed with the reason that its pair is empty.
  cell(texts, kBatter, col::kRating3) = "8";
  // An invalid rating with an empty partner is listed alone, with no reason.
  cell(texts, kPitcher, col::kRating2) = "x";
  EXPECT_EQ(planTeamSave(texts, kBase).invalidCells,
            (std::vector<InvalidCell>{{kBatter, col::kRating1, "11"},
                                      {kBatter, col::kRating2, "8", "its pair Bt is not valid"},
                                      {kBatter, col::kRating3, "8", "its pair Fd is empty"},
                                      {kPitcher, col::kRating2, "x"}}));
}

// --- load, then save ----------------------------------------------------------------------

Block loadAndSave(const Block& before, SavePlan* planOut = nullptr) {
  // Decodes the block, plans a save from its texts and applies the writes to a copy. The result is
  // what a load followed by an unedited save leaves in the block. planOut, when given, receives
  // the plan so a test can also check its messages and cells.
  const SavePlan plan = planTeamSave(decodeTeamBlock(before), kBase);
  Block after = before;
  apply(after, kBase, plan.writes);
  if (planOut) *planOut = plan;
  return after;
}

TEST(LoadThenSave, AnUneditedTeamKeepsEveryByte) {
  const auto image = testing::makeSyntheticImage();
  for (const Team& team : kTeams) {
    const Block before = testing::teamBlock(image, team.base);
    // Each decoded text must encode back to the byte it came from, for every team's block.
    EXPECT_EQ(loadAndSave(before), before) << team.key;
  }
}

struct NormalisedCase {
  const char* label;
  int row;
  // Bytes patched into the record before loading.
  Bytes stored;
  Bytes saved;  // the bytes that change; every other byte of the block stays
  friend void PrintTo(const NormalisedCase& c, std::ostream* os) { *os << c.label; }
};

class LoadThenSaveNormalises : public ::testing::TestWithParam<NormalisedCase> {};

TEST_P(LoadThenSaveNormalises, OnlyTheseBytes) {
  const NormalisedCase& c = GetParam();
  // Every case starts from the same team's block; only the stored bytes differ.
  Block before = testing::teamBlock(testing::makeSyntheticImage(), kTeams[3].base);
  for (auto [offset, value] : c.stored) before[c.row * kRecordSize + offset] = value;
  Block expected = before;
  // Only the bytes in saved may change; every other byte of the block must stay.
  for (auto [offset, value] : c.saved) expected[c.row * kRecordSize + offset] = value;
  EXPECT_EQ(loadAndSave(before), expected);
}

// Stored values that show the same text as another byte come back as that byte. Throw style low
// nibble 2 reads as S like 1, so 0x12 saves as 0x11. The S flag is rebuilt from the S mark, so
// 0x07 with the mark becomes 0x01. The hand byte is rebuilt from L or R and the face's high
// nibble, so 0x3F with face 0x57 becomes 0x15. Names are repacked: 0A 0B 30 0C 0D 00 00 00 0E
// comes back as 0B 0C 0D 0E then zeros, and a name of only hidden codes becomes nine zeros.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadThenSaveNormalises,
    ::testing::Values(
        NormalisedCase{"ThrowStyle02",
                       kPitcher,
                       {{rec::kThrowStyle, 0x02}, {rec::kPitcherSFlag, 1}},
                       {{rec::kThrowStyle, 0x01}}},
        NormalisedCase{"ThrowStyle12",
                       kPitcher,
                       {{rec::kThrowStyle, 0x12}, {rec::kPitcherSFlag, 1}},
                       {{rec::kThrowStyle, 0x11}}},
        NormalisedCase{"ThrowStyle22",
                       kPitcher,
                       {{rec::kThrowStyle, 0x22}, {rec::kPitcherSFlag, 1}},
                       {{rec::kThrowStyle, 0x21}}},
        NormalisedCase{"SFlagFromTheMark",
                       kPitcher,
                       {{rec::kThrowStyle, 0x11}, {rec::kPitcherSFlag, 0x07}},
                       {{rec::kPitcherSFlag, 0x01}}},
        NormalisedCase{"SFlagWithoutTheMark",
                       kPitcher,
                       {{rec::kThrowStyle, 0x20}, {rec::kPitcherSFlag, 1}},
                       {{rec::kPitcherSFlag, 0x00}}},
        NormalisedCase{"HandLowNibbleFromTheFace",
                       kPitcher,
                       {{rec::kPitcherHand, 0x05}, {rec::kFace, 0x23}},
                       {{rec::kPitcherHand, 0x02}}},
        NormalisedCase{"HandHighNibbleAbove1IsLeft",
                       kPitcher,
                       {{rec::kPitcherHand, 0x3F}, {rec::kFace, 0x57}},
                       {{rec::kPitcherHand, 0x15}}},
        NormalisedCase{"HandOfAOneHexDigitFace",
                       kPitcher,
                       {{rec::kPitcherHand, 0x1C}, {rec::kFace, 0x0C}},
                       {{rec::kPitcherHand, 0x10}}},
        NormalisedCase{"NameBlankAfterTheInitial",
                       kBatter,
                       {{0, 0x14},
                        {1, 0x00},
                        {2, 0x19},
                        {3, 0x00},
                        {4, 0x00},
                        {5, 0x00},
                        {6, 0x00},
                        {7, 0x00},
                        {8, 0x00}},
                       {{1, 0x19}, {2, 0x00}}},
        NormalisedCase{"NameHiddenAndUnknownCodes",
                       kBatter,
                       {{0, 0x0A},
                        {1, 0x0B},
                        {2, 0x30},
                        {3, 0x0C},
                        {4, 0x0D},
                        {5, 0x00},
                        {6, 0x00},
                        {7, 0x00},
                        {8, 0x0E}},
                       {{0, 0x0B}, {1, 0x0C}, {2, 0x0D}, {3, 0x0E}, {4, 0x00}, {8, 0x00}}},
        NormalisedCase{"NameOfNothingButHiddenCodes",
                       kPitcher,
                       {{0, 0x0A},
                        {1, 0x0A},
                        {2, 0x0A},
                        {3, 0x0A},
                        {4, 0x0A},
                        {5, 0x0A},
                        {6, 0x0A},
                        {7, 0x0A},
                        {8, 0x0A}},
                       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LoadThenSave, UnknownBytesSurviveAndTheirCellsAreListed) {
  Block before = testing::teamBlock(testing::makeSyntheticImage(), kTeams[7].base);
  // Gives a reference to byte offset of record row in the block.
  auto at = [&](int row, int offset) -> std::uint8_t& {
    return before[row * kRecordSize + offset];
  };
  at(0, rec::kPosition) = 0x17;
  at(1, rec::kNumber) = 0xC9;
  at(2, rec::kBatterHand) = 0x05;
  // An unknown nibble lists both cells of the pair, because the pair is written as one byte.
  at(3, rec::kRatings1) = 0xA3;
  at(4, rec::kRatings2) = 0x5F;
  at(5, rec::kAverageLow) = 0x05, at(5, rec::kAverageHigh) = 0x32;
  at(6, rec::kHomeRuns) = 0xFF;
  at(7, rec::kRunsBattedIn) = 0xC9;
  // Throw style 0x03 has no mark, so the hand cell is listed. The S flag of 0x00 already matches,
  // so nothing changes there either.
  at(15, rec::kThrowStyle) = 0x03, at(15, rec::kPitcherSFlag) = 0x00;
  at(16, rec::kRatings2) = 0x1A;
  at(17, rec::kEraLow) = 0x00, at(17, rec::kEraHigh) = 0x22;
  at(18, rec::kWins) = 0xD0;
  at(19, rec::kLosses) = 0xE0;
  at(20, rec::kSaves) = 0xF0;
  at(21, rec::kPosition) = 0xFE;

  SavePlan plan;
  // No byte of the block changes: every unknown value stays as stored.
  EXPECT_EQ(loadAndSave(before, &plan), before);
  // Unknown stored values are listed without any warning, even the average off its scale.
  EXPECT_TRUE(plan.messages.empty());
  std::vector<std::pair<int, int>> listed;
  for (const InvalidCell& c : plan.invalidCells) listed.emplace_back(c.row, c.column);
  // Listed in row order, then column order within a row.
  EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{0, col::kPosition},
                                                      {1, col::kNumber},
                                                      {2, col::kHand},
                                                      {3, col::kRating1},
                                                      {3, col::kRating2},
                                                      {4, col::kRating3},
                                                      {4, col::kRating4},
                                                      {5, col::kAverage},
                                                      {6, col::kCount10},
                                                      {7, col::kCount11},
                                                      {15, col::kHand},
                                                      {16, col::kRating3},
                                                      {17, col::kAverage},
                                                      {18, col::kRating4},
                                                      {19, col::kCount10},
                                                      {20, col::kCount11},
                                                      {21, col::kPosition}}));
}

// --- against the image on disk ----------------------------------------------------------

class SaveToImage : public ::testing::Test {
 protected:
  void SetUp() override {
    image_ = testing::makeSyntheticImage();
    ASSERT_TRUE(testing::writeFile(path_, image_));
  }

  // On a failed load, EXPECT_TRUE records the failure and an empty grid comes back, so the test
  // keeps running.
  GridTexts load(const Team& team) {
    auto texts = loadTeamTexts(path_, team.base);
    EXPECT_TRUE(texts) << texts.error();
    return texts ? *texts : GridTexts{};
  }

  std::vector<std::uint8_t> onDisk() const { return testing::readFile(path_); }

  // file_ must come before path_, whose initialiser reads file_.path().
  testing::ScratchFile file_;
  std::string path_ = file_.path();
  std::vector<std::uint8_t> image_;
  // Collects every message of every save within one test, in order.
  RecordingShower shower_;
};

// The result of findTeam is dereferenced unchecked, so only keys present in kTeams may be passed.
const Team& team(std::string_view key) { return *findTeam(key); }

TEST_F(SaveToImage, EditsShowAgainAfterTheNextLoad) {
  GridTexts texts = load(team("Cubs"));
  cell(texts, 0, col::kName) = "Z.ZEBRA";
  cell(texts, 4, col::kAverage) = ".401";
  // A lower-case hand text with both marks, together with a new face.
  cell(texts, 16, col::kHand) = "ls>";
  cell(texts, 16, col::kFace) = "41";
  cell(texts, 22, col::kRating3) = "77";

  // A save with no refused cell and no warning shows only the success message.
  EXPECT_EQ(saveTeam(texts, path_, team("Cubs").base, shower_), SaveOutcome::Saved);
  EXPECT_EQ(shower_.shown,
            (std::vector<testing::ShownMessage>{{kChangesSaved, kOkOnly, "ZOR EDITOR"}}));

  load(team("Reds"));
  const GridTexts again = load(team("Cubs"));
  // The saved hand reloads in upper case, so the expected grid takes "LS>"; every other edited
  // cell reloads exactly as typed.
  cell(texts, 16, col::kHand) = "LS>";
  EXPECT_EQ(again, texts);
}

TEST_F(SaveToImage, BytesTheEditorNeverTouchesStayThroughLoadsAndSaves) {
  // Record offsets no field of either row kind uses; the editor must never change them.
  const std::vector<int> everyRow{18, 19, 20, 22, 27, 31};
  std::uint8_t next = 0x5A;
  for (const Team& t : kTeams) {
    for (int row = 0; row < kRows; ++row) {
      std::vector<int> untouched = everyRow;
      if (isBatterRow(row)) {
        // Batter rows also leave the pitcher S flag and hand bytes alone, and pitcher rows leave
        // the batter hand byte alone.
        untouched.insert(untouched.end(), {rec::kPitcherSFlag, rec::kPitcherHand});
      } else {
        untouched.push_back(rec::kBatterHand);
      }
      // Bases count from 1, hence t.base − 1. next += 37 wraps within a byte, so neighbouring
      // bytes differ and a stray write shows up.
      for (int offset : untouched) image_[t.base - 1 + row * kRecordSize + offset] = next += 37;
    }
  }
  ASSERT_TRUE(testing::writeFile(path_, image_));

  // Each team gets the texts of the team after it, so that every field is rewritten.
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < kTeams.size(); ++i) {
      // In round 0, team i gets the texts of team i + 1; in round 2, those of team i + 3, modulo
      // the table size.
      const GridTexts other = load(kTeams[(i + 1 + round) % kTeams.size()]);
      load(kTeams[i]);
      ASSERT_EQ(saveTeam(other, path_, kTeams[i].base, shower_), SaveOutcome::Saved);
    }
  }

  const auto after = onDisk();
  ASSERT_EQ(after.size(), image_.size());
  std::vector<bool> untouched(image_.size(), true);  // by the editor
  for (const Team& t : kTeams) {
    for (int row = 0; row < kRows; ++row) {
      for (int offset = 0; offset < kRecordSize; ++offset) {
        const bool kept =
            std::find(everyRow.begin(), everyRow.end(), offset) != everyRow.end() ||
            (isBatterRow(row) ? offset == rec::kPitcherSFlag || offset == rec::kPitcherHand
                              : offset == rec::kBatterHand);
        untouched[t.base - 1 + row * kRecordSize + offset] = kept;
      }
    }
  }
  std::size_t changedUntouched = 0, changedInside = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Sorts every changed byte into one that should never change or one inside a field.
    if (after[i] != image_[i]) untouched[i] ? ++changedUntouched : ++changedInside;
  }
  EXPECT_EQ(changedUntouched, 0u) << "outside the blocks, or a byte of no field";
  // Some field bytes must have changed, or zero changes outside the fields would prove nothing.
  EXPECT_GT(changedInside, 0u);
}

TEST_F(SaveToImage, AnUneditedSaveOfEveryTeamLeavesTheImageAsItWas) {
  for (const Team& t : kTeams) {
    // Saving an unedited load of every team must change no byte of the file.
    ASSERT_EQ(saveTeam(load(t), path_, t.base, shower_), SaveOutcome::Saved) << t.key;
  }
  EXPECT_EQ(onDisk(), image_);
  // A save that needs no write still reports success, once per team.
  EXPECT_EQ(shower_.texts(), std::vector<std::string>(kTeams.size(), kChangesSaved));
}

TEST_F(SaveToImage, ALongNameWritesNothingAndShowsOnlyItsMessage) {
  GridTexts texts = load(team("Braves"));
  cell(texts, 0, col::kName) = "Q.QQQQQQQQ";  // would change the first row
  cell(texts, 5, col::kName) = "A.BCDEFGHIJ";
  // The spy is never written to; only its recorded calls matter here.
  testing::FakeImage spy;
  // The name check comes before any file access, so the spy sees no call at all.
  EXPECT_EQ(saveTeam(texts, path_, team("Braves").base, shower_, spy.opener()),
            SaveOutcome::NameTooLong);
  EXPECT_TRUE(spy.calls.empty()) << "the image is not even opened";
  EXPECT_EQ(saveTeam(texts, path_, team("Braves").base, shower_), SaveOutcome::NameTooLong);
  // Each save shows only the long-name message: no letter message, no list and no success.
  EXPECT_EQ(shower_.shown,
            std::vector<testing::ShownMessage>(2, {kNameTooLong, kOkOnly, "ZOR EDITOR"}));
  EXPECT_EQ(onDisk(), image_);
}

TEST_F(SaveToImage, ARejectedLetterKeepsThatNameAndSavesTheRest) {
  const Team& t = team("Padres");
  GridTexts texts = load(t);
  // The apostrophe is rejected, so this name keeps its old bytes while the rest of the row still
  // saves.
  cell(texts, 3, col::kName) = "O.O'NEIL";
  cell(texts, 3, col::kNumber) = "42";
  EXPECT_EQ(saveTeam(texts, path_, t.base, shower_), SaveOutcome::Saved);
  // Encoder message first, then the list of refused cells, then success.
  EXPECT_EQ(shower_.texts(),
            (std::vector<std::string>{kLetterNotRecognised,
                                      invalidCellsMessage({{3, col::kName, "O.O'NEIL"}}),
                                      kChangesSaved}));
  auto expected = image_;
  // Only the number byte of row 3 differs from the image as written.
  expected[t.base - 1 + 3 * kRecordSize + rec::kNumber] = 42;
  EXPECT_EQ(onDisk(), expected);
}

TEST_F(SaveToImage, InvalidCellsKeepTheirBytesAndAreListedBeforeTheSuccess) {
  const Team& t = team("Expos");
  GridTexts texts = load(t);
  cell(texts, 2, col::kPosition) = "QB";
  // Four digits warn as too high and are listed.
  cell(texts, 2, col::kAverage) = ".5111";
  // Three hex digits go above FF, so the face is listed.
  cell(texts, 19, col::kFace) = "1FF";
  // A valid stance code, saved as the byte 0x11.
  cell(texts, 19, col::kLegs) = "11";
  EXPECT_EQ(saveTeam(texts, path_, t.base, shower_), SaveOutcome::Saved);
  // The warning comes first, then the list of refused cells, then success.
  EXPECT_EQ(shower_.texts(),
            (std::vector<std::string>{kAverageTooHigh,
                                      invalidCellsMessage({{2, col::kPosition, "QB"},
                                                           {2, col::kAverage, ".5111"},
                                                           {19, col::kFace, "1FF"}}),
                                      kChangesSaved}));
  auto expected = image_;
  expected[t.base - 1 + 19 * kRecordSize + rec::kLegs] = 0x11;
  EXPECT_EQ(onDisk(), expected) << "+14 and +21 of row 19 keep their bytes";
}

TEST_F(SaveToImage, ATruncatedImageIsNeitherWrittenNorExtended) {
  const Team& t = team("Marlins");  // the last block
  // Cuts the file one byte before the end of the last team's block.
  image_.resize(static_cast<std::size_t>(t.base - 1 + kBlockSize - 1));
  ASSERT_TRUE(testing::writeFile(path_, image_));
  // The texts come from a full synthetic image, since the truncated file cannot be loaded.
  GridTexts texts = decodeTeamBlock(testing::teamBlock(testing::makeSyntheticImage(), t.base));
  // One real edit, so the save has something to write.
  cell(texts, 0, col::kNumber) = "99";

  // The size check fails before any write, and the file is not extended to make room.
  EXPECT_EQ(saveTeam(texts, path_, t.base, shower_), SaveOutcome::WriteFailed);
  ASSERT_EQ(shower_.shown.size(), 1u);
  EXPECT_EQ(shower_.shown[0].title, "ZOR EDITOR");
  EXPECT_NE(shower_.shown[0].text.find(path_), std::string::npos) << shower_.shown[0].text;
  EXPECT_NE(shower_.shown[0].text.find("too short"), std::string::npos) << shower_.shown[0].text;
  EXPECT_EQ(onDisk(), image_);
}

TEST_F(SaveToImage, OnlyTheBlocksOfTheTeamTableAreWritten) {
  const GridTexts texts = load(team("Mets"));
  // None of these is the start of a block in kTeams: the first lies one record into a block, so
  // saveTeam refuses each before writing.
  for (std::int64_t base : {team("Mets").base + 32, std::int64_t{1275585}, std::int64_t{0}}) {
    // Clears the messages so each base is checked for its own single message.
    shower_.shown.clear();
    EXPECT_EQ(saveTeam(texts, path_, base, shower_), SaveOutcome::WriteFailed) << base;
    ASSERT_EQ(shower_.shown.size(), 1u);
    EXPECT_NE(shower_.shown[0].text.find("not the start of a team block"), std::string::npos);
  }
  EXPECT_EQ(onDisk(), image_);
}

TEST_F(SaveToImage, AMissingImageIsNotCreated) {
  const GridTexts texts = load(team("Mets"));
  // The file is removed only after loading, so the texts are valid and only the open can fail.
  fs::remove(path_);
  EXPECT_EQ(saveTeam(texts, path_, team("Mets").base, shower_), SaveOutcome::WriteFailed);
  ASSERT_EQ(shower_.shown.size(), 1u);
  EXPECT_NE(shower_.shown[0].text.find("No such file"), std::string::npos) << shower_.shown[0].text;
  // A save opens an existing image only; it never creates one.
  EXPECT_FALSE(fs::exists(path_));
}

// --- the file layer failing on purpose ---------------------------------------------------

// Notes, for each message, how many calls the image had seen when it was shown.
class TimedShower : public RecordingShower {
 public:
  // Holds a reference, so the image must outlive this shower.
  explicit TimedShower(const testing::FakeImage& image) : image_(image) {}
  int messageBox(const std::string& text, int buttons, const std::string& title) override {
    // Notes how many calls the image had recorded at the moment each message was shown.
    callsSeen.push_back(image_.calls.size());
    return RecordingShower::messageBox(text, buttons, title);
  }
  std::vector<std::size_t> callsSeen;

 private:
  const testing::FakeImage& image_;
};

TEST(SaveToDouble, MessagesOfTheEncodersComeBeforeTheImageIsOpenedAndSuccessAfterTheClose) {
  testing::FakeImage image(testing::makeSyntheticImage());
  const Team& t = kTeams[0];
  GridTexts texts = decodeTeamBlock(testing::teamBlock(image.bytes, t.base));
  // The digit is rejected, giving a letter message and a listed cell.
  cell(texts, 1, col::kName) = "A.B1";
  // A valid edit, so the save has something to write.
  cell(texts, 2, col::kNumber) = "99";
  TimedShower shower(image);
  EXPECT_EQ(saveTeam(texts, "rom.smc", t.base, shower, image.opener()), SaveOutcome::Saved);
  // Three messages: the letter message, the list of refused cells, then success.
  ASSERT_EQ(shower.shown.size(), 3u);
  // The encoder's message is shown before any call on the image.
  EXPECT_EQ(shower.callsSeen[0], 0u);
  EXPECT_EQ(image.calls.front(), "open-write rom.smc");
  EXPECT_EQ(image.calls.back(), "close");
  // The list is shown only after the last recorded call, the close.
  EXPECT_EQ(shower.callsSeen[1], image.calls.size());
  EXPECT_EQ(shower.texts().back(), kChangesSaved);
  EXPECT_EQ(image.openFiles, 0);
}

struct FileFailure {
  const char* label;
  void (*arm)(testing::FakeImage&);
  const char* reason;  // the reason the message gives, or a part of it
  const char* state;     // the sentence that ends the message
  // When true, the image must end exactly as the save found it, or cut to the size a hook shrank
  // it to.
  bool restoredWholly;
  int writes;  // calls of the file's write: the save's own, then those putting bytes back  // the image ends byte-identical to before the save
  friend void PrintTo(const FileFailure& c, std::ostream* os) { *os << c.label; }
};

class SaveFailsOnTheFile : public ::testing::TestWithParam<FileFailure> {};

constexpr const char* kNoSpace = "No space left on device";
constexpr const char* kIoError = "Input/output error";
constexpr std::int64_t kFaultBase = kTeams[14].base;  // the team saved below

// Cuts the file short, as another program might, at the `nth` call of `kind`.
void shrinkAt(testing::FakeImage& image, const char* kind, int nth) {
  // Counts calls named kind. On the nth, it cuts the bytes to kFaultBase + 100, which ends the
  // file partway into the team's block, since that block starts at index kFaultBase − 1.
  image.onCall = [&image, kind, nth, seen = 0](const std::string& call) mutable {
    if (call == kind && ++seen == nth) image.bytes.resize(kFaultBase + 100);
  };
}

TEST_P(SaveFailsOnTheFile, LeavesTheImageAsItWasAndSaysSoInOneMessage) {
  const FileFailure& f = GetParam();
  const auto original = testing::makeSyntheticImage();
  testing::FakeImage image(original);
  // Arming first means armed includes any bytes the case changes directly, such as a cleared check
  // byte or a shorter file.
  f.arm(image);
  const auto armed = image.bytes;  // the file as the save finds it
  const Team& t = kTeams[14];
  GridTexts texts = decodeTeamBlock(testing::teamBlock(original, t.base));
  // Edits to rows 0 and 24 spread the save's write across the block.
  cell(texts, 0, col::kName) = "Z.ZED";
  cell(texts, 24, col::kNumber) = "99";
  cell(texts, 0, col::kPosition) = "XX";  // an invalid cell: its list is not shown either
  RecordingShower shower;

  EXPECT_EQ(saveTeam(texts, "/roms/zor.smc", t.base, shower, image.opener()),
            SaveOutcome::WriteFailed);
  // A failed save shows only its failure: no encoder list and no success.
  ASSERT_EQ(shower.shown.size(), 1u) << "one message and no success";
  const std::string& text = shower.shown[0].text;
  EXPECT_EQ(shower.shown[0].title, "ZOR EDITOR");
  EXPECT_EQ(shower.shown[0].buttons, kOkOnly);
  // The message starts with a fixed sentence naming the path, then gives the reason. After a
  // period and a blank line, it ends with the sentence about the image's state.
  EXPECT_TRUE(text.starts_with("The changes could not be saved to the image \"/roms/zor.smc\": "))
      << text;
  EXPECT_NE(text.find(f.reason), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with(".\n\n" + std::string(f.state))) << text;
  // Counts both the save's own write and any write putting the old bytes back.
  EXPECT_EQ(std::count_if(image.calls.begin(), image.calls.end(),
                          [](const std::string& call) { return call.starts_with("write"); }),
            f.writes);
  if (f.restoredWholly) {
    auto expected = armed;
    // A file that another program cut short stays as it was cut: the save must not extend it.
    if (image.onCall) expected.resize(image.bytes.size());
    EXPECT_EQ(image.bytes, expected);
    if (image.onCall) {
      // Only a hook shrinks the file, and the save left it at the size the hook cut.
      EXPECT_EQ(image.bytes.size(), kFaultBase + 100);
    }
  }
  // Every opened file is closed, whatever failed.
  EXPECT_EQ(image.openFiles, 0);
}

// Every fault after the first byte went out is followed by the old bytes going back.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailsOnTheFile,
    ::testing::Values(
        FileFailure{"CannotOpenForWriting",
                    [](testing::FakeImage& i) { i.openWriteFailure = "Permission denied"; },
                    "Permission denied", kImageUnchanged, true, 0},
        FileFailure{"SizeUnknown", [](testing::FakeImage& i) { i.sizeFailure = "Stale file handle"; },
                    "Stale file handle", kImageUnchanged, true, 0},
        FileFailure{"FirstWriteFails",
                    [](testing::FakeImage& i) { i.writeFault = testing::Fault{kNoSpace}; },
                    kNoSpace, kImageUnchanged, true, 1},
        FileFailure{"ShortWriteThenFailure",
                    [](testing::FakeImage& i) {
                      // Here the restore succeeds: three write calls in all, the last putting the
                      // old bytes back, and the image ends as it was.
                      i.shortWrite = 100;
                      i.writeFault = testing::Fault{kNoSpace, 1, 1};
                    },
                    kNoSpace, kImageUnchanged, true, 3},
        FileFailure{"FlushFails",
                    [](testing::FakeImage& i) { i.flushFault = testing::Fault{kIoError, 0, 1}; },
                    kIoError, kImageUnchanged, true, 2},
        FileFailure{"CloseFails",
                    [](testing::FakeImage& i) { i.closeFault = testing::Fault{kIoError, 0, 1}; },
                    kIoError, kImageUnchanged, true, 2},
        FileFailure{"NoLongerAnImage",
                    [](testing::FakeImage& i) { i.bytes[kCheckPosition - 1] = 0x00; },
                    "byte at position 988297 is 0x00, not 0x3C", kImageUnchanged,
                    true, 0},
        FileFailure{"TooShort",
                    [](testing::FakeImage& i) { i.bytes.resize(kFaultBase + 798); },
                    "too short", kImageUnchanged, true, 0},
        FileFailure{"ShrinksBetweenCheckAndWrite",
                    [](testing::FakeImage& i) { shrinkAt(i, "size", 2); },
                    "changed size", kImageUnchanged, true, 0},
        FileFailure{"ShrinksDuringTheWrite",
                    [](testing::FakeImage& i) { shrinkAt(i, "write", 1); },
                    "changed size", kImageMayBeHalfWritten, false, 1},
        FileFailure{"ShortWriteAndTheRestoreFails",
                    [](testing::FakeImage& i) {
                      // Unlike the case above, the write that puts the old bytes back fails too,
                      // so the message says the image may be half written.
                      i.shortWrite = 100;
                      i.writeFault = testing::Fault{kNoSpace, 1};
                    },
                    kNoSpace, kImageMayBeHalfWritten, false, 3},
        FileFailure{"FlushFailsForGood",
                    [](testing::FakeImage& i) { i.flushFault = testing::Fault{kIoError}; },
                    kIoError, kImageMayBeHalfWritten, false, 2},
        FileFailure{"CloseFailsAndTheImageCannotBeReopened",
                    [](testing::FakeImage& i) {
                      i.closeFault = testing::Fault{kIoError, 0, 1};
                      // After close, any open for writing fails, so the old bytes cannot go back
                      // and only the save's one write is counted.
                      i.onCall = [&i](const std::string& call) {
                        if (call == "close") i.openWriteFailure = "Permission denied";
                      };
                    },
                    kIoError, kImageMayBeHalfWritten, false, 1},
        FileFailure{"AnotherSaveBetweenTheCloseAndThePutBack",
                    [](testing::FakeImage& i) {
                      i.closeFault = testing::Fault{kIoError, 0, 1};
                      // After close, another writer fills the team's block; the save puts nothing
                      // over those bytes, so only one write is counted.
                      i.onCall = [&i](const std::string& call) {
                        if (call != "close") return;
                        std::fill_n(i.bytes.begin() + (kFaultBase - 1), kBlockSize, 0x5A);
                      };
                    },
                    kIoError, kImageMayBeHalfWritten, false, 1},
        FileFailure{"ReplacedWhenClosing",
                    [](testing::FakeImage& i) {
                      i.closeFault = testing::Fault{kIoError, 0, 1};
                      // After close, the path holds different bytes under a new inode: a different
                      // file, which the save does not write into.
                      i.onCall = [&i](const std::string& call) {
                        if (call != "close") return;
                        i.bytes.assign(i.bytes.size(), 0xEE);
                        i.inode = 2;
                      };
                    },
                    kIoError, kImageMayBeHalfWritten, false, 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SaveToDouble, WritesOnlyTheChangedSpanInOneGoAndPutsItBackAfterAFault) {
  const auto original = testing::makeSyntheticImage();
  const Team& t = kTeams[14];
  GridTexts texts = decodeTeamBlock(testing::teamBlock(original, t.base));
  cell(texts, 0, col::kName) = "Z.ZED";    // bytes +0..+8 of row 0
  cell(texts, 2, col::kNumber) = "99";     // byte +10 of row 2
  // The single write runs from row 0 byte 0 through row 2 byte 10, inclusive: 2 × 32 + 10 + 1 = 75
  // bytes starting at t.base. The unchanged bytes in between go along, so one call covers both
  // edits.
  const std::string span = " " + std::to_string(t.base) + " " + std::to_string(2 * 32 + 10 + 1);
  RecordingShower shower;
  {
    testing::FakeImage image(original);
    EXPECT_EQ(saveTeam(texts, "rom", t.base, shower, image.opener()), SaveOutcome::Saved);
    // Open, one write, flush, close, with nothing read back or written twice.
    EXPECT_EQ(image.calls,
              (std::vector<std::string>{"open-write rom", "write" + span, "flush", "close"}));
  }
  {
    testing::FakeImage image(original);
    // The first flush fails. The same span is written again with the old bytes and flushed, then
    // the file is closed and holds the original bytes.
    image.flushFault = testing::Fault{kIoError, 0, 1};
    EXPECT_EQ(saveTeam(texts, "rom", t.base, shower, image.opener()), SaveOutcome::WriteFailed);
    EXPECT_EQ(image.calls, (std::vector<std::string>{"open-write rom", "write" + span, "flush",
                                                     "write" + span, "flush", "close"}));
    EXPECT_EQ(image.bytes, original);
  }
  {
    testing::FakeImage image(original);
    const GridTexts unedited = decodeTeamBlock(testing::teamBlock(original, t.base));
    // An unedited grid plans bytes the image already holds, so the save opens the image, finds
    // nothing to change and writes nothing.
    EXPECT_EQ(saveTeam(unedited, "rom", t.base, shower, image.opener()), SaveOutcome::Saved);
    EXPECT_EQ(image.calls, (std::vector<std::string>{"open-write rom"}))
        << "an image that already holds every byte is not written";
  }
}

}  // namespace
}  // namespace zor
