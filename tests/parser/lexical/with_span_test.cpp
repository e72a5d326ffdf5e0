/*
 * Runs withSpan over a made-up parser step and checks the start and end positions put around the
 * step's value, and that a failure's outcome and error come through unchanged. Step chooses how
 * many bytes are consumed and how the run ends. The last test checks a node built from fixed
 * parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexical_test_support.h"
#include "parser/lexical/fixed_nodes.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

// Consumes the given number of bytes, then fails or succeeds as told.
struct Step {
  uint32_t bytes;
  Outcome res;
  Outcome operator()(Parser& p, int& value) const {
    // The move comes before the failure, so the error lies after the consumed bytes: on "ab", one
    // byte blames 'b' and none blames 'a'.
    advance(p.s, p.text, bytes);
    value = 7;
    if (!isOk(res)) p.failChunk(1, ExpSet::of(token(Tok::Semicolon).id));
    return res;
  }
};

TEST(Located, WithInfoSpansWhatTheParserConsumed) {
  struct Case {
    std::string input;
    Step step;
    uint32_t startLine, startCol, endLine, endCol;
  } cases[] = {
      {"work ;", {4, ConsumedOk}, 2, 9, 2, 13},
      {"work  ;", {6, ConsumedOk}, 2, 9, 2, 15},  // trailing blanks skipped by the parser belong to the span
      {";", {0, EmptyOk}, 2, 9, 2, 9},
      {"a\n\tb", {4, ConsumedOk}, 2, 9, 3, 10},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    p.s.line = 2;
    p.s.col = 9;
    syntax::Spanned<int> out{};
    EXPECT_EQ(withSpan(p, out, c.step), c.step.res) << c.input;
    EXPECT_EQ(out.value, 7);
    EXPECT_EQ(out.start, (syntax::SourcePos{0, c.startLine, c.startCol})) << c.input;
    EXPECT_EQ(out.end.line, c.endLine) << c.input;
    EXPECT_EQ(out.end.col, c.endCol) << c.input;
    EXPECT_EQ(out.end.offset, c.step.bytes) << c.input;
  }
  for (Outcome failure : {EmptyError, ConsumedError}) {
    Parser p("ab");
    syntax::Spanned<int> out{};
    EXPECT_EQ(withSpan(p, out, Step{failure == ConsumedError ? 1u : 0u, failure}), failure);
    EXPECT_EQ(errorLine(p), failure == ConsumedError ? "unexpected 'b' expecting ';' " : "unexpected 'a' expecting ';' ");
  }
}

TEST(Located, NodesWithFixedParts) {
  syntax::Expression name{syntax::NameExpr{}};
  syntax::ElementAssociation others = othersAssociation(&name);
  ASSERT_EQ(others.choices().size(), 1u);
  EXPECT_TRUE(std::holds_alternative<syntax::Others>(others.choices()[0]));
  EXPECT_EQ(others.value, &name);
}

}  // namespace
}  // namespace corvane::parser
