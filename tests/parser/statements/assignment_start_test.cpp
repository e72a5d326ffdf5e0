#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "parser/kernel/nesting_limit_hits.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/parse_fixture.h"
#include "parser/statements/assignment_start.h"
#include "parser/statements/assignment_target.h"
#include "parser/statements/concurrent_statement_list.h"
#include "parser/statements/sequential_statement_list.h"

namespace corvane::parser {
namespace {

using namespace testing;

std::string repeat(std::string_view piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

bool ruledOut(std::string_view text) {
  Input in(text);
  return noAssignmentStartAt(in.p);
}

// Whether a target followed by "<=" or ":=" is read here, the way the statement-start tests do.
bool targetAndSymbolRead(std::string_view text) {
  Input in(text);
  syntax::LVar target;
  Seq seq(in.p);
  if (!seq(parseAssignmentTarget(in.p, target))) return false;
  auto lessEqual = [](Parser& q) { return symbol(q, Tok::LessEqual); };
  auto colonEqual = [](Parser& q) { return symbol(q, Tok::ColonEqual); };
  return seq(alt(in.p, lessEqual, colonEqual));
}

TEST(AssignmentStart, TheTextRulesATargetOut) {
  for (const char* text : {"f(f(1));", "f(f(1", "f(1;\n x <= 2;", "(a, b);", "(a, b) = c", "a b <= c", "x ;",
                           "a.b(1)(2) + 1", "f(x)'length <= 1", "a(1) < = 2", "f(g(h(1)) <= 2)", "x", "x\n",
                           "f(\"(\") + 1;", "f(1 /* ) <= */ + 2) + 3", "f(1 -- ) <=\n + 2) + 3",
                           "f(1 /* never closed ) <= 1", "f(\"never closed ) <= 1"}) {
    EXPECT_TRUE(ruledOut(text)) << text;
    EXPECT_FALSE(targetAndSymbolRead(text)) << text;
  }
  // Text that may hold a target and a symbol, or that the plain scan cannot count.
  for (const char* text : {"a <= 1;", "a(1) := 2;", "(a, b) <= c;", "r.f(3 downto 0) <= x;", "a -- c\n <= 1",
                           "a /* c */ <= 1", "f('(') <= 1;", "f(\")\") <= 1;", "f(\\)\\) <= 1;", "a.\\b\\ <= 1",
                           "caf\xC3\xA9(1) <= 2", "a\xC2\xA0<= 1", "1 <= 2", "\\e\\ <= 1", " a <= 1", "a\t(1)\n<= 2",
                           "f(1 -- c\r) <= 2", "f(\"a\"\"(\") <= 2", "f(1 /* ( */) <= 2"}) {
    EXPECT_FALSE(ruledOut(text)) << text;
  }
}

// Wherever the text rules a target out, reading one never succeeds.
TEST(AssignmentStart, RulingOutNeverHidesATarget) {
  static const char* const kTokens[] = {"f", "(", ")", ", ", " <= ", " := ", ";", " ", "'", "x", "1", " + ", ".",
                                        "-", "--", "\n", "\"", "'('", "<", "=", ":", "\\", " to ", "a'b", "%", "/*", "\r", "*/"};
  uint64_t seed = 31;
  auto next = [&seed](uint64_t n) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return (seed >> 33) % n;
  };
  int ruledOutCount = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const uint64_t length = 1 + next(14);
    for (uint64_t k = 0; k < length; ++k) text += kTokens[next(std::size(kTokens))];
    if (!ruledOut(text)) continue;
    ++ruledOutCount;
    EXPECT_FALSE(targetAndSymbolRead(text)) << text;
  }
  EXPECT_GT(ruledOutCount, 1000);
}

// A call nested far past the nesting limit is reported once; the skip to the next statement then
// costs each further level a few steps, never another descent to the limit.
TEST(AssignmentStart, RecoveryPastTheNestingLimitIsLinear) {
  struct Shape {
    const char* open;
    const char* close;
    bool concurrent;
  } shapes[] = {
      {"f(", ")", false}, {"f(a, ", ")", false}, {"f(", "", false},      {"(", ")", false},
      {"f(", ")", true},  {"f(a, ", ")", true},  {"a(1) <= f(", ")", true},
  };
  auto work = [](const Shape& shape, int levels) {
    const std::string text =
        "x <= " + repeat(shape.open, levels) + "1" + repeat(shape.close, levels) + ";\ny <= 2;\nend";
    Input in(text);
    const uint64_t hitsBefore = nestingLimitHitsOnThisThread();
    Res r;
    if (shape.concurrent) {
      syntax::List<syntax::Info<syntax::ArchConcurrentStatement>> list;
      r = parseConcurrentStatementList(in.p, ConcurrentListEnd::End, list);
    } else {
      syntax::StatementList list;
      r = parseSequentialStatements(in.p, StatementListEnd::End, list);
    }
    EXPECT_TRUE(isOk(r)) << shape.open;
    EXPECT_EQ(in.rest(), "end") << shape.open;
    EXPECT_FALSE(in.p.recovered.empty()) << shape.open;
    return nestingLimitHitsOnThisThread() - hitsBefore;
  };
  for (const Shape& shape : shapes) {
    const uint64_t past = work(shape, 1000);
    const uint64_t farther = work(shape, 2000);
    EXPECT_GT(past, 0u) << shape.open;
    // Text that resumes a statement every few hundred levels hits the limit again there, a
    // descent per stretch of fresh text; a descent per level would be a thousand more hits.
    EXPECT_LE(farther - past, 1000u / 64) << shape.open << " " << past << " " << farther;
  }
}

// The same when a string or a comment that never ends takes the rest of the input: no statement
// resumes after the call, and the skip still never descends again at each level.
TEST(AssignmentStart, RecoveryIntoTextThatNeverEndsIsLinear) {
  auto work = [](const char* tail, int levels) {
    const std::string text = "f(0(" + repeat("f(", levels) + "0" + repeat(")", 60) + tail + repeat(")", 60) + ";\nend";
    Input in(text);
    const uint64_t hitsBefore = nestingLimitHitsOnThisThread();
    syntax::StatementList list;
    (void)parseSequentialStatements(in.p, StatementListEnd::End, list);
    EXPECT_FALSE(in.p.recovered.empty()) << tail;
    return nestingLimitHitsOnThisThread() - hitsBefore;
  };
  for (const char* tail : {"\"", "/*", "\"/*", "-- "}) {
    const uint64_t past = work(tail, 1000);
    const uint64_t farther = work(tail, 2000);
    EXPECT_LE(farther - past, 1000u / 64) << tail << " " << past << " " << farther;
  }
}

}  // namespace
}  // namespace corvane::parser
