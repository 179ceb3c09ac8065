// Batting-average scale. The word is 0x3000 + N, N = 0..511 the average in
// thousandths; the 512 steps of the scale follow this rule, so the rule is written here.

#include <string_view>

#include "codecs/code_text.h"
#include "scales/average_scales.h"
#include "scales/scale_word.h"

namespace zor {
namespace {

constexpr std::uint8_t kLowHighByte = 0x30;   // ".000" .. ".255"
constexpr std::uint8_t kHighHighByte = 0x31;  // ".256" .. ".511"
constexpr std::string_view kLargestText = ".511";
constexpr std::string_view kLastTextOfLowHalf = ".255";

}  // namespace

std::optional<std::string> battingaveragechange(std::uint8_t low, std::uint8_t high) {
  const auto n = scale::step(low, high, kLowHighByte);
  if (!n) return std::nullopt;
  return "." + scale::threeDigits(*n);
}

BatAvgEncoding putbatavgchange(const std::string& text9) {
  BatAvgEncoding result;
  // std::string compares byte by byte as unsigned char, a prefix sorting first.
  result.warn = std::string_view(text9) > kLargestText;
  if (text9.size() != 4 || text9[0] != '.') return result;
  int step = 0;
  for (std::size_t i = 1; i < 4; ++i) {
    const char c = text9[i];
    if (c < '0' || c > '9') return result;
    step = step * 10 + (c - '0');
  }
  if (step > scale::kLargestStep) return result;
  result.batavglow = hexByte(static_cast<std::uint8_t>(step % 256));
  return result;
}

std::uint8_t averageHighByte(const std::string& text9) {
  return std::string_view(text9) <= kLastTextOfLowHalf ? kLowHighByte : kHighHighByte;
}

}  // namespace zor
