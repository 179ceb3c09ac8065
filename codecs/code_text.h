#pragma once
// Code text: a stored byte written as upper-case hexadecimal.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zor {

// Upper-case hexadecimal without leading zero: 0x00 -> "0", 0x0A -> "A", 0x1F -> "1F".
std::string codeText(std::uint8_t byte);

// Exactly two upper-case hexadecimal digits: 0x0B -> "0B", 0xC8 -> "C8".
std::string hexByte(std::uint8_t byte);

// The value of one hexadecimal digit, either case; -1 for any other character.
int hexDigitValue(char c);

// `text` with a..z turned into A..Z and every other byte as it is.
std::string asciiUpper(std::string_view text);

// Reads a code text (one or two hexadecimal digits, either case) back as the byte
// the save writes. Anything else gives nothing.
std::optional<std::uint8_t> codeTextToByte(std::string_view text);

}  // namespace zor
