#include "services/symbols/name_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::services {
namespace {

// The place of the name "x" in each text, asked from the text's start (line 1, column 1).
TEST(NamePlace, ANameIsPlacedOnItsOwnLineInUtf16Units) {
  struct Case {
    std::string text;
    NamePlace expected;
  };
  const std::vector<Case> cases = {
      {"u1: entity work.x;", {1, 16, 1}},
      {"u1:\r\n  entity work.x;", {2, 14, 1}},           // a statement whose name is on its next line
      {"a\rb\n\t\xF0\x9F\x98\x80 x", {3, 4, 1}},         // a lone carriage return ends a line too
  };
  for (const Case& c : cases) {
    const std::string_view text = c.text;
    EXPECT_EQ(namePlaceOf(text, syntax::SourcePos{}, text.substr(text.rfind('x'), 1)), c.expected) << c.text;
  }
  // A name that is no view into the text has no place.
  const std::string text = "x", elsewhere = "x";
  EXPECT_EQ(namePlaceOf(text, syntax::SourcePos{}, elsewhere), NamePlace{});
}

}  // namespace
}  // namespace corvane::services
