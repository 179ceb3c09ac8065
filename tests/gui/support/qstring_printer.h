#pragma once
// A QString in a test's failure message: its text in quotes, with every character outside
// printable ASCII as \uXXXX.

#include <QString>
#include <cstdio>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"';
  for (QChar c : text) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
      *os << static_cast<char>(c.unicode());
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", c.unicode());
      *os << escaped;
    }
  }
  *os << '"';
}
