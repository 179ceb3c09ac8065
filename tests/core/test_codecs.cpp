// Name letters, positions, counts, ratings, throw styles, stance codes.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "codecs/code_text.h"
#include "codecs/field_codecs.h"

namespace zor {
namespace {

using Text = std::optional<std::string>;
// Stands for "no code at all", which the tests keep apart from an empty string: the decoders and
// encoders return an empty string for some inputs and nothing for others.
const Text kNothing = std::nullopt;

// --- name letters --------------------------------------------------

// The letter code table, row by row.
struct LetterRow {
  std::uint8_t code;
  const char* shown;
};
// Every byte in this table decodes to its text, and any byte not listed decodes to kNothing. The
// table has 29 rows: two codes that show nothing, "A" to "Z" on consecutive codes from 0x0B, and a
// lone lower-case "c" at 0x36.
constexpr std::array<LetterRow, 29> kLetterTable{{
    {0x00, ""},  {0x0A, ""},  {0x0B, "A"}, {0x0C, "B"}, {0x0D, "C"}, {0x0E, "D"},
    {0x0F, "E"}, {0x10, "F"}, {0x11, "G"}, {0x12, "H"}, {0x13, "I"}, {0x14, "J"},
    {0x15, "K"}, {0x16, "L"}, {0x17, "M"}, {0x18, "N"}, {0x19, "O"}, {0x1A, "P"},
    {0x1B, "Q"}, {0x1C, "R"}, {0x1D, "S"}, {0x1E, "T"}, {0x1F, "U"}, {0x20, "V"},
    {0x21, "W"}, {0x22, "X"}, {0x23, "Y"}, {0x24, "Z"}, {0x36, "c"},
}};

// Builds a map from the table, then checks all 256 bytes, so a byte missing from the table must
// give kNothing rather than an empty string.
TEST(ChangePlayerLetter, EveryByteDecodesAsTheTableSays) {
  std::map<int, std::string> table;
  for (const LetterRow& row : kLetterTable) table[row.code] = row.shown;
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const auto it = table.find(byte);
    const Text expected = it == table.end() ? kNothing : Text(it->second);
    EXPECT_EQ(changeplayerletter(static_cast<std::uint8_t>(byte)), expected) << "byte " << byte;
  }
}

TEST(ChangePlayerLetter, TellingBytes) {
  EXPECT_EQ(changeplayerletter(0x0B), "A");
  EXPECT_EQ(changeplayerletter(0x24), "Z");
  EXPECT_EQ(changeplayerletter(0x36), "c");
  EXPECT_EQ(changeplayerletter(0x00), "");
  EXPECT_EQ(changeplayerletter(0x0A), "");
  // These bytes sit just outside the runs of the table: below 0x0A, after "Z" at 0x24, and on
  // either side of "c" at 0x36.
  EXPECT_EQ(changeplayerletter(0x09), kNothing);
  EXPECT_EQ(changeplayerletter(0x25), kNothing);
  EXPECT_EQ(changeplayerletter(0x35), kNothing);
  EXPECT_EQ(changeplayerletter(0x37), kNothing);
  EXPECT_EQ(changeplayerletter(0xFF), kNothing);
}

struct LetterBackCase {
  const char* letterchar;
  Text letterhex;
};

TEST(ChangePlayerLetterBack, EdgeCases) {
  // Letters match in either case except "c", which has its own code 0x36 while "C" gives 0x0D. A
  // space gives "00", "." gives an empty string rather than nothing, and digits, punctuation, the
  // empty string and any text longer than one byte (non-ASCII letters included) give nothing.
  const LetterBackCase cases[] = {
      {"A", "0B"},      {"a", "0B"},      {"z", "24"},      {"Z", "24"},      {"c", "36"},
      {"C", "0D"},      {"b", "0C"},      {"d", "0E"},      {"s", "1D"},      {" ", "00"},
      {".", ""},        {"", kNothing},   {"0", kNothing},  {"9", kNothing},  {"-", kNothing},
      {"'", kNothing},  {",", kNothing},  {"\t", kNothing}, {"é", kNothing},  {"É", kNothing},
      {"ı", kNothing},  {"ß", kNothing},  {"ｃ", kNothing}, {"AB", kNothing}, {"cc", kNothing},
      {"@", kNothing},  {"[", kNothing},  {"`", kNothing},  {"{", kNothing},
  };
  for (const LetterBackCase& c : cases) {
    EXPECT_EQ(changeplayerletterback(c.letterchar), c.letterhex) << '"' << c.letterchar << '"';
  }
}

// Derives the expected code for every one-byte string. "c" is checked before the lower-case range
// so it takes 0x36 instead of the range formula; for example, 'd' gives 0x0B + 3 = 0x0E, shown as
// "0E".
TEST(ChangePlayerLetterBack, EveryOneByteCharacter) {
  for (int value = 0; value <= 0xFF; ++value) {
    const char ch = static_cast<char>(value);
    const std::string text(1, ch);
    Text expected = kNothing;
    if (text == "c") {
      expected = "36";
    } else if (ch >= 'A' && ch <= 'Z') {
      expected = hexByte(static_cast<std::uint8_t>(0x0B + (ch - 'A')));
    } else if (ch >= 'a' && ch <= 'z') {
      expected = hexByte(static_cast<std::uint8_t>(0x0B + (ch - 'a')));
    } else if (text == ".") {
      expected = "";
    } else if (text == " ") {
      expected = "00";
    }
    EXPECT_EQ(changeplayerletterback(text), expected) << "character " << value;
  }
}

// The encoder must give exactly two hex digits, and those digits must read back to the table byte
// for every letter the decoder can show.
TEST(NameLetters, EveryShownLetterEncodesBackToItsCode) {
  int letters = 0;
  for (const LetterRow& row : kLetterTable) {
    const Text shown = changeplayerletter(row.code);
    ASSERT_TRUE(shown.has_value());
    if (shown->empty()) continue;  // 0x00 and 0x0A show nothing
    ++letters;
    const Text back = changeplayerletterback(*shown);
    ASSERT_TRUE(back.has_value()) << *shown;
    EXPECT_EQ(back->size(), 2u);
    EXPECT_EQ(codeTextToByte(*back), row.code) << *shown;
  }
  EXPECT_EQ(letters, 27);  // "A".."Z" and "c"
}

TEST(NameLetters, EveryCodeTheEncoderGivesDecodes) {
  // Space -> "00" shows nothing; every letter shows its capital (or "c").
  for (char ch = 'A'; ch <= 'Z'; ++ch) {
    // Works from lower case, so each case checks decode(encode(x)): lower-case letters come back
    // as capitals, except "c", which stays "c" because it encodes to 0x36.
    const std::string lower(1, static_cast<char>(ch - 'A' + 'a'));
    const Text code = changeplayerletterback(lower);
    ASSERT_TRUE(code.has_value());
    const std::string expected = lower == "c" ? "c" : std::string(1, ch);
    EXPECT_EQ(changeplayerletter(*codeTextToByte(*code)), expected);
  }
  // A space encodes to "00", and that byte decodes to an empty string, so spaces do not survive a
  // round trip.
  EXPECT_EQ(changeplayerletter(*codeTextToByte(*changeplayerletterback(" "))), "");
}

// --- positions ----------------------------------------------------

struct PositionRow {
  std::uint8_t code;
  const char* abbreviation;
  const char* codeText;
};
// Position codes are the even bytes from 0x00 to 0x16, each with the two-digit upper-case text the
// encoder must return.
constexpr std::array<PositionRow, 12> kPositionTable{{
    {0x00, "P", "00"},  {0x02, "C", "02"},  {0x04, "LF", "04"}, {0x06, "CF", "06"},
    {0x08, "RF", "08"}, {0x0A, "3B", "0A"}, {0x0C, "SS", "0C"}, {0x0E, "2B", "0E"},
    {0x10, "1B", "10"}, {0x12, "DH", "12"}, {0x14, "IF", "14"}, {0x16, "OF", "16"},
}};

TEST(PositionChange, EveryByteDecodesAsTheTableSays) {
  std::map<int, std::string> table;
  for (const PositionRow& row : kPositionTable) table[row.code] = row.abbreviation;
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const auto it = table.find(byte);
    const Text expected = it == table.end() ? kNothing : Text(it->second);
    EXPECT_EQ(positionchange(static_cast<std::uint8_t>(byte)), expected) << "byte " << byte;
  }
}

