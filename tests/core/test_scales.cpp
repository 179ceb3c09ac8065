// The batting-average and ERA scales; the decoders accept exactly the 512 words of their scale.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "codecs/code_text.h"
#include "scales/average_scales.h"

namespace zor {
namespace {

using Text = std::optional<std::string>;
// What a decoder or encoder returns for a word or text outside its scale.
const Text kNothing = std::nullopt;

// The 30 pairs per scale that code texts joined without padding would let through: low bytes 0x13..0xF3
// (average) or 0x12..0xF2 (ERA) with the high byte 0x00 or 0x01.
bool isStrayPair(std::uint8_t low, std::uint8_t high, std::uint8_t lowNibble) {
  // High nibbles 1 to F give 15 low bytes for each of the two high bytes, 30 pairs, the count both
  // stray tests expect.
  return (high == 0x00 || high == 0x01) && (low & 0x0F) == lowNibble && (low >> 4) >= 1;
}

// --- batting average ----------------------------------------------

struct AverageRow {
  // Position on the scale: (high - 0x30) * 256 + low.
  int step;
  std::uint8_t low;
  std::uint8_t high;
  const char* text;
  // The low byte as putbatavgchange writes it, always two hex digits.
  const char* lowText;
};
// Telling rows of the average scale.
constexpr AverageRow kAverageRows[] = {
    {0, 0x00, 0x30, ".000", "00"},   {1, 0x01, 0x30, ".001", "01"},
    {10, 0x0A, 0x30, ".010", "0A"},  {15, 0x0F, 0x30, ".015", "0F"},
    {16, 0x10, 0x30, ".016", "10"},  {255, 0xFF, 0x30, ".255", "FF"},
    {256, 0x00, 0x31, ".256", "00"}, {257, 0x01, 0x31, ".257", "01"},
    {300, 0x2C, 0x31, ".300", "2C"}, {511, 0xFF, 0x31, ".511", "FF"},
};

TEST(BattingAverageChange, TellingRows) {
  for (const AverageRow& row : kAverageRows) {
    // Each row goes both ways: the word decodes to its text, and the text encodes to the row's low
    // code text and high byte without a warning; for .300, 300 = 256 + 44 gives high 0x31 and low
    // 0x2C.
    EXPECT_EQ(battingaveragechange(row.low, row.high), row.text) << row.step;
    const BatAvgEncoding encoded = putbatavgchange(row.text);
    EXPECT_EQ(encoded.batavglow, row.lowText) << row.text;
    EXPECT_FALSE(encoded.warn) << row.text;
    EXPECT_EQ(averageHighByte(row.text), row.high) << row.text;
  }
}

TEST(BattingAverageChange, StrayPairsGiveNoResult) {
  EXPECT_EQ(battingaveragechange(0x13, 0x00), kNothing);  // key "130", once read as ".001"
  EXPECT_EQ(battingaveragechange(0xF3, 0x00), kNothing);  // once ".015"
  EXPECT_EQ(battingaveragechange(0x13, 0x01), kNothing);  // once ".257"
  EXPECT_EQ(battingaveragechange(0xF3, 0x01), kNothing);  // once ".271"
  int strays = 0;
  // All 65536 pairs are swept and only those isStrayPair picks are checked and counted, so both
  // the rule and its count of 30 are tested.
  for (int low = 0; low <= 0xFF; ++low) {
    for (int high = 0; high <= 0xFF; ++high) {
      if (!isStrayPair(static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high), 0x3)) {
        continue;
      }
      ++strays;
      EXPECT_EQ(battingaveragechange(static_cast<std::uint8_t>(low),
                                     static_cast<std::uint8_t>(high)),
                kNothing);
    }
  }
  EXPECT_EQ(strays, 30);
}

TEST(BattingAverageChange, ExactlyThe512WordsGiveAResult) {
  int results = 0;
  for (int low = 0; low <= 0xFF; ++low) {
    for (int high = 0; high <= 0xFF; ++high) {
      const Text text =
          battingaveragechange(static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high));
      // Only high bytes 0x30 and 0x31 give a text, whatever the low byte: 2 × 256 = 512 words.
      EXPECT_EQ(text.has_value(), high == 0x30 || high == 0x31) << low << ", " << high;
      if (text) ++results;
    }
  }
  EXPECT_EQ(results, 512);
}

TEST(BattingAverage, Every512WordIsWrittenBackUnchanged) {
  for (int step = 0; step < 512; ++step) {
    // Step 300 gives low 300 % 256 = 44 and high 0x30 + 1 = 0x31.
    const auto low = static_cast<std::uint8_t>(step % 256);
    const auto high = static_cast<std::uint8_t>(0x30 + step / 256);
    const Text text = battingaveragechange(low, high);
    ASSERT_TRUE(text.has_value()) << step;
    EXPECT_EQ(text->size(), 4u);
    // The text is a point and three digits whose value is the step itself.
    EXPECT_EQ(std::stoi(text->substr(1)), step) << *text;
    const BatAvgEncoding encoded = putbatavgchange(*text);
    ASSERT_TRUE(encoded.batavglow.has_value()) << *text;
    EXPECT_EQ(*encoded.batavglow, hexByte(low));
    // codeTextToByte must undo the encoder, closing the round trip from word to text and back.
    EXPECT_EQ(codeTextToByte(*encoded.batavglow), low) << *text;
    EXPECT_FALSE(encoded.warn) << *text;
    EXPECT_EQ(averageHighByte(*text), high) << *text;
  }
}

