#include "editor/core/team_save.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "codecs/code_text.h"
#include "codecs/field_codecs.h"
#include "editor/core/line_breaks.h"
#include "editor/core/utf8_text.h"
#include "scales/average_scales.h"

namespace zor {
namespace {

using Cells = std::array<std::string, kColumns>;

// The first `most` characters of a text, each as its bytes: no step looks further.
std::vector<std::string_view> firstCharacters(std::string_view text, std::size_t most) {
  std::vector<std::string_view> letters;
  forEachCharacter(text, [&](const Utf8Character& c) {
    if (letters.size() == most) return false;
    letters.push_back(c.bytes);
    return true;
  });
  return letters;
}

// Decimal digits only (leading zeros allowed) with a value up to `largest`.
std::optional<int> decimalUpTo(std::string_view text, int largest) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > largest) return std::nullopt;
  }
  return value;
}

// --- names --------------------------------------------------------------------------

// A letter's code text as the byte it stands for; the period has the empty code text and is
// stored as 0x00, like a blank.
std::optional<std::uint8_t> letterCode(std::string_view letterchar) {
  auto letterhex = changeplayerletterback(std::string(letterchar));
  if (!letterhex) return std::nullopt;
  if (letterhex->empty()) return std::uint8_t{0x00};
  return codeTextToByte(*letterhex);
}

struct NameCodes {
  bool empty = true;
  bool initialRejected = false;
  int placesRejected = 0;  // among places 3 to 10
  std::array<std::uint8_t, rec::kNameLength> bytes{};
  bool written() const { return !empty && !initialRejected && placesRejected == 0; }
};

// The initial goes to +0 and characters 3 to 10 to +1 to +8; the second character, which
// the load shows as the period, is never stored. A name shorter than 10 is padded with blanks.
NameCodes encodeName(const std::vector<std::string_view>& letters) {
  NameCodes name;
  if (letters.empty()) return name;
  name.empty = false;
  if (auto code = letterCode(letters[0])) {
    name.bytes[0] = *code;
  } else {
    name.initialRejected = true;
  }
  for (std::size_t place = 2; place < static_cast<std::size_t>(kLongestName); ++place) {
    const std::string_view letterchar = place < letters.size() ? letters[place] : " ";
    if (auto code = letterCode(letterchar)) {
      name.bytes[place - 1] = *code;
    } else {
      ++name.placesRejected;
    }
  }
  return name;
}

// --- the other fields -----------------------------------------------------------------

std::optional<std::uint8_t> positionByte(const std::string& text) {
  auto positionhex = positionput(text);
  return positionhex ? codeTextToByte(*positionhex) : std::nullopt;
}

std::optional<std::uint8_t> uniformNumberByte(const std::string& text) {
  auto numberhex = putnumberchange(text);
  return numberhex ? codeTextToByte(*numberhex) : std::nullopt;
}

std::optional<std::uint8_t> countByte(const std::string& text) {
  auto count = decimalUpTo(text, kLargestCount);
  if (!count) return std::nullopt;
  auto numtext = puthomerunchange(static_cast<std::uint8_t>(*count));
  return numtext ? codeTextToByte(*numtext) : std::nullopt;
}

// A rating is exactly "1" to "10"; it is stored as its value - 1 in one nibble.
std::optional<int> ratingNibble(const std::string& text) {
  if (text == "10") return 9;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return text[0] - '1';
  return std::nullopt;
}

std::optional<std::uint8_t> ratingByte(const std::string& high, const std::string& low) {
  auto h = ratingNibble(high), l = ratingNibble(low);
  if (!h || !l) return std::nullopt;
  return static_cast<std::uint8_t>(*h << 4 | *l);
}

// "Fa" 1 to 100, stored as Fa - 1 in binary-coded decimal.
std::optional<std::uint8_t> faByte(const std::string& text) {
  auto fa = decimalUpTo(text, 100);
  if (!fa || *fa < 1) return std::nullopt;
  return static_cast<std::uint8_t>((*fa - 1) / 10 << 4 | (*fa - 1) % 10);
}

std::optional<std::uint8_t> batterHandByte(const std::string& text) {
  if (text.size() != 1) return std::nullopt;
  const std::string upper = asciiUpper(text);
  for (const BatterHand& hand : kBatterHands) {
    if (upper.size() == 1 && upper[0] == hand.letter) return hand.byte;
  }
  return std::nullopt;
}