TEST(PositionChange, TellingBytes) {
  EXPECT_EQ(positionchange(0x0A), "3B");
  EXPECT_EQ(positionchange(0x10), "1B");
  EXPECT_EQ(positionchange(0x16), "OF");
  // An odd byte inside the range and any byte past 0x16 have no position.
  EXPECT_EQ(positionchange(0x01), kNothing);
  EXPECT_EQ(positionchange(0x17), kNothing);
  EXPECT_EQ(positionchange(0x18), kNothing);
}

TEST(PositionPut, EdgeCases) {
  // Abbreviations match in any mix of case, but a leading or trailing space, an extra character or
  // an unknown abbreviation gives nothing.
  const std::pair<const char*, Text> cases[] = {
      {"3B", "0A"}, {"1B", "10"},      {"lf", "04"},      {"Lf", "04"},      {"LF", "04"},
      {"lF", "04"}, {"ss", "0C"},      {"p", "00"},       {"of", "16"},      {"dh", "12"},
      {"", kNothing}, {"X", kNothing}, {"P1", kNothing},  {" P", kNothing},  {"P ", kNothing},
      {"3b ", kNothing}, {"4B", kNothing}, {"PP", kNothing}, {"é", kNothing},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(positionput(text), expected) << '"' << text << '"';
  }
}

