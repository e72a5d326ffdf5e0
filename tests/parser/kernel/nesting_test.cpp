#include <gtest/gtest.h>

#include <string>

#include "parser/expressions/constraints.h"
#include "parser/expressions/expression_fixture.h"
#include "parser/kernel/expression_memo.h"

namespace corvane::parser::testing {
namespace {

std::string repeat(std::string_view piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

ExpressionOutcome expressionWithoutTree(std::string_view text) {
  return runOn<const syntax::Expression*>(text, parseExpression, [](const syntax::Expression*) { return ""; });
}

TEST(ExpressionNesting, DeepNestingEndsInAParseError) {
  for (std::string open : {"(", "f(", "a(1, b(", "t'(", "x'length("}) {
    const std::string text = repeat(open, 400) + "x" + repeat(")", 400);
    ExpressionOutcome o = expressionWithoutTree(text);
    EXPECT_EQ(o.res, ConsumedError) << open;
    EXPECT_EQ(o.message, "nesting too deep ") << open;
  }
  const std::string fine = repeat("f(", 200) + "x" + repeat(")", 200);
  EXPECT_EQ(expressionWithoutTree(fine).res, ConsumedOk);
}

// The nesting levels a parse of the unclosed text entered: the work it did.
uint64_t descentsOf(const std::string& text) {
  syntax::Arena arena;
  Parser p(text, &arena);
  const syntax::Expression* value = nullptr;
  const Outcome r = parseExpression(p, value);
  EXPECT_FALSE(isOk(r) && p.s.off == text.size()) << text;
  return p.descents;
}

TEST(ExpressionNesting, UnclosedNestingCostsLinearWork) {
  // Every "(" after a name is read as an argument list, as a formal and as a slice; without the
  // memo each level would multiply the work (3^200 readings). Each level adds the same work; the
  // few levels come first, where work that multiplies still ends soon, and fails the test there.
  for (std::string open : {"f(", "f(g => ", "f(1 to ", "(a, ", "a(b) <= f("}) {
    auto work = [&](int levels) { return descentsOf(repeat(open, levels) + "x"); };
    const uint64_t four = work(4), eight = work(8), twelve = work(12);
    ASSERT_EQ(twelve - eight, eight - four) << open;
    const uint64_t perLevel = (eight - four) / 4;
    EXPECT_LE(work(200), four + 196 * perLevel) << open;
  }
}

// A level of nested calls is three bytes of text ("f(" and ")"); its tree must stay within 64
// bytes, an expression node and the name's one suffix, so that a program that holds such a tree
// beside the rest of a file stays within 25 bytes per byte of text.
TEST(ExpressionNesting, EachLevelOfNestedCallsKeepsTwoSmallNodes) {
  // The arena bytes of many closed nestings `depth` deep, taken in chunks small beside their sum.
  auto treeBytes = [](int depth) {
    const std::string text = repeat("f(", depth) + "1" + repeat(")", depth);
    syntax::Arena arena;
    for (int copy = 0; copy < 100; ++copy) {
      Parser p(text, &arena);
      const syntax::Expression* e = nullptr;
      EXPECT_EQ(parseExpression(p, e), ConsumedOk);
      EXPECT_EQ(p.s.off, text.size());
    }
    return arena.reservedBytes();
  };
  const std::size_t perLevel = (treeBytes(200) - treeBytes(100)) / (100 * 100);
  EXPECT_LE(perLevel, 64u);
}

TEST(ExpressionNesting, NestedRecordConstraintsEndInAParseError) {
  const std::string text = repeat("(a", 400) + repeat(")", 400);
  syntax::Arena arena;
  Parser p(text, &arena);
  const syntax::TypeConstraint* c = nullptr;
  EXPECT_FALSE(isOk(parseTypeConstraint(p, c)));
}

// The memo replays remembered parses; they must be indistinguishable from parsing again.
TEST(ExpressionNesting, MemoChangesNothingButTheCost) {
  const char* texts[] = {
      "f(1 to 3", "f(x => 1, 2)", "a(b(1) to c'high)", "f(g(h(1 +", "f(a)(b to c)(d => e, f)",
      "a(1 to 3, 5)", "f(1 + )", "x(y z)", "(a, b => c)", "t'(a | b to c => d, others => e)",
      "new t'(f(1), g(2 to 3))", "f(a'length(3) downto 0)",
  };
  for (const char* text : texts) {
    ExpressionOutcome withMemo = expression(text);
    Parser other("");
    MemoScope disable(other);  // the memo belongs to `other` now, so the parse below runs without it
    ExpressionOutcome withoutMemo = expression(text);
    EXPECT_EQ(withMemo, withoutMemo) << text;
  }
}

// Random token soups: every production that backtracks gives the same outcome, state, tree and
// error or hints with and without the memo.
TEST(ExpressionNesting, MemoChangesNothingOnRandomInput) {
  static const char* const kTokens[] = {"f", "(", ")", ", ", " => ", " to ", "others", " | ", "'", "x",
                                        "1", " + ", "new ", " range ", ";", " ", "a'range", "'(", ".", "-"};
  uint64_t seed = 12345;
  auto next = [&seed](uint64_t n) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return (seed >> 33) % n;
  };
  auto typeConstraint = [](std::string_view text) {
    return runOn<const syntax::TypeConstraint*>(text, parseTypeConstraint,
                                                [](const syntax::TypeConstraint* c) { return dump(*c); });
  };
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const uint64_t length = 1 + next(14);
    for (uint64_t k = 0; k < length; ++k) text += kTokens[next(std::size(kTokens))];
    const ExpressionOutcome withMemo = expression(text);
    const ExpressionOutcome constraintWithMemo = typeConstraint(text);
    Parser other("");
    MemoScope disable(other);
    EXPECT_EQ(withMemo, expression(text)) << text;
    EXPECT_EQ(constraintWithMemo, typeConstraint(text)) << text;
  }
}

// Near the nesting limit a remembered parse may only stand for one at another depth when neither
// reaches the limit.
TEST(ExpressionNesting, MemoRespectsTheNestingLimit) {
  auto parseFrom = [](Parser& p, uint32_t depth) {
    p.s = State();
    p.depth = depth;
    const syntax::Expression* e = nullptr;
    ExpressionOutcome o;
    o.res = parseExpression(p, e);
    o.end = p.s.off;
    o.message = isOk(o.res) ? hintsLine(p) : errorLine(p);
    return o;
  };
  const std::string texts[] = {repeat("f(", 7) + "x" + repeat(")", 7), repeat("a(b => ", 6) + "x",
                               repeat("f(1 to ", 6) + "x)"};
  for (const std::string& text : texts) {
    for (uint32_t first = kMaxNesting - 9; first <= kMaxNesting; ++first) {
      for (uint32_t second = kMaxNesting - 9; second <= kMaxNesting; ++second) {
        // Both parses in one memo scope: the second may replay what the first remembered.
        syntax::Arena arena;
        Parser p(text, &arena);
        MemoScope keep(p, Rereading::Yes);
        parseFrom(p, first);
        ExpressionOutcome replayed = parseFrom(p, second);
        syntax::Arena freshArena;
        Parser fresh(text, &freshArena);
        EXPECT_EQ(replayed, parseFrom(fresh, second)) << text << " at depth " << second << " after " << first;
      }
    }
  }
  // A parse that replayed a deeper one is as deep as that one.
  const std::string text = "f(f(f(x)))";
  syntax::Arena arena;
  Parser p(text, &arena);
  MemoScope keep(p, Rereading::Yes);
  p.s = State{2, 1, 3};
  p.depth = 11;
  const syntax::Expression* e = nullptr;
  ASSERT_EQ(parseExpression(p, e), ConsumedOk);  // the inner call, remembered
  ASSERT_EQ(parseFrom(p, 10).res, ConsumedOk);   // the outer one replays it
  ExpressionOutcome deep = parseFrom(p, kMaxNesting - 2);
  EXPECT_EQ(deep.message, "nesting too deep ");
}

}  // namespace
}  // namespace corvane::parser::testing
