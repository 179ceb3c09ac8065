#pragma once
// The stance codes behind the face, body and legs pictures. A picture's array
// index k stands in panel column k / 12 and panel row k % 12.

#include <array>
#include <string>

namespace zor {

inline constexpr int kFaceBodyPictureCount = 48;  // indices 0..47 on both panels

// The legs panel fills only some places, in array index order.
inline constexpr std::array<int, 10> kLegsPictureIndices{0, 1, 2, 12, 13, 14, 24, 25, 36, 37};

inline constexpr const char kFacesCaption[] =
    "This will edit the skin color and facial features of a player but not hair color. Click "
    "to make selection.";
inline constexpr const char kBodiesCaption[] =
    "This will edit the hair color and body features of a player but not skin color. Click to "
    "make selection.";
inline constexpr const char kLegsCaption[] =
    "This will edit the player's legs in his batting stance. Click to make selection.";

// Code text of a face or body picture: each pair of panel rows is one high digit,
// its low digit 0..7 running along the pair. Empty outside 0..47.
std::string faceBodyCode(int pictureIndex);

// Code text of a legs picture: read row by row, 0x00..0x04 then 0x10..0x14.
// Empty for an index the legs panel does not have.
std::string legsCode(int pictureIndex);

// The hair that a body picture's pair of panel rows shows. Empty outside 0..47.
const char* bodyTooltip(int pictureIndex);

}  // namespace zor