TEST(Positions, EveryPositionRoundTrips) {
  for (const PositionRow& row : kPositionTable) {
    const Text shown = positionchange(row.code);
    ASSERT_EQ(shown, row.abbreviation);
    EXPECT_EQ(positionput(*shown), row.codeText);
    EXPECT_EQ(codeTextToByte(*positionput(*shown)), row.code);
    std::string lower = *shown;
    // The char is cast to unsigned char before std::tolower, because passing a negative value
    // other than EOF to it is undefined.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(positionput(lower), row.codeText) << lower;
  }
}

// --- counts -------------------------------------------------------

TEST(NumberChange, EdgeCases) {
  // Bytes 0 to 200 give their plain decimal text, for example 0xC8 gives "200"; 0xC9 (201) and
  // above give nothing.
  const std::pair<std::uint8_t, Text> cases[] = {
      {0x00, "0"},   {0x09, "9"},   {0x0A, "10"},      {0x10, "16"},      {0x17, "23"},
      {0x63, "99"},  {0x64, "100"}, {0xC8, "200"},     {0xC9, kNothing},  {0xFF, kNothing},
  };
  // The unary plus promotes the uint8_t to int, so the failure message prints a number rather than
  // a raw character.
  for (const auto& [byte, expected] : cases) EXPECT_EQ(numberchange(byte), expected) << +byte;
}

TEST(PutNumberChange, EdgeCases) {
  // Only the canonical decimal text of 0 to 200 is accepted: "0" passes, but "00", "07", signs,
  // spaces, decimals and hex prefixes fail. The result is two upper-case hex digits, for example
  // "100" gives "64".
  const std::pair<const char*, Text> cases[] = {
      {"0", "00"},      {"7", "07"},      {"9", "09"},      {"10", "0A"},     {"99", "63"},
      {"100", "64"},    {"200", "C8"},    {"201", kNothing}, {"255", kNothing}, {"07", kNothing},
      {" 7", kNothing}, {"7 ", kNothing}, {"+7", kNothing}, {"7.0", kNothing}, {"-1", kNothing},
      {"", kNothing},   {"00", kNothing}, {"1000", kNothing}, {"A", kNothing}, {"0x7", kNothing},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(putnumberchange(text), expected) << '"' << text << '"';
  }
}

