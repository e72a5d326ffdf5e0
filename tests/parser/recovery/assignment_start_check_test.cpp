#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "parser/kernel/nesting.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/parse_fixture.h"
#include "parser/random_pieces.h"
#include "parser/recovery/assignment_start_check.h"
#include "parser/statements/assignment_target.h"
#include "parser/concurrent/concurrent_statement_list.h"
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
  syntax::AssignmentTarget target;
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
  RandomPieces random(31);
  int ruledOutCount = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = random.text(kTokens, 14);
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
    Outcome r;
    if (shape.concurrent) {
      syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>> list;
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

// A broken statement before a quote: the skip steps through the quote one character at a time, so
// the calls after it stand in what the text read from before the quote takes for a string or a
// comment. Each of them is still ruled out from the text, never read level by level again.
TEST(AssignmentStart, RecoveryPastAQuoteIsLinear) {
  // A call broken by a control character, so that the statement cannot close.
  static constexpr std::string_view kBroken = "f(f(\x14" "f())";
  struct Case {
    const char* start;   // the statement's beginning, before the broken call
    const char* before;  // between the broken statement and the calls
    const char* after;   // after each stretch of calls
    bool concurrent;
  } cases[] = {
      {"if ", "\")", "", false},
      {"x := ", "\"/*\" -- */ ", "", false},  // a line comment begun in a block comment's place
      {"if ", "\"a\" & \"", "", false},
      {"", "\")", "", true},
      {"x <= ", "\"/*\" -- */ ", "", true},
      // After calls nested too deep to read: text that is no VHDL, an extended identifier, and
      // character literals holding a parenthesis or a quote, where a tick cannot stand (after "(",
      // a reserved word or a comment) and where only a tick can (after a name or a string).
      {"if ", "", "%", false},
      {"if ", "", "\\x\\", false},
      {"if ", "\"", "'('", false},
      {"if ", "", " and ')'", false},
      {"if ", "", "-- c\n'('", false},
      {"if ", "", "x'('", false},
      {"if ", "", "x /* c */ '\"'", false},
      {"if ", "", "\"\"'('", false},
      {"x <= ", "", "\\", true},
      {"x <= ", "", "x'('", true},
  };
  constexpr int kLevels = 300;  // past the nesting limit
  auto work = [](const Case& c, int stretches) {
    const std::string text = std::string(c.start) + std::string(kBroken) + c.before +
                             repeat(repeat("f(", kLevels) + c.after, stretches) + "\n";
    Input in(text);
    if (c.concurrent) {
      syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>> list;
      (void)parseConcurrentStatementList(in.p, ConcurrentListEnd::End, list);
    } else {
      syntax::StatementList list;
      (void)parseSequentialStatements(in.p, StatementListEnd::End, list);
    }
    EXPECT_FALSE(in.p.recovered.empty()) << c.before << c.after;
    return in.p.descents;
  };
  for (const Case& c : cases) {
    const uint64_t past = work(c, 2);
    const uint64_t farther = work(c, 4);
    // Fewer nesting levels entered than levels added: no place reads the calls after it.
    EXPECT_LE(farther - past, uint64_t{2 * kLevels})
        << c.start << kBroken << c.before << c.after << " " << past << " " << farther;
  }
}

// Asked at one place after another, as a recovery skip asks, the check answers as it does at each
// place alone, wherever the places stand in strings and comments of one another.
TEST(AssignmentStart, EachPlaceIsJudgedAsIfAlone) {
  static const char* const kTokens[] = {"f", "(", ")", " <= ", ";", " ", "\"", "--", "/*", "*/", "\n",
                                        "\r", "'('", "%", "x", ".", "a'b", "1"};
  RandomPieces random(7);
  int ruledOutLater = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = random.text(kTokens, 24);
    // The walk first: the check keeps what it read for the parser that asked last.
    std::vector<bool> walkedRuledOut;
    Input walked(text);
    for (uint32_t off = 0; off < text.size(); ++off) {
      walked.p.s = State();
      advance(walked.p.s, text, off);
      walkedRuledOut.push_back(noAssignmentStartAt(walked.p));
    }
    for (uint32_t off = 0; off < text.size(); ++off) {
      Input alone(text);
      advance(alone.p.s, text, off);
      const bool ruledOut = noAssignmentStartAt(alone.p);
      EXPECT_EQ(walkedRuledOut[off], ruledOut) << text << " at " << off;
      if (!ruledOut) continue;
      if (off > 0) ++ruledOutLater;
      EXPECT_FALSE(targetAndSymbolRead(text.substr(off))) << text << " at " << off;
    }
  }
  EXPECT_GT(ruledOutLater, 3000);
}

}  // namespace
}  // namespace corvane::parser