struct AverageTextCase {
  const char* text;
  // Expected low code text, or nothing.
  Text batavglow;
  bool warn;
};

TEST(PutBatAvgChange, TextsOutsideTheScale) {
  // The cases split on ordering: a text sorting after ".511" byte by byte warns, like ".6" whose
  // second character 6 exceeds 5; a malformed text sorting before it, like ".3" or "+.300", gets
  // nothing and no warning.
  const AverageTextCase cases[] = {
      {".511", "FF", false},
      {".512", kNothing, true},
      {".999", kNothing, true},
      {".6", kNothing, true},
      {".52", kNothing, true},
      {".5111", kNothing, true},
      {".511 ", kNothing, true},
      {"0.300", kNothing, true},  // leading zero: sorts after ".511"
      {"300", kNothing, true},
      {"A", kNothing, true},
      {"/", kNothing, true},
      {"é", kNothing, true},  // bytes compare unsigned: 0xC3 > '.'
      {"", kNothing, false},
      {".", kNothing, false},
      {".3", kNothing, false},
      {".51", kNothing, false},
      {".300 ", kNothing, false},
      {" .300", kNothing, false},
      {"+.300", kNothing, false},
      {"-.300", kNothing, false},
      {",300", kNothing, false},
      {".30", kNothing, false},
      {".-01", kNothing, false},
      {".2A0", kNothing, false},
  };
  for (const AverageTextCase& c : cases) {
    const BatAvgEncoding encoded = putbatavgchange(c.text);
    EXPECT_EQ(encoded.batavglow, c.batavglow) << '"' << c.text << '"';
    EXPECT_EQ(encoded.warn, c.warn) << '"' << c.text << '"';
  }
}

TEST(PutBatAvgChange, EveryThreeDigitText) {
  for (int value = 0; value < 1000; ++value) {
    std::string text = std::to_string(value);
    // Pads 7 to ".007", so every three-digit text from .000 to .999 is tried; 511 is the last step
    // the two high bytes reach.
    text = "." + std::string(3 - text.size(), '0') + text;
    const BatAvgEncoding encoded = putbatavgchange(text);
    EXPECT_EQ(encoded.batavglow.has_value(), value <= 511) << text;
    EXPECT_EQ(encoded.warn, value > 511) << text;
    if (value <= 511) {
      EXPECT_EQ(encoded.batavglow, hexByte(static_cast<std::uint8_t>(value % 256)));
    }
  }
}

TEST(AverageHighByte, ComparesAsTexts) {
  // The high byte follows a text comparison with ".255": anything sorting after it, even ".2550",
  // "0.100" or "é", gives 0x31, and anything at or before it, even "" or " .999", gives 0x30.
  const std::pair<const char*, std::uint8_t> cases[] = {
      {".000", 0x30}, {".255", 0x30}, {".256", 0x31}, {".511", 0x31}, {"", 0x30},
      {".25", 0x30},  // a prefix sorts first
      {".2550", 0x31}, {".3", 0x31},  {"0.100", 0x31}, {" .999", 0x30}, {"é", 0x31},
  };
  for (const auto& [text, high] : cases) EXPECT_EQ(averageHighByte(text), high) << text;
}

// --- ERA ----------------------------------------------------------

struct EraRow {
  int step;
  std::uint8_t low;
  std::uint8_t high;
  // Three digits as erachange returns them.
  const char* stepText;
  const char* eraText;
  // The low byte as puterachange writes it: one digit below 0x10 with high 0x20, two digits
  // otherwise.
  const char* lowText;
};
// Telling rows of the ERA scale.
constexpr EraRow kEraRows[] = {
    {0, 0x00, 0x20, "000", "0.00", "0"},     {1, 0x01, 0x20, "001", "0.01", "1"},
    {10, 0x0A, 0x20, "010", "0.10", "A"},    {15, 0x0F, 0x20, "015", "0.15", "F"},
    {16, 0x10, 0x20, "016", "0.16", "10"},   {100, 0x64, 0x20, "100", "1.00", "64"},
    {255, 0xFF, 0x20, "255", "2.55", "FF"},  {256, 0x00, 0x21, "256", "2.56", "00"},
    {271, 0x0F, 0x21, "271", "2.71", "0F"},  {272, 0x10, 0x21, "272", "2.72", "10"},
    {511, 0xFF, 0x21, "511", "5.11", "FF"},
};

// The team load shows the step text "257" as "2.57".
std::string eraShown(const std::string& stepText) {
  return stepText.substr(0, 1) + "." + stepText.substr(1, 2);
}

