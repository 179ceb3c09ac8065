#pragma once
// The characters of a UTF-8 text, read as the window's toolkit reads them, so that the window
// and the command line see the same characters in any file.

#include <cstddef>
#include <string>
#include <string_view>

namespace zor {

inline constexpr std::string_view kReplacementCharacter = "\uFFFD";
inline constexpr std::string_view kByteOrderMark = "\uFEFF";

struct Utf8Character {
  std::string_view bytes;  // one well-formed sequence, or the one byte of a broken one
  char32_t code;           // U+FFFD for a byte of a broken sequence
  bool wellFormed;
};

// The character at the start of a non-empty `text`. A byte that begins no well-formed
// sequence is a character of its own: a stray continuation byte, C0, C1, F5 to FF, the lead
// of an overlong form, of an encoded surrogate, of a value past U+10FFFF or of a sequence cut
// short; the bytes after such a lead are read afresh.
Utf8Character firstCharacter(std::string_view text);

// Calls `visit` with each character of `text` in turn while it returns true.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const Utf8Character c = firstCharacter(text);
    if (!visit(c)) return;
    text.remove_prefix(c.bytes.size());
  }
}

// The text as the toolkit's UTF-8 decoding gives it back: a U+FEFF at its start is dropped
// and each byte of a broken sequence becomes U+FFFD. A text that needs neither is returned
// as it came, without a copy.
std::string wellFormedUtf8(std::string text);

// The size in bytes of wellFormedUtf8(text), without making it.
std::size_t wellFormedUtf8Size(std::string_view text);

}  // namespace zor
