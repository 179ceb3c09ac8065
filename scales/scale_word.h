#pragma once
// What the average and ERA scales share: a 16-bit word base + N, N = 0..511, stored low
// byte first, whose high byte is the base's high byte or the one after it.

#include <cstdint>
#include <optional>
#include <string>

namespace zor::scale {

inline constexpr int kLargestStep = 511;

// N of the word (low, high) on the scale whose high bytes are `firstHigh` and firstHigh + 1.
// Code texts joined without padding would also let through 30 pairs such as 0x13, 0x00
// ("130"); they are no words of the scale, so they give nothing here.
inline std::optional<int> step(std::uint8_t low, std::uint8_t high, std::uint8_t firstHigh) {
  if (high != firstHigh && high != firstHigh + 1) return std::nullopt;
  return (high - firstHigh) * 256 + low;
}

// N as three decimal digits with leading zeros: "000" .. "511".
inline std::string threeDigits(int n) {
  return {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
          static_cast<char>('0' + n % 10)};
}

}  // namespace zor::scale
