#include "editor/core/team_load.h"

#include <utility>

#include "codecs/code_text.h"
#include "codecs/field_codecs.h"
#include "scales/average_scales.h"

namespace zor {
namespace {

using Block = std::span<const std::uint8_t, kBlockSize>;

std::string unknown(std::uint8_t byte) { return "$" + hexByte(byte); }

// An average or ERA word that is not on its scale: high byte first, as the word reads.
std::string unknownWord(std::uint8_t low, std::uint8_t high) {
  return "$" + hexByte(high) + hexByte(low);
}

std::string orUnknown(std::optional<std::string> text, std::uint8_t byte) {
  return text ? std::move(*text) : unknown(byte);
}

// Letter codes that give no character (0x00, 0x0A and codes of no row) add nothing, so the
// letters after them move left; the period follows the first character that was added.
std::string nameText(const std::uint8_t* record) {
  std::string playername;
  for (int letterindex = 0; letterindex < rec::kNameLength; ++letterindex) {
    if (auto letter = changeplayerletter(record[rec::kName + letterindex])) playername += *letter;
  }
  if (playername.empty()) return ".";
  return playername.substr(0, 1) + "." + playername.substr(1, 8);
}

std::string batterHandText(std::uint8_t byte) {
  for (const BatterHand& hand : kBatterHands) {
    if (hand.byte == byte) return std::string(1, hand.letter);
  }
  return unknown(byte);
}

// One rating: the nibble + 1, or "$" and the nibble's hex digit when it is above 9.
std::string ratingText(char hexDigit) {
  const int nibble = hexDigitValue(hexDigit);
  if (nibble <= 9) return std::to_string(nibble + 1);
  return std::string("$") + hexDigit;
}

// Two ratings from the two hex digits of one rating byte, high nibble first.
void putRatings(std::array<std::string, kColumns>& cells, int firstColumn, const std::string& batpowhex) {
  cells[firstColumn - 1] = ratingText(batpowhex[0]);
  cells[firstColumn] = ratingText(batpowhex[1]);
}

// "Fa": the two hex digits read together as a decimal number, plus 1.
std::string faText(const std::string& batpowhex2) {
  const int tens = hexDigitValue(batpowhex2[0]), units = hexDigitValue(batpowhex2[1]);
  if (tens > 9 || units > 9) return "$" + batpowhex2;
  return std::to_string(tens * 10 + units + 1);
}

std::string averageText(std::uint8_t low, std::uint8_t high) {
  auto average = battingaveragechange(low, high);
  return average ? std::move(*average) : unknownWord(low, high);
}

std::string eraText(std::uint8_t low, std::uint8_t high) {
  auto era = erachange(low, high);
  if (!era) return unknownWord(low, high);
  return era->substr(0, 1) + "." + era->substr(1, 2);
}

std::string countText(std::uint8_t byte) { return orUnknown(numberchange(byte), byte); }

}  // namespace

GridTexts decodeTeamBlock(Block block) {
  GridTexts texts;
  for (int row = 0; row < kRows; ++row) {
    const std::uint8_t* r = block.data() + row * kRecordSize;
    auto& cells = texts[row];
    cells[col::kName - 1] = nameText(r);
    cells[col::kPosition - 1] = orUnknown(positionchange(r[rec::kPosition]), r[rec::kPosition]);
    cells[col::kNumber - 1] = countText(r[rec::kNumber]);
    // One call converts both rating bytes: +11 for every row, +12 as ratings or "Fa".
    const BatPowHex batpow = batpowchange(r[rec::kRatings1], r[rec::kRatings2]);
    putRatings(cells, col::kRating1, batpow.batpowhex1);
    cells[col::kFace - 1] = codeText(r[rec::kFace]);
    cells[col::kBody - 1] = codeText(r[rec::kBody]);
    cells[col::kLegs - 1] = codeText(r[rec::kLegs]);
    cells[col::kCount10 - 1] = countText(r[rec::kHomeRuns]);  // losses on a pitcher row
    if (isBatterRow(row)) {
      cells[col::kHand - 1] = batterHandText(r[rec::kBatterHand]);
      putRatings(cells, col::kRating3, batpow.batpowhex2);
      cells[col::kAverage - 1] = averageText(r[rec::kAverageLow], r[rec::kAverageHigh]);
      cells[col::kCount11 - 1] = countText(r[rec::kRunsBattedIn]);
    } else {
      const std::uint8_t throwStyle = r[rec::kThrowStyle];
      // Any hand byte below 0x10 is a right hand.
      cells[col::kHand - 1] = (r[rec::kPitcherHand] < 0x10 ? "R" : "L") +
                              orUnknown(pitthrowchange(throwStyle), throwStyle);
      cells[col::kRating3 - 1] = faText(batpow.batpowhex2);
      cells[col::kRating4 - 1] = countText(r[rec::kWins]);
      cells[col::kAverage - 1] = eraText(r[rec::kEraLow], r[rec::kEraHigh]);
      cells[col::kCount11 - 1] = countText(r[rec::kSaves]);
    }
  }
  return texts;
}

Result<GridTexts> loadTeamTexts(const std::string& romPath, std::int64_t teambase,
                                const ImageOpener& opener) {
  if (teambase < 1) {
    return Result<GridTexts>::failure("there is no team block at position " +
                                      std::to_string(teambase));
  }
  auto bytes = readImageBytes(romPath, teambase, kBlockSize, opener);
  if (!bytes) return Result<GridTexts>::failure(bytes.error());
  return decodeTeamBlock(Block(bytes->data(), kBlockSize));
}

std::string loadFailureMessage(const std::string& romPath, const std::string& reason) {
  return "The team could not be loaded from the image \"" + romPath + "\": " + reason + ".";
}

std::optional<GridTexts> loadTeam(const std::string& romPath, std::int64_t teambase,
                                  MessageShower& shower, const ImageOpener& opener) {
  auto texts = loadTeamTexts(romPath, teambase, opener);
  if (!texts) {
    shower.messageBox(loadFailureMessage(romPath, texts.error()), kOkOnly, kEditorTitle);
    return std::nullopt;
  }
  return std::move(*texts);
}

}  // namespace zor
