// Position codec.

#include <array>
#include <string_view>

#include "codecs/code_text.h"
#include "codecs/field_codecs.h"

namespace zor {
namespace {

struct PositionRow {
  std::uint8_t code;
  std::string_view abbreviation;
};
// The code is twice the place of the abbreviation in this list. The keys are distinct, so the
// encoder's order ("P", "C", "LF", "CF", "RF", "1B", ...) gives the same first match.
constexpr std::array<PositionRow, 12> kPositions{{
    {0x00, "P"},
    {0x02, "C"},
    {0x04, "LF"},
    {0x06, "CF"},
    {0x08, "RF"},
    {0x0A, "3B"},
    {0x0C, "SS"},
    {0x0E, "2B"},
    {0x10, "1B"},
    {0x12, "DH"},
    {0x14, "IF"},
    {0x16, "OF"},
}};

}  // namespace

std::optional<std::string> positionchange(std::uint8_t positionbyte) {
  for (const PositionRow& row : kPositions) {
    if (row.code == positionbyte) return std::string(row.abbreviation);
  }
  return std::nullopt;
}

std::optional<std::string> positionput(const std::string& text2) {
  const std::string upper = asciiUpper(text2);  // nothing else is changed: no trimming
  for (const PositionRow& row : kPositions) {
    if (row.abbreviation == upper) return hexByte(row.code);
  }
  return std::nullopt;
}

}  // namespace zor
