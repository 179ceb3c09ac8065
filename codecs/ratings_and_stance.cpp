// Rating, throw-style and stance-code converters.

#include <array>
#include <string_view>

#include "codecs/code_text.h"
#include "codecs/field_codecs.h"

namespace zor {
namespace {

struct ThrowStyleRow {
  std::uint8_t byte;
  std::string_view suffix;
};
// High nibble 0, 1, 2: no mark, ">", "<"; low nibble 0: no mark, 1 or 2: "S" (first).
constexpr std::array<ThrowStyleRow, 9> kThrowStyles{{
    {0x00, ""},
    {0x01, "S"},
    {0x02, "S"},
    {0x10, ">"},
    {0x11, "S>"},
    {0x12, "S>"},
    {0x20, "<"},
    {0x21, "S<"},
    {0x22, "S<"},
}};

}  // namespace

BatPowHex batpowchange(std::uint8_t batpowbyte1, std::uint8_t batpowbyte2) {
  // "0".."F" get a leading zero, every other code text already has two digits.
  return {hexByte(batpowbyte1), hexByte(batpowbyte2)};
}

std::optional<std::string> pitthrowchange(std::uint8_t pitthrowbyte) {
  for (const ThrowStyleRow& row : kThrowStyles) {
    if (row.byte == pitthrowbyte) return std::string(row.suffix);
  }
  return std::nullopt;
}

std::string putfacechange(const std::string& facetext) {
  if (facetext.size() == 1 && facetext[0] >= '0' && facetext[0] <= '9') return "0" + facetext;
  return facetext;
}

}  // namespace zor