struct ThrowStyle {
  std::string_view mark;  // what follows the hand letter
  std::uint8_t byte;
};
constexpr std::array<ThrowStyle, 6> kThrowStyles{{
    {"", 0x00},
    {"S", 0x01},
    {">", 0x10},
    {"S>", 0x11},
    {"<", 0x20},
    {"S<", 0x21},
}};

// The hand letter does not change the code: the hand is kept in the hand byte +21.
std::optional<std::uint8_t> throwStyleByte(const std::string& text) {
  if (text.size() > std::string_view("RS<").size()) return std::nullopt;
  const std::string upper = asciiUpper(text);
  if (upper.empty() || (upper[0] != 'R' && upper[0] != 'L')) return std::nullopt;
  const std::string_view mark = std::string_view(upper).substr(1);
  for (const ThrowStyle& style : kThrowStyles) {
    if (style.mark == mark) return style.byte;
  }
  return std::nullopt;
}

// One or more hex digits, either case, with a value up to 0xFF. The encoder changes only a
// text of one digit, and a leading zero no value, so a longer text is read as it stands.
std::optional<std::uint8_t> stanceByte(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::string padded = text.size() == 1 ? putfacechange(text) : std::string();
  int value = 0;
  for (char c : text.size() == 1 ? std::string_view(padded) : std::string_view(text)) {
    const int digit = hexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
    if (value > 0xFF) return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

// As much of a cell's text as the not-saved list shows, and a character more when there is more.
std::string excerpt(std::string_view text) {
  const auto letters = firstCharacters(text, kLongestQuotedText + 1);
  if (letters.empty()) return {};
  return std::string(text.substr(0, static_cast<std::size_t>(letters.back().data() - text.data()) +
                                        letters.back().size()));
}

// --- one row --------------------------------------------------------------------------

class RowPlanner {
 public:
  RowPlanner(SavePlan& plan, int row, std::int64_t recordBase, const Cells& cells)
      : plan_(plan), row_(row), recordBase_(recordBase), cells_(cells) {}

  const std::string& text(int column) const { return cells_[column - 1]; }

  void write(int offset, std::uint8_t value) {
    plan_.writes.push_back({recordBase_ + offset, value});
  }

  // Writes the byte the cell's text gives; an empty cell writes nothing, and a text that
  // gives no byte writes nothing and is marked.
  void put(int column, int offset, std::optional<std::uint8_t> byte) {
    if (text(column).empty()) return;
    if (byte) {
      write(offset, *byte);
    } else {
      invalid_[column - 1] = true;
    }
  }

  // A rating byte is written only when both cells of its pair hold a rating; otherwise
  // every non-empty cell of the pair stays unsaved.
  void putRatings(int firstColumn, int offset) {
    const int secondColumn = firstColumn + 1;
    if (text(firstColumn).empty() && text(secondColumn).empty()) return;
    if (auto byte = ratingByte(text(firstColumn), text(secondColumn))) {
      write(offset, *byte);
      return;
    }
    // A cell whose own text is a rating is listed with its pair as the reason.
    for (auto [column, pair] : {std::pair{firstColumn, secondColumn}, std::pair{secondColumn, firstColumn}}) {
      if (text(column).empty()) continue;
      invalid_[column - 1] = true;
      if (ratingNibble(text(column))) {
        note_[column - 1] = std::string("its pair ") + columnHeader(row_, pair) +
                            (text(pair).empty() ? " is empty" : " is not valid");
      }
    }
  }

  void markInvalid(int column) { invalid_[column - 1] = true; }

  // An average or ERA word: the low byte from its code text at `lowOffset`, then `high`
  // right after it, or nothing when the non-empty cell has no code text.
  void putWord(int column, int lowOffset, const std::optional<std::string>& lowText,
               std::uint8_t high) {
    if (text(column).empty()) return;
    const auto low = lowText ? codeTextToByte(*lowText) : std::nullopt;
    if (!low) {
      markInvalid(column);
      return;
    }
    write(lowOffset, *low);
    write(lowOffset + 1, high);
  }

  void listInvalid() const {
    for (int column = 1; column <= kColumns; ++column) {
      if (invalid_[column - 1]) {
        plan_.invalidCells.push_back({row_, column, excerpt(text(column)), note_[column - 1]});
      }
    }
  }

 private:
  SavePlan& plan_;
  int row_;
  std::int64_t recordBase_;
  const Cells& cells_;
  std::array<bool, kColumns> invalid_{};
  std::array<std::string, kColumns> note_{};
};

void planName(RowPlanner& row, const NameCodes& name, SavePlan& plan) {
  for (int k = 0; k < name.placesRejected; ++k) plan.messages.emplace_back(kLetterNotRecognised);
  if (name.empty) return;
  if (!name.written()) {
    row.markInvalid(col::kName);
    return;
  }
  for (int place = 1; place < rec::kNameLength; ++place) {
    row.write(rec::kName + place, name.bytes[place]);
  }
}

void planBatterRow(RowPlanner& row, const NameCodes& name, SavePlan& plan) {
  planName(row, name, plan);
  row.put(col::kPosition, rec::kPosition, positionByte(row.text(col::kPosition)));
  row.put(col::kNumber, rec::kNumber, uniformNumberByte(row.text(col::kNumber)));
  row.put(col::kHand, rec::kBatterHand, batterHandByte(row.text(col::kHand)));
  row.putRatings(col::kRating1, rec::kRatings1);
  row.putRatings(col::kRating3, rec::kRatings2);

  const std::string& average = row.text(col::kAverage);
  const BatAvgEncoding encoded = putbatavgchange(average);
  if (encoded.warn) plan.messages.emplace_back(kAverageTooHigh);
  row.putWord(col::kAverage, rec::kAverageLow, encoded.batavglow, averageHighByte(average));

  row.put(col::kCount10, rec::kHomeRuns, countByte(row.text(col::kCount10)));
  row.put(col::kCount11, rec::kRunsBattedIn, countByte(row.text(col::kCount11)));
  row.put(col::kFace, rec::kFace, stanceByte(row.text(col::kFace)));
  row.put(col::kBody, rec::kBody, stanceByte(row.text(col::kBody)));
  row.put(col::kLegs, rec::kLegs, stanceByte(row.text(col::kLegs)));
}

void planPitcherRow(RowPlanner& row, const NameCodes& name, SavePlan& plan) {
  planName(row, name, plan);
  row.put(col::kPosition, rec::kPosition, positionByte(row.text(col::kPosition)));
  row.put(col::kNumber, rec::kNumber, uniformNumberByte(row.text(col::kNumber)));

  // The S flag is written on every save: 0x01 when the second character of the hand cell is
  // an S in either case, whatever else the cell holds.
  const std::string& hand = row.text(col::kHand);
  const auto handLetters = firstCharacters(hand, 2);
  const bool sMark = handLetters.size() >= 2 && asciiUpper(handLetters[1]) == "S";
  row.write(rec::kPitcherSFlag, sMark ? 0x01 : 0x00);

  row.putRatings(col::kRating1, rec::kRatings1);
  row.put(col::kRating3, rec::kRatings2, faByte(row.text(col::kRating3)));

  const std::string& era = row.text(col::kAverage);
  row.putWord(col::kAverage, rec::kEraLow, puterachange(era), eraHighByte(era));

  row.put(col::kCount10, rec::kLosses, countByte(row.text(col::kCount10)));
  row.put(col::kRating4, rec::kWins, countByte(row.text(col::kRating4)));
  row.put(col::kCount11, rec::kSaves, countByte(row.text(col::kCount11)));

  const auto face = stanceByte(row.text(col::kFace));
  row.put(col::kFace, rec::kFace, face);
  // Hand byte: high nibble 0 for R, 1 for L; low nibble the high digit of the face code.
  const std::string handLetter = handLetters.empty() ? "" : asciiUpper(handLetters[0]);
  if (face && (handLetter == "R" || handLetter == "L")) {
    row.write(rec::kPitcherHand,
              static_cast<std::uint8_t>((handLetter == "L" ? 0x10 : 0x00) | *face >> 4));
  }
  row.put(col::kHand, rec::kThrowStyle, throwStyleByte(hand));

  row.put(col::kBody, rec::kBody, stanceByte(row.text(col::kBody)));
  row.put(col::kLegs, rec::kLegs, stanceByte(row.text(col::kLegs)));
}

}  // namespace

SavePlan planTeamSave(const GridTexts& texts, std::int64_t teambase) {
  SavePlan plan;
  std::array<NameCodes, kRows> names;
  for (int row = 0; row < kRows; ++row) {
    const auto letters = firstCharacters(cell(texts, row, col::kName), kLongestName + 1);
    if (letters.size() > static_cast<std::size_t>(kLongestName)) {
      plan.nameTooLong = true;
      return plan;
    }
    names[row] = encodeName(letters);
  }

  // First pass: the initials of all rows.
  for (int row = 0; row < kRows; ++row) {
    if (names[row].initialRejected) plan.messages.emplace_back(kLetterNotRecognised);
    if (names[row].written()) {
      plan.writes.push_back({teambase + row * kRecordSize + rec::kName, names[row].bytes[0]});
    }
  }

  for (int row = 0; row < kRows; ++row) {
    RowPlanner planner(plan, row, teambase + row * kRecordSize, texts[row]);
    if (isBatterRow(row)) {
      planBatterRow(planner, names[row], plan);
    } else {
      planPitcherRow(planner, names[row], plan);
    }
    planner.listInvalid();
  }
  return plan;
}

namespace {

// A control character, which a terminal would act on and a message box would not show, or a
// character that would start a new line.
bool unprintable(const Utf8Character& c) {
  return !c.wellFormed || c.code < 0x20 || (c.code >= 0x7F && c.code <= 0x9F) || isLineBreak(c.code);
}

// The cell's text in quotes, at most kLongestQuotedText characters of it, on one line, each
// unprintable character shown as U+FFFD.
std::string quoted(std::string_view text) {
  std::string result = "\"";
  std::size_t shown = 0;
  bool more = false;
  forEachCharacter(text, [&](const Utf8Character& c) {
    if (shown == std::size_t{kLongestQuotedText}) return !(more = true);
    result += unprintable(c) ? kReplacementCharacter : c.bytes;
    ++shown;
    return true;
  });
  return result + (more ? "\"..." : "\"");
}

}  // namespace

std::string invalidCellsMessage(const std::vector<InvalidCell>& cells) {
  std::string message = kInvalidCellsHeading;
  const std::size_t listed = std::min(cells.size(), std::size_t{kMostInvalidCellsListed});
  for (std::size_t i = 0; i < listed; ++i) {
    const InvalidCell& c = cells[i];
    message += "\nRow " + std::to_string(c.row + 1) + ", " + distinctHeader(c.row, c.column) +
               ": " + quoted(c.text);
    if (!c.note.empty()) message += " (" + c.note + ")";
  }
  if (cells.size() > listed) {
    const std::size_t more = cells.size() - listed;
    message += "\n... and " + std::to_string(more) + (more == 1 ? " more cell." : " more cells.");
  }
  return message;
}

std::string saveFailureMessage(const std::string& romPath, const std::string& reason,
                               ImageAfterFailure image) {
  const char* state =
      image == ImageAfterFailure::Unchanged ? kImageUnchanged : kImageMayBeHalfWritten;
  return "The changes could not be saved to the image \"" + romPath + "\": " + reason + ".\n\n" +
         state;
}

SaveOutcome saveTeam(const GridTexts& texts, const std::string& romPath, std::int64_t teambase,
                     MessageShower& shower, const ImageOpener& opener) {
  // Only the blocks of the team table are ever written.
  if (std::none_of(kTeams.begin(), kTeams.end(), [&](const Team& t) { return t.base == teambase; })) {
    shower.messageBox(saveFailureMessage(romPath, "position " + std::to_string(teambase) +
                                                      " is not the start of a team block"),
                      kOkOnly, kEditorTitle);
    return SaveOutcome::WriteFailed;
  }
  const SavePlan plan = planTeamSave(texts, teambase);
  if (plan.nameTooLong) {
    shower.messageBox(kNameTooLong, kOkOnly, kEditorTitle);
    return SaveOutcome::NameTooLong;
  }
  for (const std::string& message : plan.messages)
    shower.messageBox(message, kOkOnly, kEditorTitle);

  const WriteFence block{teambase, teambase + kBlockSize - 1};
  if (auto failed = writeImageBytes(romPath, plan.writes, block, opener)) {
    shower.messageBox(saveFailureMessage(romPath, failed->reason, failed->image), kOkOnly,
                      kEditorTitle);
    return SaveOutcome::WriteFailed;
  }
  if (!plan.invalidCells.empty()) {
    shower.messageBox(invalidCellsMessage(plan.invalidCells), kOkOnly, kEditorTitle);
  }
  shower.messageBox(kChangesSaved, kOkOnly, kEditorTitle);
  return SaveOutcome::Saved;
}

}  // namespace zor
