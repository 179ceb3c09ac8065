// ERA scale. The word is 0x2000 + N, N = 0..511 the ERA in hundredths; the 512
// steps of the scale follow this rule, so the rule is written here.

#include <string_view>

#include "codecs/code_text.h"
#include "scales/average_scales.h"
#include "scales/scale_word.h"

namespace zor {
namespace {

constexpr std::uint8_t kLowHighByte = 0x20;   // "0.00" .. "2.55"
constexpr std::uint8_t kHighHighByte = 0x21;  // "2.56" .. "5.11"
constexpr int kLastOneDigitStep = 15;  // "0.00" .. "0.15" give one digit
constexpr std::string_view kLastTextOfLowHalf = "2.55";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::string> erachange(std::uint8_t low, std::uint8_t high) {
  const auto n = scale::step(low, high, kLowHighByte);
  if (!n) return std::nullopt;
  return scale::threeDigits(*n);
}

std::optional<std::string> puterachange(const std::string& text9) {
  if (text9.size() != 4 || !isDigit(text9[0]) || text9[1] != '.' || !isDigit(text9[2]) ||
      !isDigit(text9[3])) {
    return std::nullopt;
  }
  const int step = (text9[0] - '0') * 100 + (text9[2] - '0') * 10 + (text9[3] - '0');
  if (step > scale::kLargestStep) return std::nullopt;
  const auto low = static_cast<std::uint8_t>(step % 256);
  return step <= kLastOneDigitStep ? codeText(low) : hexByte(low);
}

std::uint8_t eraHighByte(const std::string& text9) {
  return std::string_view(text9) <= kLastTextOfLowHalf ? kLowHighByte : kHighHighByte;
}

}  // namespace zor
