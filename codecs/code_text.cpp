/*
 * Converts bytes to and from upper-case hexadecimal text through one shared digit table.
 * hexDigitValue reads a digit of either case for codeTextToByte, while codeText and hexByte write
 * only upper-case digits.
 */
#include "codecs/code_text.h"

namespace zor {
namespace {
constexpr char kDigits[] = "0123456789ABCDEF";

}  // namespace

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string asciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string codeText(std::uint8_t byte) {
  if (byte < 16) return std::string(1, kDigits[byte]);
  return hexByte(byte);
}

// The high nibble indexes the table first, so 0xC8 gives 'C' then '8'.
std::string hexByte(std::uint8_t byte) { return {kDigits[byte >> 4], kDigits[byte & 0xF]}; }

std::optional<std::uint8_t> codeTextToByte(std::string_view text) {
  // At most two digits keep value within 0..255, so the cast below cannot wrap: "ff" reads as 15 *
  // 16 + 15 = 255.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    const int digit = hexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace zor
