// Which characters end a line.
#include <gtest/gtest.h>

#include "editor/core/line_breaks.h"

namespace zor {
namespace {

TEST(LineBreaks, TheSevenMandatoryBreaksAndNothingElse) {
  const struct {
    char32_t c;
    bool breaks;
  } cases[] = {
      {U'\r', true},      {U'\n', true},      {U'\v', true},      {U'\f', true},       {U'\u0085', true},
      {U'\u2028', true},  {U'\u2029', true},  {U'\t', false},     {U' ', false},       {U'\0', false},
      {U'\u001C', false}, {U'\u001E', false}, {U'\u0084', false}, {U'\u0086', false},  {U'\u200B', false},
      {U'\u2027', false}, {U'\u202A', false}, {U'A', false},      {U'\U0001F600', false},
  };
  // Apart from the seven breaks, the cases are neighbours of those code points and other control,
  // space and format characters, each expected not to break; a failure prints the code point in
  // hex.
  for (const auto& c : cases) EXPECT_EQ(isLineBreak(c.c), c.breaks) << std::hex << static_cast<unsigned>(c.c);
}

}  // namespace
}  // namespace zor
