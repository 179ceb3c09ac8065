#include "editor/core/utf8_text.h"

#include <array>

namespace zor {
namespace {

struct LeadRule {
  unsigned char first, last;  // the lead bytes the rule is for
  std::size_t length;
  unsigned char secondLow, secondHigh;  // what the second byte may be; shorter forms, surrogates and
                                        // values past U+10FFFF are kept out here
};

// The well-formed sequences, as Unicode's table of them lists them.
constexpr std::array<LeadRule, 8> kLeadRules{{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The size of `text` once each byte of a broken sequence is U+FFFD.
std::size_t sizeWithReplacements(std::string_view text) {
  std::size_t size = text.size();
  forEachCharacter(text, [&](const Utf8Character& c) {
    if (!c.wellFormed) size += kReplacementCharacter.size() - 1;
    return true;
  });
  return size;
}

}  // namespace

Utf8Character firstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {text.substr(0, 1), lead, true};
  const Utf8Character broken{text.substr(0, 1), U'\uFFFD', false};
  for (const LeadRule& rule : kLeadRules) {
    if (lead < rule.first || lead > rule.last) continue;
    if (text.size() < rule.length) return broken;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < rule.secondLow || second > rule.secondHigh) return broken;
    char32_t code = lead & (0x7F >> rule.length);
    for (std::size_t i = 1; i < rule.length; ++i) {
      const auto next = static_cast<unsigned char>(text[i]);
      if (!isContinuation(next)) return broken;
      code = code << 6 | (next & 0x3F);
    }
    return {text.substr(0, rule.length), code, true};
  }
  return broken;
}

std::size_t wellFormedUtf8Size(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return sizeWithReplacements(text);
}

std::string wellFormedUtf8(std::string text) {
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  bool broken = false;
  forEachCharacter(text, [&](const Utf8Character& c) { return !(broken = !c.wellFormed); });
  if (!broken) return text;
  std::string result;
  result.reserve(sizeWithReplacements(text));
  forEachCharacter(text, [&](const Utf8Character& c) {
    result += c.wellFormed ? c.bytes : kReplacementCharacter;
    return true;
  });
  return result;
}

}  // namespace zor
