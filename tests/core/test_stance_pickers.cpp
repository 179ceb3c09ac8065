/*
 * Checks the stance picture lookups. faceBodyCode and legsCode turn a picture's index into the
 * code string that picture stands for, and bodyTooltip names the hair for a body index. The tests
 * compare sample indices with fixed codes and check the full set of codes each panel offers. They
 * also check that indices with no picture give an empty string.
 */
#include "editor/core/stance_pickers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zor {
namespace {

// One expected lookup: a panel of "legs" goes to legsCode and any other panel goes to
// faceBodyCode.
struct PictureCode {
  const char* panel;
  int index;
  std::string code;
};

TEST(StancePickers, SamplePicturesGiveTheirCodes) {
  const PictureCode cases[] = {
      {"face", 0, "0"},   {"face", 2, "10"},  {"face", 12, "1"},  {"face", 13, "5"},
      {"face", 24, "2"},  {"face", 25, "6"},  {"face", 30, "32"}, {"face", 31, "36"},
      {"body", 16, "21"}, {"body", 17, "25"}, {"body", 27, "16"}, {"body", 44, "43"},
      {"body", 46, "53"}, {"body", 47, "57"}, {"body", 11, "54"},
      {"legs", 0, "0"},   {"legs", 12, "1"},  {"legs", 24, "2"},  {"legs", 36, "3"},
      {"legs", 1, "4"},   {"legs", 13, "10"}, {"legs", 25, "11"}, {"legs", 37, "12"},
      {"legs", 2, "13"},  {"legs", 14, "14"},
  };
  for (const PictureCode& c : cases) {
    const std::string code =
        std::string(c.panel) == "legs" ? legsCode(c.index) : faceBodyCode(c.index);
    // The streamed panel and index name the failing case, because the table alone does not say
    // which entry broke.
    EXPECT_EQ(code, c.code) << c.panel << " picture " << c.index;
  }
}

TEST(StancePickers, FaceAndBodyOfferEachCodeOfTheSixRowPairsOnce) {
  std::set<std::string> offered;
  // A set keeps each distinct code, so the comparison checks which codes appear and not how often.
  for (int index = 0; index < kFaceBodyPictureCount; ++index) offered.insert(faceBodyCode(index));

  std::set<std::string> expected;
  // Six high digits times eight low digits give 48 codes. A high digit of '0' writes only the low
  // digit, so the set holds "7", not "07".
  for (const char high : {'0', '1', '2', '3', '4', '5'}) {
    for (const char low : {'0', '1', '2', '3', '4', '5', '6', '7'})
      expected.insert(high == '0' ? std::string{low} : std::string{high, low});
  }
  EXPECT_EQ(offered, expected);
}

TEST(StancePickers, LegsOfferTenDistinctCodes) {
  std::set<std::string> offered;
  // Only indices in kLegsPictureIndices have a legs picture, and these must give the ten codes
  // listed.
  for (int index : kLegsPictureIndices) offered.insert(legsCode(index));
  EXPECT_EQ(offered, (std::set<std::string>{"0", "1", "2", "3", "4", "10", "11", "12", "13", "14"}));
}

TEST(StancePickers, IndicesWithoutAPictureGiveNoCode) {
  for (int index : {-1, 48}) EXPECT_EQ(faceBodyCode(index), "") << index;
  // Legs indices such as 3, 11 and 15 fall between the listed pictures, so they have no code, just
  // like the out-of-range -1.
  for (int index : {-1, 3, 11, 15, 26, 38, 47}) EXPECT_EQ(legsCode(index), "") << index;
}

TEST(StancePickers, BodyTooltipNamesTheHairOfTheRowPair) {
  const std::pair<int, std::string> cases[] = {
      {0, "blonde/brown hair"}, {1, "blonde/brown hair"}, {12, "blonde/brown hair"},
      {2, "red hair"},          {15, "red hair"},         {4, "brown hair"},
      {41, "brown hair"},       {6, "bald head"},         {31, "bald head"},
      {8, "black hair"},        {21, "black hair"},       {10, "blonde hair"},
      {47, "blonde hair"},
  };
  // Indices in the same row pair share one hair name, for example 0, 1 and 12 all give
  // "blonde/brown hair".
  for (const auto& [index, hair] : cases) EXPECT_EQ(bodyTooltip(index), hair) << index;
}

}  // namespace
}  // namespace zor
