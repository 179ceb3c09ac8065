// Hex and field-text utilities.

#include "codecs/hex_utils.h"

#include "codecs/code_text.h"

namespace zor {
namespace {

constexpr const char* kNotFound = "NOT FOUND";

}  // namespace

std::uint32_t ConvertHex(const std::string& text) {
  std::string digits = text;
  if (digits.size() >= 2 && digits[0] == '&' && (digits[1] == 'H' || digits[1] == 'h')) {
    digits.erase(0, 2);
  }
  digits.insert(0, "0000000");
  // Keeping the last eight bytes equals keeping the last eight characters here: a multi-byte
  // character among the last eight characters leaves a non-hex byte among the last eight bytes.
  if (digits.size() > 8) digits.erase(0, digits.size() - 8);
  std::uint32_t value = 0;
  for (char c : digits) {
    const int digit = hexDigitValue(c);
    if (digit < 0) return 0;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::int32_t HextoDec(const std::string& text, MessageShower& shower) {
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = hexDigitValue(c);
    if (digit < 0) {
      shower.messageBox(asciiUpper(text) + " is Not a valid hexadecimal number", kOkCritical,
                        "Hex_to_Dec");
      return 0;
    }
    // Left to the implementer: more than eight digits keep the low 32 bits.
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  // Eight digits read as a signed 32-bit number: "FFFFFFFF" is -1. The empty text gives 0.
  return static_cast<std::int32_t>(value);
}

std::string Get_After_Comma(std::int16_t field, std::string text) {
  if (field < 0) return kNotFound;
  std::string::size_type start = 0;
  for (int n = 0; n < field; ++n) {
    const std::string::size_type comma = text.find(',', start);
    if (comma == std::string::npos) return kNotFound;
    start = comma + 1;
  }
  if (field > 0 && start == text.size()) return kNotFound;  // the n-th comma ends the text
  // Field 0 of a text without a comma (left to the implementer) is the whole text.
  const std::string::size_type next = text.find(',', start);
  return text.substr(start, next == std::string::npos ? std::string::npos : next - start);
}

}  // namespace zor
