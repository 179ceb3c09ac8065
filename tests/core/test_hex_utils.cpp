// ConvertHex, HextoDec, Get_After_Comma.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/hex_utils.h"
#include "codecs/message_shower.h"

namespace zor {
namespace {

// Stands in for the message box: each call is appended to messages with its text, buttons and
// title, and the answer is always kAnswerOk, so a test can count and inspect what was shown.
class RecordingShower : public MessageShower {
 public:
  struct Message {
    std::string text;
    int buttons;
    std::string title;
  };
  int messageBox(const std::string& text, int buttons, const std::string& title) override {
    messages.push_back({text, buttons, title});
    return kAnswerOk;
  }
  std::vector<Message> messages;
};

TEST(ConvertHex, EdgeCases) {
  // The expectations accept an optional &H or &h prefix and digits in either case, and give 0 for
  // any other text; only the last eight characters count, so "100000001" and "X00000001" both give
  // 1, while "&H&HFF" gives 0 because a second prefix is not a digit.
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"&HFF", 255},       {"&hff", 255},         {"FF", 255},        {"ff", 255},
      {"&hFf", 255},       {"FFFFFFFF", 4294967295u}, {"&HFFFFFFFF", 4294967295u},
      {"100000001", 1},    {"12345678", 0x12345678u}, {"0", 0},        {"A", 10},
      {"XYZ", 0},          {"", 0},               {"&H", 0},          {"&", 0},
      {"&H&HFF", 0},       {"H1", 0},             {" 1", 0},          {"1 ", 0},
      {"-1", 0},           {"é12345678", 0x12345678u}, {"é1234567", 0},
      {"X00000001", 1},    {"0x1", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ConvertHex(text), value) << '"' << text << '"';
}

TEST(HextoDec, ValidTexts) {
  // Results are signed 32-bit, so "FFFFFFFF" wraps to -1 and "7FFFFFFF" is the largest positive
  // value; a valid text shows no message.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"1A", 26}, {"1a", 26}, {"0", 0}, {"ff", 255}, {"7FFFFFFF", 2147483647},
      {"FFFFFFFF", -1}, {"", 0},  // the empty text: left to the implementer, 0 and no message
  };
  for (const auto& [text, value] : cases) {
    RecordingShower shower;
    EXPECT_EQ(HextoDec(text, shower), value) << '"' << text << '"';
    EXPECT_TRUE(shower.messages.empty()) << '"' << text << '"';
  }
}

TEST(HextoDec, RefusedTextsShowTheMessageOnce) {
  // Unlike ConvertHex, the &H prefix is refused here, and the message repeats the text in upper
  // case, as "1g" and "xyz" show.
  const std::pair<const char*, const char*> cases[] = {
      {"1G", "1G"}, {"-1", "-1"}, {"&H1", "&H1"}, {" 1", " 1"}, {"1g", "1G"}, {"xyz", "XYZ"},
  };
  for (const auto& [text, upper] : cases) {
    // A fresh shower for each case, so the count of exactly one message belongs to that text
    // alone.
    RecordingShower shower;
    EXPECT_EQ(HextoDec(text, shower), 0) << text;
    ASSERT_EQ(shower.messages.size(), 1u) << text;
    EXPECT_EQ(shower.messages[0].text, std::string(upper) + " is Not a valid hexadecimal number");
    EXPECT_EQ(shower.messages[0].buttons, kOkCritical);
    EXPECT_EQ(shower.messages[0].title, "Hex_to_Dec");
  }
}

TEST(GetAfterComma, EdgeCases) {
  struct Case {
    std::int16_t field;
    const char* text;
    const char* result;
  };
  // Fields count from 0; an empty field between commas or before the first comma gives "", but a
  // trailing empty field, a field past the end or a negative index gives "NOT FOUND", and spaces
  // around a field are kept.
  const Case cases[] = {
      {0, "A,B,C", "A"},          {1, "A,B,C", "B"},          {2, "A,B,C", "C"},
      {3, "A,B,C", "NOT FOUND"},  {1, "A,,C", ""},            {2, "A,,C", "C"},
      {1, "A,", "NOT FOUND"},     {1, "A", "NOT FOUND"},      {0, ",B", ""},
      {1, ",B", "B"},             {2, "A,B,", "NOT FOUND"},   {1, "A,B,", "B"},
      {0, "AB", "AB"},  // no comma: left to the implementer, the whole text
      {0, "", ""},                {-1, "A,B", "NOT FOUND"},   {1, " x , y ", " y "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get_After_Comma(c.field, c.text), c.result) << c.field << " of \"" << c.text << '"';
  }
}

}  // namespace
}  // namespace zor
