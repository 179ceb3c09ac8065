// Name-letter codec.

#include <array>
#include <string_view>

#include "codecs/code_text.h"
#include "codecs/field_codecs.h"

namespace zor {
namespace {

// The capitals follow one rule: code = 0x0B + place in the alphabet ("A" = 0 .. "Z" = 25).
constexpr std::uint8_t kFirstCapitalCode = 0x0B;
constexpr std::uint8_t kLastCapitalCode = kFirstCapitalCode + 25;  // 0x24 = "Z"

struct SpecialLetter {
  std::uint8_t code;
  std::string_view shown;
};
// The rows of the letter code table that the capital rule does not cover.
constexpr std::array<SpecialLetter, 3> kSpecialLetters{{
    {0x00, ""},   // shown as nothing; a space is encoded to it
    {0x0A, ""},   // shown as nothing; never written
    {0x36, "c"},  // the only lower-case letter with a code of its own
}};

}  // namespace

std::optional<std::string> changeplayerletter(std::uint8_t letterbyte) {
  if (letterbyte >= kFirstCapitalCode && letterbyte <= kLastCapitalCode) {
    return std::string(1, static_cast<char>('A' + (letterbyte - kFirstCapitalCode)));
  }
  for (const SpecialLetter& row : kSpecialLetters) {
    if (row.code == letterbyte) return std::string(row.shown);
  }
  return std::nullopt;
}

std::optional<std::string> changeplayerletterback(const std::string& letterchar) {
  // The tests run in this order; the first that holds decides.
  if (letterchar == "c") return hexByte(0x36);
  if (letterchar.size() == 1) {
    // Only ASCII letters convert to "A".."Z" in upper case; a multi-byte character never does.
    char upper = letterchar[0];
    if (upper >= 'a' && upper <= 'z') upper = static_cast<char>(upper - 'a' + 'A');
    if (upper >= 'A' && upper <= 'Z') {
      return hexByte(static_cast<std::uint8_t>(kFirstCapitalCode + (upper - 'A')));
    }
  }
  if (letterchar == ".") return std::string();
  if (letterchar == " ") return hexByte(0x00);
  return std::nullopt;
}

}  // namespace zor
