// Count codecs. Each of the three tables has one row per n = 0..200 and follows
// a rule without exception, so the rule is written here instead of the rows.

#include "codecs/code_text.h"
#include "codecs/field_codecs.h"

namespace zor {

std::optional<std::string> numberchange(std::uint8_t numbyte) {
  if (numbyte > kLargestCount) return std::nullopt;
  return std::to_string(numbyte);
}

std::optional<std::string> putnumberchange(const std::string& text3) {
  // Only the plain decimal text of n matches: no sign, no blanks, no leading zero.
  if (text3.empty() || text3.size() > 3) return std::nullopt;
  if (text3.size() > 1 && text3[0] == '0') return std::nullopt;
  int value = 0;
  for (char c : text3) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > kLargestCount) return std::nullopt;
  return hexByte(static_cast<std::uint8_t>(value));
}

std::optional<std::string> puthomerunchange(std::uint8_t numbyte) {
  if (numbyte > kLargestCount) return std::nullopt;
  return hexByte(numbyte);
}

}  // namespace zor