TEST(PutNumberChange, OnlyThePlainDecimalFormsMatch) {
  // Every text of one to three digits: accepted exactly when it is the decimal text of 0..200.
  int accepted = 0;
  for (int length = 1; length <= 3; ++length) {
    int limit = 1;
    for (int i = 0; i < length; ++i) limit *= 10;
    for (int value = 0; value < limit; ++value) {
      std::string text = std::to_string(value);
      // Pads with zeros to the current length, so at length 3 the value 7 becomes "007". That text
      // is not plain and must be rejected, while 7 at length 1 is accepted. The accepted count is
      // 10 + 90 + 101 = 201.
      text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
      const bool plain = text == std::to_string(value) && value <= 200;
      const Text result = putnumberchange(text);
      EXPECT_EQ(result.has_value(), plain) << text;
      if (plain) {
        ++accepted;
        EXPECT_EQ(result, hexByte(static_cast<std::uint8_t>(value)));
      }
    }
  }
  EXPECT_EQ(accepted, 201);
}

// Takes a number rather than text, and has the same ceiling of 200 as the decimal encoder.
TEST(PutHomerunChange, EdgeCases) {
  EXPECT_EQ(puthomerunchange(0), "00");
  EXPECT_EQ(puthomerunchange(15), "0F");
  EXPECT_EQ(puthomerunchange(16), "10");
  EXPECT_EQ(puthomerunchange(200), "C8");
  EXPECT_EQ(puthomerunchange(201), kNothing);
  EXPECT_EQ(puthomerunchange(255), kNothing);
}

TEST(Counts, EveryCountByteRoundTrips) {
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const auto count = static_cast<std::uint8_t>(byte);
    const Text shown = numberchange(count);
    // Above 200 neither the decoder nor the numeric encoder gives a value.
    if (byte > 200) {
      EXPECT_EQ(shown, kNothing) << byte;
      EXPECT_EQ(puthomerunchange(count), kNothing) << byte;
      continue;
    }
    ASSERT_TRUE(shown.has_value()) << byte;
    EXPECT_EQ(*shown, std::to_string(byte));
    // Uniform number: the shown text is a key of putnumberchange.
    const Text numberhex = putnumberchange(*shown);
    ASSERT_TRUE(numberhex.has_value()) << *shown;
    EXPECT_EQ(numberhex->size(), 2u);
    EXPECT_EQ(codeTextToByte(*numberhex), count);
    // Other counts: the save turns the text into a number first.
    const Text numtext = puthomerunchange(static_cast<std::uint8_t>(std::stoi(*shown)));
    ASSERT_TRUE(numtext.has_value());
    EXPECT_EQ(numtext, hexByte(count));  // two digits, upper case
    EXPECT_EQ(codeTextToByte(*numtext), count);
  }
}

// --- ratings, throw style, stance codes --------------------------

TEST(BatPowChange, EdgeCases) {
  const std::pair<std::uint8_t, const char*> cases[] = {
      {0x00, "00"}, {0x09, "09"}, {0x0A, "0A"}, {0x0F, "0F"},
      {0x10, "10"}, {0x45, "45"}, {0x99, "99"}, {0xFF, "FF"},
  };
  for (const auto& [byte, expected] : cases) {
    // The two arguments are encoded independently: each becomes its own two hex digits, so a zero
    // in one slot must not change the other.
    const BatPowHex result = batpowchange(byte, 0x00);
    EXPECT_EQ(result.batpowhex1, expected);
    EXPECT_EQ(result.batpowhex2, "00");
    const BatPowHex swapped = batpowchange(0x00, byte);
    EXPECT_EQ(swapped.batpowhex1, "00");
    EXPECT_EQ(swapped.batpowhex2, expected);
  }
}

