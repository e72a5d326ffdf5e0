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

// Names asked in the order they stand, as those of a long enumeration on one line, cost one pass
// over the text; asked again out of order, each is placed as it is alone.
TEST(NamePlace, APlacerReadsTheTextOnceForNamesInOrder) {
  std::string text = "type t is (";
  const std::size_t names = 20000;
  for (std::size_t i = 0; i < names; ++i) text += (i ? ", \xF0\x9F\x98\x80x" : "x") + std::to_string(i);
  text += ");\nconstant\r\n\tlast : t := x0;";
  const std::string_view view = text;
  std::vector<std::string_view> found;
  for (std::size_t at = view.find('x'); at < view.find(')'); at = view.find('x', at + 1))
    found.push_back(view.substr(at, view.find_first_of(",)", at) - at));
  found.push_back(view.substr(view.find("last"), 4));
  NamePlacer placer(view);
  std::vector<NamePlace> places;
  for (std::string_view name : found) places.push_back(placer.placeOf(syntax::SourcePos{}, name));
  ASSERT_EQ(places.size(), names + 1);
  EXPECT_LE(placer.bytesRead(), 2 * text.size());  // each name read twice at most, not the line before it
  EXPECT_EQ(places[1], (NamePlace{1, 17, 2}));  // after "type t is (x0, " and a character of two units
  EXPECT_EQ(places.back(), (NamePlace{3, 1, 4}));  // CR LF ends one line; a tab is one unit
  for (std::size_t i : {std::size_t{0}, names - 1, std::size_t{7}, names})
    EXPECT_EQ(placer.placeOf(syntax::SourcePos{}, found[i]), namePlaceOf(text, syntax::SourcePos{}, found[i])) << i;
}

}  // namespace
}  // namespace corvane::services
