#pragma once
// Converters between the bytes of a player record and the texts of the roster grid.
// Each takes what its caller would set as input and returns what its caller would read;
// an empty optional means the converter sets nothing for that input.

#include <cstdint>
#include <optional>
#include <string>

namespace zor {

// --- name letters -------------------------------------------------------------

// One letter code -> the character shown ("A".."Z", "c", or "" for 0x00 and 0x0A).
std::optional<std::string> changeplayerletter(std::uint8_t letterbyte);

// One character of a name (UTF-8, one code point, or "") -> its code text
// ("0B".."24", "36", "00" for a space, "" for a full stop). Empty optional: the
// character is not recognised and the caller owes the user kLetterNotRecognised.
std::optional<std::string> changeplayerletterback(const std::string& letterchar);

inline constexpr const char* kLetterNotRecognised =
    "You've used a letter that is not recognized by ZOR EDITOR, change the letter and save your "
    "edits again.";

// --- position -----------------------------------------------------------------

// Position code -> abbreviation ("P", "C", "LF", ... "OF").
std::optional<std::string> positionchange(std::uint8_t positionbyte);
// Text of the position cell -> two-digit code text ("00".."16"); any case.
std::optional<std::string> positionput(const std::string& text2);

// --- counts -------------------------------------------------------------------

// The counts the codecs know are 0..200.
inline constexpr int kLargestCount = 200;

// Count byte 0..200 -> decimal text "0".."200".
std::optional<std::string> numberchange(std::uint8_t numbyte);
// Text of the uniform-number cell, exactly "0".."200" -> two hex digits "00".."C8".
std::optional<std::string> putnumberchange(const std::string& text3);
// Count 0..200 -> two hex digits "00".."C8".
std::optional<std::string> puthomerunchange(std::uint8_t numbyte);

// --- ratings, throw style, stance codes --------------------------------------

struct BatPowHex {
  std::string batpowhex1;
  std::string batpowhex2;
};
// Both rating bytes -> two upper-case hex digits each, high nibble first.
BatPowHex batpowchange(std::uint8_t batpowbyte1, std::uint8_t batpowbyte2);

// Throw-style byte -> suffix after the hand letter ("", "S", ">", "S>", "<", "S<").
std::optional<std::string> pitthrowchange(std::uint8_t pitthrowbyte);

// Stance cell text -> code text: "0".."9" get a leading zero, anything else passes unchanged.
std::string putfacechange(const std::string& facetext);

}  // namespace zor