TEST(BatPowChange, EveryByteGivesItsTwoNibbles) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const auto first = static_cast<std::uint8_t>(byte);
    // The second byte runs downward from 0xFF, so the two arguments differ on every pass; an
    // output that swapped or reused one argument for both would fail.
    const auto second = static_cast<std::uint8_t>(0xFF - byte);
    const BatPowHex result = batpowchange(first, second);
    EXPECT_EQ(result.batpowhex1, (std::string{kDigits[first >> 4], kDigits[first & 0xF]}));
    EXPECT_EQ(result.batpowhex2, (std::string{kDigits[second >> 4], kDigits[second & 0xF]}));
    EXPECT_EQ(codeTextToByte(result.batpowhex1), first);
    EXPECT_EQ(codeTextToByte(result.batpowhex2), second);
  }
}

// The throw-style table: byte, suffix shown, byte the save writes for it.
struct ThrowRow {
  std::uint8_t byte;
  const char* suffix;
  std::uint8_t savedByte;
};
// Bytes 0x01 and 0x02 show the same suffix, as do 0x11 and 0x12 and 0x21 and 0x22. The third
// column is the single byte written back for that suffix.
constexpr std::array<ThrowRow, 9> kThrowTable{{
    {0x00, "", 0x00},   {0x01, "S", 0x01},  {0x02, "S", 0x01},
    {0x10, ">", 0x10},  {0x11, "S>", 0x11}, {0x12, "S>", 0x11},
    {0x20, "<", 0x20},  {0x21, "S<", 0x21}, {0x22, "S<", 0x21},
}};

TEST(PitThrowChange, EveryByteDecodesAsTheTableSays) {
  std::map<int, std::string> table;
  for (const ThrowRow& row : kThrowTable) table[row.byte] = row.suffix;
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const auto it = table.find(byte);
    const Text expected = it == table.end() ? kNothing : Text(it->second);
    EXPECT_EQ(pitthrowchange(static_cast<std::uint8_t>(byte)), expected) << "byte " << byte;
  }
  // Spot checks of bytes that lie between or beyond the table's groups.
  EXPECT_EQ(pitthrowchange(0x03), kNothing);
  EXPECT_EQ(pitthrowchange(0x13), kNothing);
  EXPECT_EQ(pitthrowchange(0x30), kNothing);
}

// The byte written back for a suffix must decode to that same suffix, so saving and reloading a
// throw style does not change what is shown.
TEST(PitThrowChange, TheByteTheSaveWritesShowsTheSameSuffix) {
  for (const ThrowRow& row : kThrowTable) {
    EXPECT_EQ(pitthrowchange(row.byte), row.suffix);
    EXPECT_EQ(pitthrowchange(row.savedByte), row.suffix) << +row.byte;
  }
}

TEST(PutFaceChange, EdgeCases) {
  // A single character gets a leading "0", even when it is not a digit, as "A" does not; every
  // other text, including the empty string, spaced text and non-hex text, comes back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "00"}, {"1", "01"}, {"9", "09"}, {"A", "A"},   {"a", "a"},   {"F", "F"},
      {"10", "10"}, {"57", "57"}, {"05", "05"}, {"", ""}, {" 5", " 5"}, {"5 ", "5 "},
      {"XYZ", "XYZ"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(putfacechange(text), expected) << text;
}

TEST(PutFaceChange, EveryStanceByteRoundTrips) {
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const auto code = static_cast<std::uint8_t>(byte);
    // For every byte, the code text passed through putfacechange must still read back to the same
    // byte.
    const std::string facehex = putfacechange(codeText(code));
    EXPECT_EQ(codeTextToByte(facehex), code) << "byte " << byte << " -> " << facehex;
  }
}

}  // namespace
}  // namespace zor
