/*
 * Checks how expression trees become VHDL text: where parentheses are needed, how operators are
 * spaced, and how literals, aggregates and names are written. Tests made of many small trees list
 * them as `Case` rows for `expectPrints`; the others build their trees directly in a
 * `TreeFixture`. Expected strings are exact, since a missing parenthesis or blank can change what
 * the text means when it is parsed again. The last test prints very deep trees.
 */
#include "syntax/printer/expression_printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "syntax/big_integer_value.h"
#include "tree_fixture.h"

namespace corvane::syntax::printer {
namespace {

using testing::TreeFixture;
using testing::wide;
using B = BinaryOp;
using U = UnaryOp;

// The tree is given as a function and not as a pointer, so that each row can be built in a fixture
// of its own when its turn comes.
struct Case {
  std::string expected;
  std::function<const Expression*(TreeFixture&)> build;
};

void expectPrints(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The fixture is declared before the tree is built and lives until the comparison is done, so
    // the nodes made through it are still there while the printer reads them.
    TreeFixture t;
    EXPECT_EQ(wide(printExpressionTop(*c.build(t))), c.expected);
  }
}

// Binary operators group to the left, so an operand of equal precedence stays bare on the left and
// is enclosed on the right: `a-b-c` against `a-(b-c)`. The same holds for `**`, where even
// `a**b**c` means the left grouping.
TEST(ExpressionPrinter, ParenthesesFollowPrecedence) {
  // A sign binds more loosely than `*`: the negated product prints as `-a*b`, while a negated left
  // factor needs `(-a)*b`. A sum under a sign is enclosed, as `-a+b` would negate `a` alone. Where
  // the tree already holds a parenthesis node, as in the second `(a+b)*c` row, no second pair is
  // added.
  expectPrints({
      {"a-b-c", [](TreeFixture& t) { return t.bin(B::Sub, t.bin(B::Sub, t.id("a"), t.id("b")), t.id("c")); }},
      {"a-(b-c)",
       [](TreeFixture& t) { return t.bin(B::Sub, t.id("a"), t.bin(B::Sub, t.id("b"), t.id("c"))); }},
      {"a**(b**c)",
       [](TreeFixture& t) { return t.bin(B::Exp, t.id("a"), t.bin(B::Exp, t.id("b"), t.id("c"))); }},
      {"a**b**c",
       [](TreeFixture& t) { return t.bin(B::Exp, t.bin(B::Exp, t.id("a"), t.id("b")), t.id("c")); }},
      {"(a+b)*c",
       [](TreeFixture& t) { return t.bin(B::Mul, t.bin(B::Add, t.id("a"), t.id("b")), t.id("c")); }},
      {"a+b*c", [](TreeFixture& t) { return t.bin(B::Add, t.id("a"), t.bin(B::Mul, t.id("b"), t.id("c"))); }},
      {"-(a+b)", [](TreeFixture& t) { return t.un(U::Minus, t.bin(B::Add, t.id("a"), t.id("b"))); }},
      {"-a*b", [](TreeFixture& t) { return t.un(U::Minus, t.bin(B::Mul, t.id("a"), t.id("b"))); }},
      {"not (-x)", [](TreeFixture& t) { return t.un(U::Not, t.un(U::Minus, t.id("x"))); }},
      {"not (a and b)", [](TreeFixture& t) { return t.un(U::Not, t.bin(B::And, t.id("a"), t.id("b"))); }},
      {"a+-b", [](TreeFixture& t) { return t.bin(B::Add, t.id("a"), t.un(U::Minus, t.id("b"))); }},
      {"(-a)*b", [](TreeFixture& t) { return t.bin(B::Mul, t.un(U::Minus, t.id("a")), t.id("b")); }},
      {"a?=b and c",
       [](TreeFixture& t) { return t.bin(B::And, t.bin(B::QEq, t.id("a"), t.id("b")), t.id("c")); }},
      {"a and (b or c)",
       [](TreeFixture& t) { return t.bin(B::And, t.id("a"), t.bin(B::Or, t.id("b"), t.id("c"))); }},
      {"a+xor b", [](TreeFixture& t) { return t.bin(B::Add, t.id("a"), t.un(U::ReductionXor, t.id("b"))); }},
      {"(??a)+b", [](TreeFixture& t) { return t.bin(B::Add, t.un(U::Condition, t.id("a")), t.id("b")); }},
      {"not (??a)", [](TreeFixture& t) { return t.un(U::Not, t.un(U::Condition, t.id("a"))); }},
      {"??a", [](TreeFixture& t) { return t.un(U::Condition, t.id("a")); }},
      {"a or b", [](TreeFixture& t) { return t.bin(B::Or, t.id("a"), t.id("b")); }},
      {"(a+b)*c",
       [](TreeFixture& t) { return t.bin(B::Mul, t.paren(t.bin(B::Add, t.id("a"), t.id("b"))), t.id("c")); }},
      {"(a)", [](TreeFixture& t) { return t.paren(t.id("a")); }},
      {"a&b sll 2",
       [](TreeFixture& t) { return t.bin(B::Sll, t.bin(B::Conc, t.id("a"), t.id("b")), t.num(2)); }},
      {"a=(b=c)", [](TreeFixture& t) { return t.bin(B::Eq, t.id("a"), t.bin(B::Eq, t.id("b"), t.id("c"))); }},
  });
}

// Operators spelled as words need blanks, or they would run into the names beside them: `a mod 8`
// would become `amod8`. Symbols such as `/=` separate the operands by themselves.
TEST(ExpressionPrinter, WordOperatorsAreSpacedAndSymbolsJoined) {
  expectPrints({
      {"a nand b", [](TreeFixture& t) { return t.bin(B::Nand, t.id("a"), t.id("b")); }},
      {"a mod 8", [](TreeFixture& t) { return t.bin(B::Mod, t.id("a"), t.num(8)); }},
      {"abs x", [](TreeFixture& t) { return t.un(U::Abs, t.id("x")); }},
      {"a/=b", [](TreeFixture& t) { return t.bin(B::NEq, t.id("a"), t.id("b")); }},
      {"a?/=b", [](TreeFixture& t) { return t.bin(B::QNEq, t.id("a"), t.id("b")); }},
      {"a ror b", [](TreeFixture& t) { return t.bin(B::Ror, t.id("a"), t.id("b")); }},
  });
}

// `+` stands at level 7. A context of 7 leaves the sum bare and a context of 8 encloses it, so the
// parentheses depend on the sum's level being strictly lower. A plain name is not enclosed even at
// 100.
TEST(ExpressionPrinter, ContextPrecedenceEnclosesOnlyLowerLevels) {
  TreeFixture t;
  const Expression* sum = t.bin(B::Add, t.id("a"), t.id("b"));
  EXPECT_EQ(wide(printExpressionPrec(7, *sum)), "a+b");
  EXPECT_EQ(wide(printExpressionPrec(8, *sum)), "(a+b)");
  EXPECT_EQ(wide(printExpressionPrec(100, *t.id("a"))), "a");
}

// Two adjacent hyphens start a VHDL comment and would hide the rest of the line, so a blank goes
// between them. This includes a hyphen that comes from a negative literal, as in `a- -1.5`, and
// not only from an operator.
TEST(ExpressionPrinter, NeverWritesACommentMarker) {
  expectPrints({
      {"a- -b", [](TreeFixture& t) { return t.bin(B::Sub, t.id("a"), t.un(U::Minus, t.id("b"))); }},
      {"- -b", [](TreeFixture& t) { return t.un(U::Minus, t.un(U::Minus, t.id("b"))); }},
      {"a- -1.5", [](TreeFixture& t) { return t.bin(B::Sub, t.id("a"), t.real(-1.5)); }},
  });
}

TEST(ExpressionPrinter, Literals) {
  TreeFixture t;
  EXPECT_EQ(wide(printExpressionTop(*t.num(10, "ns"))), "10 ns");
  EXPECT_EQ(wide(printExpressionTop(*t.num(10))), "10");
  // With the third field empty, the text is put together from base and digits as `16#FF#`. When it
  // is filled, as in `written` below, it is printed unchanged, with its colons, lower case and
  // exponent.
  const BasedDigits ff{"16", "FF", ""};
  EXPECT_EQ(wide(printExpressionTop(*t.expr(Literal{NumLiteral{Number{BaseLit{&ff}}, {}}}))),
            "16#FF#");
  const BasedDigits written{"16", "ff", "16:ff:E2"};
  EXPECT_EQ(wide(printExpressionTop(*t.expr(Literal{NumLiteral{Number{BaseLit{&written}}, {}}}))), "16:ff:E2");
  EXPECT_EQ(wide(printExpressionTop(*t.expr(Literal{NullLit{}}))), "null");
  EXPECT_EQ(wide(printExpressionTop(*t.expr(Literal{BaseString{BaseSpecifier::X, "8X\"F_F\""}}))), "8X\"F_F\"");
  EXPECT_EQ(wide(printExpressionTop(*t.expr(Allocator{AllocatorType{t.arena.make<Type>(t.type("node"))}}))), "new node");
  // This value has 30 digits, more than 64 bits can hold, and each digit must survive printing.
  IntegerValue big = makeIntegerValue(mpz_class("123456789012345678901234567890"), t.arena);
  EXPECT_EQ(wide(printExpressionTop(*t.expr(Literal{NumLiteral{Number{Constant{big}}, {}}}))),
            "123456789012345678901234567890");
  // The value is kept as 1 with a decimal exponent and is printed that way. Written out, it would
  // take a billion digits.
  IntegerValue scaled = makeScaledIntegerValue(mpz_class(1), 999999999, t.arena);
  EXPECT_EQ(wide(printExpressionTop(*t.expr(Literal{NumLiteral{Number{Constant{scaled}}, {}}}))),
            "1E999999999");
}

TEST(ExpressionPrinter, RealsInShortestRoundTripDigits) {
  struct Real {
    double value;
    const char* text;
  };
  // Values from 0.1 up to just below 1e7 print in plain form, and so does zero; smaller or larger
  // ones take an exponent. Hence `0.1` but `1.0e-2`, and `9999999.5` but `1.0e7`. Each text keeps
  // a digit after the point, because VHDL reads a literal without a point as an integer.
  for (const Real& r : std::vector<Real>{{0.01, "1.0e-2"},
                                         {10000000.0, "1.0e7"},
                                         {1234567.0, "1234567.0"},
                                         {0.5, "0.5"},
                                         {0.1, "0.1"},
                                         {3.0, "3.0"},
                                         {0.125, "0.125"},
                                         {1.25e8, "1.25e8"},
                                         {0.001, "1.0e-3"},
                                         {0.0, "0.0"},
                                         {1.05, "1.05"},
                                         {9999999.5, "9999999.5"},
                                         {1e22, "1.0e22"},
                                         {-2.5, "-2.5"}}) {
    TreeFixture t;
    EXPECT_EQ(wide(printExpressionTop(*t.real(r.value))), r.text) << r.value;
  }
}

TEST(ExpressionPrinter, AggregatesAndQualifiedExpressions) {
  TreeFixture t;
  auto positional = [&](const Expression* e) { return ElementAssociation{{}, e}; };
  EXPECT_EQ(wide(printExpressionTop(*t.expr(Aggregate{}))), "()");
  EXPECT_EQ(
      wide(printExpressionTop(*t.expr(Aggregate{t.list({positional(t.id("a")), positional(t.id("b"))})}))),
      "(a,b)");
  // The operand's parentheses belong to the qualified expression, so there is one pair after the
  // tick, and it stays when the list is empty.
  const Expression* qualified =
      t.expr(QualifiedExpression{t.arena.make<Qualification>(t.name("T"), t.list({positional(t.id("a")), positional(t.id("b"))}))});
  EXPECT_EQ(wide(printExpressionTop(*qualified)), "T'(a,b)");
  EXPECT_EQ(wide(printExpressionTop(*t.expr(QualifiedExpression{t.arena.make<Qualification>(t.name("T"), List<ElementAssociation>{})}))), "T'()");
  // Inside the aggregate the context starts again at 0.
  const Expression* inner = t.expr(Aggregate{t.list({positional(t.bin(B::Or, t.id("a"), t.id("b")))})});
  // At level 10 a bare `a or b` would be enclosed. Here only the aggregate's own pair appears, so
  // the outer level has not reached the element.
  EXPECT_EQ(wide(printExpressionPrec(10, *inner)), "(a or b)");
}

TEST(ExpressionPrinter, Names) {
  TreeFixture t;
  // A function named by an operator string prints as a call, with the quotes kept, and is not
  // turned into `x and y`.
  Name call{NameRootString{"and"},
            t.list<NameModifier>({NameModifierIndex{PortMap{t.list({t.id("x"), t.id("y")}), {}}}})};
  EXPECT_EQ(wide(printName(call)), "\"and\"(x,y)");
  EXPECT_EQ(wide(printName(Name{NameRootChar{U'x'}, {}})), "'x'");
  Name selected = t.name(
      "Data_In", {NameModifierSelected{NameRootIdent{"All"}}, NameModifierAttribute{"range", nullptr}});
  EXPECT_EQ(wide(printName(selected)), "Data_In.All'range");
}

TEST(ExpressionPrinter, LongChainsPrintWithoutRecursion) {
  constexpr int terms = 100000;
  TreeFixture t;
  const Expression* chain = t.id("a");
  // Each step puts the chain so far on the left, which gives a tree 100000 levels deep. A printer
  // that called itself for each level could run out of stack here.
  for (int i = 1; i < terms; ++i) chain = t.bin(B::Add, chain, t.id("a"));
  std::string printed = wide(printExpressionTop(*chain));
  // 100000 names and 99999 plus signs make 199999 characters.
  EXPECT_EQ(printed.size(), static_cast<std::size_t>(2 * terms - 1));
  EXPECT_EQ(printed.substr(0, 6), "a+a+a+");

  // Deep nesting on the right and through parentheses does not recurse either.
  const Expression* nested = t.id("b");
  // Each round adds three characters, `(`, `-` and `)`, around the single `b`, so the length is 3
  // * 100000 + 1. The parentheses keep the hyphens apart, so no blanks are added.
  for (int i = 0; i < terms; ++i) nested = t.paren(t.un(U::Minus, nested));
  std::string deep = wide(printExpressionTop(*nested));
  EXPECT_EQ(deep.substr(0, 4), "(-(-");
  EXPECT_EQ(deep.size(), static_cast<std::size_t>(3 * terms + 1));
}

}  // namespace
}  // namespace corvane::syntax::printer
