#pragma once
// The team data file: one team as 25 lines of 14 comma-terminated fields, the
// texts of the grid's rows in on-screen order. Export and import only move text
// between the grid and the file; they never touch the ROM image.

#include <array>
#include <string>
#include <string_view>

#include "editor/core/grid_texts.h"
#include "editor/core/result.h"

namespace zor {

// Column (1-based, Text1..Text14) of each of a line's 14 fields, in field order.
// A pitcher line carries the ERA right after the hand, as the grid shows it.
inline constexpr std::array<int, kColumns> kBatterFieldColumns{1, 2,  3,  4,  5,  6,  7,
                                                               8, 9, 10, 11, 12, 13, 14};
inline constexpr std::array<int, kColumns> kPitcherFieldColumns{1, 2,  3,  4,  9,  5,  6,
                                                                7, 8, 10, 11, 12, 13, 14};

inline constexpr const std::array<int, kColumns>& fieldColumns(int row) {
  return isBatterRow(row) ? kBatterFieldColumns : kPitcherFieldColumns;
}

// The file's contents: 25 lines, each field followed by ",", each line by CR LF.
// Texts are written byte for byte as the cells hold them.
std::string exportTeamData(const GridTexts& texts);

// Reads file contents into an empty grid. A "," ends a field; fields after the
// 14th are dropped. Text after a line's last comma is not lost at the line end
// but begins the next row's first field (after line 25 it is dropped). A line
// ends at CR LF, a CR alone or a LF alone; a last line without a line end still
// counts. Rows without a line stay empty; lines after the 25th are not read.
GridTexts importTeamData(std::string_view content);

// Creates or replaces the file. On failure the reason is returned; whatever was
// written before the failure stays in the file.
Failure writeTeamDataFile(const std::string& path, const GridTexts& texts);

// Reads and imports the file. A file that cannot be opened or read gives a
// failure, and the caller keeps its grid as it is.
Result<GridTexts> readTeamDataFile(const std::string& path);

}  // namespace zor
