#pragma once
// Where a line ends. A grid cell holds one line: of a text that the user brings in, the cell
// keeps the first line, so that no cell carries a line break into a team data file's line.

#include <algorithm>
#include <array>

namespace zor {

// CR, LF, VT, FF, NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR: Unicode's mandatory breaks (UAX #14).
inline constexpr std::array<char32_t, 7> kLineBreaks{U'\r', U'\n', U'\v', U'\f', U'\u0085', U'\u2028', U'\u2029'};

constexpr bool isLineBreak(char32_t c) {
  return std::find(kLineBreaks.begin(), kLineBreaks.end(), c) != kLineBreaks.end();
}

}  // namespace zor
