// The core reads a file's UTF-8 as the window's toolkit reads it: were they to differ, the
// window and zor-roster would hold different texts for the same team data file.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/utf8_text.h"

namespace zor::testing {
namespace {

std::string hex(std::string_view bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    char two[4];
    std::snprintf(two, sizeof two, "%02X ", b);
    out += two;
  }
  return out;
}

QString asQt(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::size_t coreCharacters(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::size_t count = 0;
  forEachCharacter(bytes, [&](const Utf8Character&) { return ++count > 0; });
  return count;
}

// Where the core and Qt differ on `bytes`: the text, its size, or its count of characters.
std::string difference(std::string_view bytes) {
  const QString qt = asQt(bytes);
  const std::string qtBytes = qt.toUtf8().toStdString();
  const std::string core = wellFormedUtf8(std::string(bytes));
  if (core != qtBytes) return hex(bytes) + "-> core " + hex(core) + "but Qt " + hex(qtBytes);
  if (wellFormedUtf8Size(bytes) != qtBytes.size()) return hex(bytes) + "-> size";
  if (coreCharacters(bytes) != static_cast<std::size_t>(qt.toUcs4().size())) {
    return hex(bytes) + "-> characters";
  }
  return {};
}

TEST(Utf8AsTheWindowReadsIt, BrokenSequencesAndByteOrderMarksWhereverTheyStandInACell) {
  const std::vector<std::string> sequences{
      "\xEF\xBB\xBF",          // byte order mark
      "\xEF\xBB\xBF\xEF\xBB\xBF",
      "\xEF\xBB",              // a mark cut short
      "\xC0\x80",              // overlong forms
      "\xE0\x80\xAF",
      "\xF0\x8F\xBF\xBF",
      "\xC1\xBF",
      "\xED\xA0\x80",          // encoded surrogates
      "\xED\xBF\xBF",
      "\xF4\x90\x80\x80",      // past U+10FFFF
      "\xF5\x80\x80\x80",
      "\xF8\x88\x80\x80\x80",
      "\xFF",
      "\xFE",
      "\x80",                  // stray continuations
      "\x80\xBF",
      "\xC3",                  // cut short
      "\xE2\x82",
      "\xF0\x9F\x98",
      "\xE2\x82\xE2\x82\xAC",  // cut short by the next lead
      "\xC2\x9B",              // C1 controls
      "\xC2\x85",
      "\x1B",
      std::string("\0", 1),
      "\xED\x9F\xBF",          // the edges of what is well formed
      "\xEE\x80\x80",
      "\xE0\xA0\x80",
      "\xF0\x90\x80\x80",
      "\xF4\x8F\xBF\xBF",
      "\xEF\xBF\xBD",
      "\xEF\xBF\xBF",
  };
  std::vector<std::string> differences;
  for (const std::string& sequence : sequences) {
    for (const char* before : {"", "a", "\xC3\xA9", "\xEF\xBB\xBF"}) {
      for (const char* after : {"", "z", "\xE2\x82\xAC", "\x80"}) {
        const std::string d = difference(before + sequence + after);
        if (!d.empty()) differences.push_back(d);
      }
    }
  }
  EXPECT_TRUE(differences.empty()) << differences.size() << " differ, first " << differences.front();
}

// Every text of up to four bytes taken from the bytes at the edges of UTF-8's ranges.
TEST(Utf8AsTheWindowReadsIt, EveryShortTextOfTheBytesAtTheEdges) {
  const std::vector<char> edges{'\x00', 'A',    '\x7F', '\x80', '\x8F', '\x90', '\x9F', '\xA0', '\xBB',
                                '\xBF', '\xC0', '\xC1', '\xC2', '\xDF', '\xE0', '\xE1', '\xEC', '\xED',
                                '\xEE', '\xEF', '\xF0', '\xF1', '\xF4', '\xF5', '\xFF'};
  std::vector<std::string> differences;
  std::vector<std::string> texts{""};
  for (int length = 1; length <= 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : texts) {
      for (char byte : edges) {
        longer.push_back(text + byte);
        const std::string d = difference(longer.back());
        if (!d.empty()) differences.push_back(d);
      }
    }
    texts = std::move(longer);
  }
  EXPECT_TRUE(differences.empty()) << differences.size() << " differ, first " << differences.front();
}

}  // namespace
}  // namespace zor::testing
