#pragma once

// One row of a production's table of cases and the check that runs it.

#include <gtest/gtest.h>

#include <string>

#include "parser/kernel/parser.h"
#include "parser/parse_fixture.h"

namespace corvane::parser::testing {

struct ParseCase {
  std::string input;
  Outcome result;
  std::string valueOrError;  // the value's text after a success, the located error after a failure
  std::string rest;          // the input left after a success
};

// Runs `parse(p, node)` on the case's input and compares the outcome, then `text(node)` and the
// rest of the input, or the error (and, for an empty failure, that nothing was consumed).
template <class Node, class Parse, class Text>
void expectParse(const ParseCase& c, Parse&& parse, Text&& text) {
  Input in(c.input);
  Node node{};
  EXPECT_EQ(parse(in.p, node), c.result) << c.input;
  if (isOk(c.result)) {
    EXPECT_EQ(text(node), c.valueOrError) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  } else {
    EXPECT_EQ(errorAt(in.p), c.valueOrError) << c.input;
    if (c.result == EmptyError) { EXPECT_EQ(in.p.s.off, 0u) << c.input; }  // nothing consumed
  }
}

}  // namespace corvane::parser::testing
