#pragma once
// The texts of the roster grid: 25 rows of the 14 columns Text1..Text14.

#include <array>
#include <string>

#include "editor/core/rom_layout.h"

namespace zor {

inline constexpr int kColumns = 14;

// texts[row][column - 1] is the text of Text<column>(row). UTF-8.
using GridTexts = std::array<std::array<std::string, kColumns>, kRows>;

// Column numbers (1-based, as in Text1..Text14).
namespace col {
inline constexpr int kName = 1, kPosition = 2, kNumber = 3, kHand = 4, kRating1 = 5,
                     kRating2 = 6, kRating3 = 7, kRating4 = 8, kAverage = 9, kCount10 = 10,
                     kCount11 = 11, kFace = 12, kBody = 13, kLegs = 14;
}

inline std::string& cell(GridTexts& texts, int row, int column) { return texts[row][column - 1]; }
inline const std::string& cell(const GridTexts& texts, int row, int column) {
  return texts[row][column - 1];
}

// Column headers, as the grid shows them over batter rows and over pitcher rows.
inline constexpr std::array<const char*, kColumns> kBatterHeaders{
    "P.NAME", "P", "#", "B", "Bt", "Po", "Sp", "Fd", "AVG", "HR", "RBI", "F", "Bo", "L"};
inline constexpr std::array<const char*, kColumns> kPitcherHeaders{
    "P.NAME", "P", "#", "TH", "Sp", "Co", "Fa", "W", "ERA", "L", "S", "F", "Bo", "L"};

inline const char* columnHeader(int row, int column) {
  return isBatterRow(row) ? kBatterHeaders[column - 1] : kPitcherHeaders[column - 1];
}

// The header with which a cell's column is named to the user: on a pitcher row two columns
// are headed "L", losses and legs.
inline std::string distinctHeader(int row, int column) {
  std::string header = columnHeader(row, column);
  if (!isBatterRow(row) && column == col::kCount10) header += " (losses)";
  if (!isBatterRow(row) && column == col::kLegs) header += " (legs)";
  return header;
}

// A cell as it is named to assistive technology and on the command line: the kind of row,
// its number among the rows of that kind as the user counts them, and the distinct header
// ("Batter 3 HR", "Pitcher 1 L (losses)").
inline std::string cellName(int row, int column) {
  const bool batter = isBatterRow(row);
  return std::string(batter ? "Batter " : "Pitcher ") +
         std::to_string(batter ? row + 1 : row - kBatterRows + 1) + " " +
         distinctHeader(row, column);
}

}  // namespace zor
