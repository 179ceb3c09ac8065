#pragma once
// Team save: the 25 x 14 texts of the grid turned into the bytes of the team block, the
// messages owed to the user, and the cells whose text could not be saved.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "codecs/message_shower.h"
#include "editor/core/grid_texts.h"
#include "editor/core/message_titles.h"
#include "editor/core/rom_image.h"

namespace zor {

inline constexpr int kLongestName = 10;  // code points, the period included
inline constexpr const char* kNameTooLong =
    "You are only allowed 10 player letters per name counting the period.";
inline constexpr const char* kChangesSaved = "Your changes have been saved.";
inline constexpr const char* kInvalidCellsHeading =
    "These cells were not saved because their text is not valid:";

inline constexpr const char* kImageUnchanged = "The image was left unchanged.";
inline constexpr const char* kImageMayBeHalfWritten =
    "The image could not be restored: the team may be half written.";

// The not-saved list stays short enough for a small screen.
inline constexpr int kMostInvalidCellsListed = 20;
inline constexpr int kLongestQuotedText = 20;  // characters of a cell's text shown

struct InvalidCell {
  InvalidCell(int row, int column, std::string text, std::string note = {})
      : row(row), column(column), text(std::move(text)), note(std::move(note)) {}
  int row;     // 0..24
  int column;  // 1..14
  // The cell's text, cut after kLongestQuotedText + 1 characters: what the list shows, and
  // whether there is more.
  std::string text;
  // Why a cell whose own text is valid was not saved (a rating whose pair is not valid).
  std::string note;
  friend bool operator==(const InvalidCell&, const InvalidCell&) = default;
};

struct SavePlan {
  // Some name is longer than kLongestName: nothing else is planned and nothing is written.
  bool nameTooLong = false;
  // kLetterNotRecognised once per rejected name character (the initials of all rows first,
  // then places 3 to 10 row by row) and kAverageTooHigh at its row's average, in that order.
  std::vector<std::string> messages;
  // Every byte to write, in write order: the initials of all rows, then row by row.
  std::vector<ByteWrite> writes;
  // Non-empty cells whose bytes stay as they were, by row and then by column.
  std::vector<InvalidCell> invalidCells;
};

// `teambase`: 1-based position of byte +0 of row 0.
SavePlan planTeamSave(const GridTexts& texts, std::int64_t teambase);

// kInvalidCellsHeading, then one line per cell: its row 1..25, column header and text, with
// every control character and line break shown as U+FFFD, at most kMostInvalidCellsListed of
// them and a line counting the rest.
std::string invalidCellsMessage(const std::vector<InvalidCell>& cells);

// The text of the box shown when the image cannot be opened, checked, written or flushed:
// the image, the reason, and the state the image was left in.
std::string saveFailureMessage(const std::string& romPath, const std::string& reason,
                               ImageAfterFailure image = ImageAfterFailure::Unchanged);

enum class SaveOutcome {
  Saved,        // every planned byte reached the disk
  NameTooLong,  // nothing was written
  WriteFailed,  // nothing reached the image, or what did was put back or may be half written
};

// Plans the save, shows its messages (OK only, "ZOR EDITOR") and writes every planned byte in
// one go, all or nothing, fenced to the team block: the long-name message alone and stop;
// else the encoder messages; then the writes (a failure: one message naming the image, the
// reason and the state the image is in, and stop); then the invalid cells, if any; then
// kChangesSaved.
SaveOutcome saveTeam(const GridTexts& texts, const std::string& romPath, std::int64_t teambase,
                     MessageShower& shower, const ImageOpener& opener = openImageFile);

}  // namespace zor
