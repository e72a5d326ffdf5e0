/*
 * Checks keyword matching: reserved compares without regard to case, demands that the word ends
 * there, and then skips white space and comments. Up to the end of the word a failure gives the
 * input back; after it, a failure in the skipped part counts as consumed. The last test runs
 * several keywords through choiceReserved to see which error survives.
 */
#include "parser/lexical/reserved.h"

#include <gtest/gtest.h>

#include "parser/lexical/runtime_choice.h"
#include "parser/lexical/lexical_test_support.h"

namespace corvane::parser {
namespace {

using testing::errorLine;
using testing::firstHint;

// The reference stays valid while further tokens are made, because the cache holds each Token
// through its own pointer.
const Token& kw(std::string_view text) { return testing::tokenOf(text); }

// Offsets count bytes and columns count characters: the long s takes two bytes, so "signal"
// written with it, plus a space, ends at offset 8 but also column 8, not 9. Hints remain only
// where white space was the last thing skipped.
TEST(Reserved, MatchesWholeWordsInAnyCaseAndSkipsWhatFollows) {
  struct Case {
    std::string keyword, input;
    uint32_t off, line, col;
    std::string hint;
  } cases[] = {
      {"entity", "ENTITY foo", 7, 1, 8, "\"--\", \"/*\", white space"},
      {"entity", "Entity;", 6, 1, 7, ""},
      {"end", "end--note\nx", 10, 2, 1, "\"--\", \"/*\", white space"},
      {"end", "end", 3, 1, 4, ""},
      {"end", "end;", 3, 1, 4, ""},
      {"end", "end ;", 4, 1, 5, "\"--\", \"/*\", white space"},
      {"end", "end/**/x", 7, 1, 8, ""},
      {"signal", "\u017Fignal s", 8, 1, 8, "\"--\", \"/*\", white space"},  // long s folds to s
      {"package", "pac\u212Aage", 9, 1, 8, ""},                           // Kelvin sign folds to k
      {"assert", "a\u00DFert", 6, 1, 6, ""},                              // sharp s folds to ss
      {"case", "case? x", 4, 1, 5, ""},
      {"case?", "case? x", 6, 1, 7, "\"--\", \"/*\", white space"},
      {"read_mode", "READ_MODE)", 9, 1, 10, ""},
      {"if", "if(", 2, 1, 3, ""},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(reserved(p, kw(c.keyword)), ConsumedOk) << c.keyword << " on " << c.input;
    EXPECT_EQ(p.s.off, c.off) << c.input;
    EXPECT_EQ(p.s.line, c.line) << c.input;
    EXPECT_EQ(p.s.col, c.col) << c.input;
    EXPECT_EQ(firstHint(p), c.hint) << c.input;
  }
}

// Two kinds of failure differ in column. If the keyword matched but the word goes on, the error is
// at the extra character and expects nothing: column 7 for "entityx". Otherwise it is in column 1
// and quotes as many characters as the keyword has. Those six characters include the space in the
// sharp s row, so it fails here though the same word matches at the end of input.
TEST(Reserved, FailuresGiveTheInputBack) {
  struct Case {
    std::string keyword, input;
    uint32_t errCol;
    std::string error;
  } cases[] = {
      {"entity", "entityx", 7, "unexpected 'x' "},
      {"entity", "entity_x", 7, "unexpected '_' "},
      {"entity", "entity1", 7, "unexpected '1' "},
      {"end", "end\u00E9", 4, "unexpected '\u00E9' "},
      {"end", "end\u0301", 4, "unexpected '\u0301' "},
      {"end", "end\xF0\x9D\x90\x80", 4, "unexpected '\xF0\x9D\x90\x80' "},
      {"entity", "architecture is", 1, "unexpected \"archit\" expecting \"entity\" "},
      {"entity", "ent", 1, "unexpected \"ent\" expecting \"entity\" "},
      {"entity", "", 1, "unexpected end of input expecting \"entity\" "},
      {"is", "\u0130s x", 1, "unexpected \"\u0130s\" expecting \"is\" "},
      {"assert", "a\u00DFert x", 1, "unexpected \"a\u00DFert \" expecting \"assert\" "},
      {"in", " in", 1, "unexpected \" i\" expecting \"in\" "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(reserved(p, kw(c.keyword)), EmptyError) << c.keyword << " on " << c.input;
    EXPECT_EQ(p.s.off, 0u) << c.input;
    EXPECT_EQ(p.err.at.col, c.errCol) << c.input;
    EXPECT_EQ(errorLine(p), c.error) << c.input;
  }
}

TEST(Reserved, UnclosedCommentAfterTheKeywordIsConsumed) {
  Parser p("end /* x");
  EXPECT_EQ(reserved(p, kw("end")), ConsumedError);
  EXPECT_EQ(p.s.off, 8u);
  EXPECT_EQ(errorLine(p), "unexpected end of input expecting \"*/\" or character ");
}

TEST(Reserved, WordBoundaryErrorOutweighsTheOtherKeywords) {
  const char* const modes[] = {"in", "out", "inout", "buffer"};
  // The index runs over modes, so the 4 given to choiceReserved has to equal the array's length.
  auto mode = [&](Parser& p, size_t i) { return reserved(p, kw(modes[i])); };
  Parser p("inout x");
  EXPECT_EQ(choiceReserved(p, 4, mode), ConsumedOk);
  EXPECT_EQ(p.s.off, 6u);
  // "in" fails at the 'x' in column 3, the others in column 1; the further error wins, and their
  // expected keywords drop out.
  Parser q("inx : bit");
  EXPECT_EQ(choiceReserved(q, 4, mode), EmptyError);
  EXPECT_EQ(q.s.off, 0u);
  EXPECT_EQ(q.err.at.col, 3u);
  EXPECT_EQ(errorLine(q), "unexpected 'x' ");
}

}  // namespace
}  // namespace corvane::parser
