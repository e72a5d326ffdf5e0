/*
 * Feeds parseMode a table of texts and checks the outcome, the mode stored, the input left and,
 * where a row asks for it, the hints still pending. No match is EmptyOk with nothing consumed.
 */
#include <gtest/gtest.h>

#include "parser/declarations/interface_mode.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;
using syntax::Direction;

TEST(KeywordChoice, PortModes) {
  // A keyword must end where the word ends: "input" and "in_1" give no mode although they start
  // with "in", and they leave no hints, while "5" leaves all four words. White space and comments
  // after the keyword are consumed too.
  struct Case {
    std::string input;
    Outcome result;
    syntax::Opt<Direction> mode;
    std::string rest;
    std::string next;  // an error right after, with the pending hints
  } cases[] = {
      {"in x", ConsumedOk, Direction::In, "x", ""},
      {"IN x", ConsumedOk, Direction::In, "x", ""},
      {"out x", ConsumedOk, Direction::Out, "x", ""},
      {"inout x", ConsumedOk, Direction::InOut, "x", ""},
      {"InOut x", ConsumedOk, Direction::InOut, "x", ""},
      {"in out", ConsumedOk, Direction::In, "out", ""},
      {"buffer(", ConsumedOk, Direction::Buffer, "(", ""},
      {"in-- c\n;", ConsumedOk, Direction::In, ";", ""},
      {"in", ConsumedOk, Direction::In, "", ""},
      {"input", EmptyOk, {}, "input", "unexpected 'i' "},
      {"in_1", EmptyOk, {}, "in_1", "unexpected 'i' "},
      {"buffered", EmptyOk, {}, "buffered", "unexpected 'b' "},
      {"5", EmptyOk, {}, "5", "unexpected '5' expecting \"buffer\", \"in\", \"inout\", or \"out\" "},
      {"", EmptyOk, {}, "", "unexpected end of input expecting \"buffer\", \"in\", \"inout\", or \"out\" "},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::Opt<Direction> mode;
    EXPECT_EQ(parseMode(in.p, mode), c.result) << c.input;
    EXPECT_EQ(mode.has, c.mode.has) << c.input;
    // The value means something just when a mode was read.
    if (mode.has) {
      EXPECT_EQ(mode.value, c.mode.value) << c.input;
    }
    EXPECT_EQ(in.rest(), c.rest) << c.input;
    // An empty next column means that the hints of this row are not checked.
    if (!c.next.empty()) {
      EXPECT_EQ(hintsLine(in.p), c.next) << c.input;
    }
  }
}

}  // namespace
}  // namespace corvane::parser
