#pragma once
// The two 512-step scales: batting average ".000".."511" (word 0x3000 + N) and
// earned run average "0.00".."5.11" (word 0x2000 + N), each stored low byte first.

#include <cstdint>
#include <optional>
#include <string>

namespace zor {

// Average word bytes (+24 low, +25 high) -> ".000".."511". Only the 512 words
// 0x3000..0x31FF give a result.
std::optional<std::string> battingaveragechange(std::uint8_t low, std::uint8_t high);

struct BatAvgEncoding {
  std::optional<std::string> batavglow;  // "00".."FF" for the 512 texts of the scale
  bool warn = false;                     // the text sorts after ".511": kAverageTooHigh is due
};
// Text of an AVG cell -> low byte of its average word.
BatAvgEncoding putbatavgchange(const std::string& text9);

inline constexpr const char* kAverageTooHigh = "A players batting average can not exceed .511.";

// High byte the save writes for an average text: 0x30 when it sorts at or before ".255",
// else 0x31 (compared as texts).
std::uint8_t averageHighByte(const std::string& text9);

// ERA word bytes (+28 low, +29 high) -> step text "000".."511". Only the 512 words
// 0x2000..0x21FF give a result.
std::optional<std::string> erachange(std::uint8_t low, std::uint8_t high);

// Text of an ERA cell, exactly "0.00".."5.11" -> low byte text ("0".."F" for
// "0.00".."0.15", two digits otherwise).
std::optional<std::string> puterachange(const std::string& text9);

// High byte the save writes for an ERA text: 0x20 when it sorts at or before "2.55", else 0x21.
std::uint8_t eraHighByte(const std::string& text9);

}  // namespace zor