TEST(EraChange, TellingRows) {
  for (const EraRow& row : kEraRows) {
    // Each row decodes to its step text, shows as the ERA text, and encodes back to the row's low
    // code text and high byte; for 2.72, 272 = 256 + 16 gives high 0x21 and low "10".
    EXPECT_EQ(erachange(row.low, row.high), row.stepText) << row.step;
    EXPECT_EQ(eraShown(row.stepText), row.eraText);
    EXPECT_EQ(puterachange(row.eraText), row.lowText) << row.eraText;
    EXPECT_EQ(eraHighByte(row.eraText), row.high) << row.eraText;
  }
}

TEST(EraChange, StrayPairsGiveNoResult) {
  EXPECT_EQ(erachange(0x12, 0x00), kNothing);  // key "120", once read as "0.01"
  EXPECT_EQ(erachange(0xF2, 0x00), kNothing);  // once "0.15"
  EXPECT_EQ(erachange(0x12, 0x01), kNothing);  // once "2.57"
  EXPECT_EQ(erachange(0xF2, 0x01), kNothing);  // once "2.71"
  // The same sweep as for averages, with low nibble 2 in place of 3.
  int strays = 0;
  for (int low = 0; low <= 0xFF; ++low) {
    for (int high = 0; high <= 0xFF; ++high) {
      if (!isStrayPair(static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high), 0x2)) {
        continue;
      }
      ++strays;
      EXPECT_EQ(erachange(static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high)),
                kNothing);
    }
  }
  EXPECT_EQ(strays, 30);
}

TEST(EraChange, ExactlyThe512WordsGiveAResult) {
  int results = 0;
  for (int low = 0; low <= 0xFF; ++low) {
    for (int high = 0; high <= 0xFF; ++high) {
      const Text text = erachange(static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high));
      // Only high bytes 0x20 and 0x21 give a result, 512 words in all.
      EXPECT_EQ(text.has_value(), high == 0x20 || high == 0x21) << low << ", " << high;
      if (text) ++results;
    }
  }
  EXPECT_EQ(results, 512);
}

TEST(Era, Every512WordIsWrittenBackUnchanged) {
  for (int step = 0; step < 512; ++step) {
    const auto low = static_cast<std::uint8_t>(step % 256);
    const auto high = static_cast<std::uint8_t>(0x20 + step / 256);
    const Text stepText = erachange(low, high);
    ASSERT_TRUE(stepText.has_value()) << step;
    ASSERT_EQ(stepText->size(), 3u);
    EXPECT_EQ(std::stoi(*stepText), step);
    const std::string shown = eraShown(*stepText);
    const Text eralow = puterachange(shown);
    ASSERT_TRUE(eralow.has_value()) << shown;
    // Steps 0 to 15 encode as one digit but steps 256 to 271, with the same low bytes, as two, so
    // the padding depends on the high byte too.
    EXPECT_EQ(eralow->size(), step <= 15 ? 1u : 2u) << shown;  // "0".."F", then two digits
    EXPECT_EQ(codeTextToByte(*eralow), low) << shown;
    EXPECT_EQ(eraHighByte(shown), high) << shown;
  }
}

TEST(PutEraChange, TextsOutsideTheScale) {
  // puterachange has no warning flag: anything but one digit, a point and two digits up to 5.11
  // gives nothing, including a missing leading digit, extra digits, spaces, signs and other
  // separators.
  const char* const texts[] = {
      "",     "5.12", "5.99",  "6.00",  "9.99",  "0.0",   "0.000", "00.00", ".00",  "0",
      "100",  " 0.00", "0.00 ", "0,00", "0:00",  "a.bc",  "1.0A",  "+1.00", "-1.00", "1..0",
      "2.5",  "é.00",
  };
  for (const char* text : texts) EXPECT_EQ(puterachange(text), kNothing) << '"' << text << '"';
}

TEST(PutEraChange, EveryDigitPointDigitDigitText) {
  for (int value = 0; value < 1000; ++value) {
    // Builds d.dd for 0 to 999; "3.00" is value 300 and encodes to low 300 % 256 = 44.
    const std::string text = std::to_string(value / 100) + "." +
                             std::to_string(value / 10 % 10) + std::to_string(value % 10);
    const Text eralow = puterachange(text);
    EXPECT_EQ(eralow.has_value(), value <= 511) << text;
    if (eralow) {
      EXPECT_EQ(codeTextToByte(*eralow), value % 256) << text;
    }
  }
}

TEST(EraHighByte, ComparesAsTexts) {
  // The same rule as for averages, against "2.55": "2.550" and "3" sort after it and give 0x21,
  // while "10.00" and ".99" sort before it and give 0x20.
  const std::pair<const char*, std::uint8_t> cases[] = {
      {"0.00", 0x20}, {"2.55", 0x20}, {"2.56", 0x21}, {"5.11", 0x21}, {"", 0x20},
      {"2.5", 0x20},  // a prefix sorts first
      {"2.550", 0x21}, {"3", 0x21},   {"10.00", 0x20}, {".99", 0x20}, {"é", 0x21},
  };
  for (const auto& [text, high] : cases) EXPECT_EQ(eraHighByte(text), high) << text;
}

}  // namespace
}  // namespace zor
