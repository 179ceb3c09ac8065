/*
 * Derives stance code text from a picture's array index by splitting it into panel column and row;
 * pairs of panel rows also pick a body picture's hair tooltip.
 */
#include "editor/core/stance_pickers.h"

#include <algorithm>
#include <cstdint>

#include "codecs/code_text.h"

namespace zor {
namespace {

constexpr int kPanelRows = 12;

constexpr std::array<const char*, kPanelRows / 2> kHairOfRowPair{
    "blonde/brown hair", "red hair", "brown hair", "bald head", "black hair", "blonde hair"};

bool isFaceBodyIndex(int index) { return index >= 0 && index < kFaceBodyPictureCount; }

}  // namespace

std::string faceBodyCode(int pictureIndex) {
  if (!isFaceBodyIndex(pictureIndex)) return {};
  const int column = pictureIndex / kPanelRows;
  const int row = pictureIndex % kPanelRows;
  // Index 27 is column 2, row 3, giving 16*1 + 4*1 + 2 = 22.
  return codeText(static_cast<std::uint8_t>(16 * (row / 2) + 4 * (row % 2) + column));
}

std::string legsCode(int pictureIndex) {
  if (std::find(kLegsPictureIndices.begin(), kLegsPictureIndices.end(), pictureIndex) ==
      kLegsPictureIndices.end()) {
    return {};
  }
  const int place = 4 * (pictureIndex % kPanelRows) + pictureIndex / kPanelRows;
  // Index 13 gives place 4*1 + 1 = 5, past 4, so code 0x10.
  return codeText(static_cast<std::uint8_t>(place <= 4 ? place : 0x10 + (place - 5)));
}

const char* bodyTooltip(int pictureIndex) {
  if (!isFaceBodyIndex(pictureIndex)) return "";
  return kHairOfRowPair[(pictureIndex % kPanelRows) / 2];
}

}  // namespace zor
