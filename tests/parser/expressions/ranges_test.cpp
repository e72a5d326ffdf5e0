/*
 * Tables of source texts run through the range and constraint parsers, each row giving the
 * outcome, the offset where the parser stops, and either the dumped tree or the error message. The
 * offset counts the blanks and comments taken after the last token, so "0 to 7 )" ends at 7, on
 * the parenthesis. The tests climb from a single range to the constraints built on it. What they
 * pin down above all is where each parser commits: before that point a failure is an EmptyError at
 * offset 0, after it a ConsumedError further on.
 */
#include <gtest/gtest.h>

#include "parser/expressions/constraints.h"
#include "parser/expressions/expression_fixture.h"
#include "parser/expressions/ranges.h"

namespace corvane::parser::testing {
namespace {

// dump is an overloaded name, so each of these wrappers stands for one overload and can be handed
// on as a function. The two that take pointers show null as "absent", which lets a row tell a
// missing constraint from a parsed one.
std::string showRange(const syntax::Range& r) { return dump(r); }
std::string showConstraint(const syntax::RangeConstraint& r) { return dump(r); }
std::string showOptionalConstraint(const syntax::RangeConstraint* r) { return r ? dump(*r) : "absent"; }
std::string showTypeConstraint(const syntax::TypeConstraint* c) { return c ? dump(*c) : "absent"; }

// A starting value for the parsers that write a RangeConstraint by value. It is there to be
// overwritten and not to be shown, since dump follows both bounds of a range.
const syntax::RangeConstraint kNoRange{syntax::RangeRange{}};

TEST(Ranges, DirectedRanges) {
  // The message can quote more than the token at fault: for "a = b to c" the offset is 2, on the
  // "=", and the quoted text runs on from there. Parentheses lift the limit on relations, because
  // "(a = b)" is a primary and so a valid bound.
  const Row cases[] = {
      {"0 to 7", ConsumedOk, 6, "0 to 7"},
      {"15 DOWNTO 0", ConsumedOk, 11, "15 downto 0"},
      {"15 DownTo 0", ConsumedOk, 11, "15 downto 0"},
      {"width-1 downto 0", ConsumedOk, 16, "(- width 1) downto 0"},
      // A bound is a simple expression: a relation or a logical one before a direction is refused
      // at its operator, and the right bound ends before one.
      {"a = b to c", ConsumedError, 2, R"~(unexpected "= b to" expecting "downto" or "to" )~"},
      {"a and b downto c", ConsumedError, 2, R"~(unexpected "and b " expecting "downto" or "to" )~"},
      {"(a = b) to c", ConsumedOk, 12, "agg[(= a b)] to c"},
      {"0 to 3 = 3", ConsumedOk, 7, "0 to 3"},
      {"0 to a or b", ConsumedOk, 7, "0 to a"},
      {"0 to 7 )", ConsumedOk, 7, "0 to 7"},
      {"0 -- c\n to /* c */ 7", ConsumedOk, 20, "0 to 7"},
      {"0 7", ConsumedError, 2, R"~(unexpected '7' expecting "downto", "to", '\', '_', letter, or the rest of term )~"},
      {"0 to", ConsumedError, 4, R"~(unexpected end of input expecting '+', '-', '_', letter, or term )~"},
      // A number takes the identifier after it as its unit name: "tox" is no misspelt keyword here.
      {"0 tox 7", ConsumedError, 6, R"~(unexpected '7' expecting "downto", "to", '_', letter, or the rest of term )~"},
      {"to 7", EmptyError, 0, R"(unexpected reserved word "to" expecting "??", '+', '-', or term )"},
  };
  for (const Row& c : cases) expectRow<syntax::Range>(c, parseDirectedRange, showRange);
}

TEST(Ranges, RangeTailAfterALeftBound) {
  // The left bound is not in these texts: the parser gets it ready made and starts at the
  // direction. That is why results begin with "a" while the input does not. "tox" fails at offset
  // 0 because a direction must end where the word ends.
  const Row cases[] = {
      {"to b", ConsumedOk, 4, "a to b"},
      {"DOWNTO 0", ConsumedOk, 8, "a downto 0"},
      {"to -- c\n b", ConsumedOk, 10, "a to b"},
      {"to b + 1", ConsumedOk, 8, "a to (+ b 1)"},
      {")", EmptyError, 0, R"~(unexpected ')' expecting "downto" or "to" )~"},
      {"tox", EmptyError, 0, "unexpected 'x' "},
      // The right bound is a simple expression: no "??" begins it.
      {"to )", ConsumedError, 3, R"~(unexpected ')' expecting "--", "/*", '+', '-', '_', letter, term, or white space )~"},
  };
  // The arena holds the left bound, and the parsed ranges point to it, so it has to outlive the
  // loop that dumps them.
  syntax::Arena arena;
  // A plain name with no suffixes, which dumps as "a".
  const syntax::Expression* a = arena.make<syntax::Expression>(syntax::NameExpr{syntax::Name{syntax::NameRootIdent{"a"}, {}}});
  for (const Row& c : cases)
    expectRow<syntax::Range>(c, [a](Parser& p, syntax::Range& r) { return parseRange(p, State{}, a, r); }, showRange);
}

TEST(Ranges, DiscreteRanges) {
  // An attribute such as a'range is a whole discrete range by itself, yet "a'range to 3" must not
  // stop after it: there the attribute is the left bound of a directed range. The failing rows end
  // at offset 0, but their messages still tell of the furthest point reached, as with the ";" in
  // "a'range(1;".
  const Row cases[] = {
      {"0 to 3", ConsumedOk, 6, "0 to 3"},
      {"a'range", ConsumedOk, 7, "a'range"},
      {"a'RANGE ;", ConsumedOk, 8, "a'RANGE"},
      {"a'range(1)", ConsumedOk, 10, "a'range(1)"},
      {"x(1).f'reverse_range", ConsumedOk, 20, "x(1).f'reverse_range"},
      {"a 'range", ConsumedOk, 8, "a'range"},
      {"a'range to 3", ConsumedOk, 12, "a'range to 3"},
      // Every failure gives the input back.
      // The blank after the tick: read as an expression (a'range), it lacks a direction.
      {"a' range", EmptyError, 0,
       R"~(unexpected end of input expecting "downto", "to", ''', '(', '.', '_', letter, or the rest of term )~"},
      {"a'signal", EmptyError, 0, R"~(unexpected reserved word "signal" )~"},
      {"a'SIGNAL", EmptyError, 0, R"~(unexpected reserved word "SIGNAL" )~"},
      {"a'range(;", EmptyError, 0, R"~(unexpected ';' expecting "??", '+', '-', '_', letter, or term )~"},
      {"a'range(1;", EmptyError, 0, R"~(unexpected ';' expecting ')', 'E', '\', '_', 'e', letter, or the rest of term )~"},
      {"a'range(1, 2)", EmptyError, 0, R"~(unexpected ',' expecting ')', 'E', '\', '_', 'e', letter, or the rest of term )~"},
      {"a ;", EmptyError, 0,
       R"~(unexpected ';' expecting "--", "/*", "downto", "to", ''', '(', '.', '_', letter, the rest of term, or white space )~"},
  };
  for (const Row& c : cases) expectRow<syntax::RangeConstraint>(c, parseDiscreteRange, showConstraint, kNoRange);
}

TEST(Ranges, RangeConstraints) {
  // The constraint is optional, so a missing keyword is a success with a null result. "ranges" and
  // "range_x" count as missing too, since the keyword must be a whole word. Once "range" is read
  // the parser is committed, and a bad range after it is a ConsumedError.
  const Row cases[] = {
      {";", EmptyOk, 0, "absent"},
      {"range 0 to 7", ConsumedOk, 12, "0 to 7"},
      {"RANGE a'range", ConsumedOk, 13, "a'range"},
      {"ranges", EmptyOk, 0, "absent"},
      {"range_x", EmptyOk, 0, "absent"},
      {"range <>", ConsumedError, 6,
       R"~(unexpected "<>" expecting "--", "/*", "??", '+', '-', '\', '_', letter, term, or white space )~"},
      {"range", ConsumedError, 5, R"~(unexpected end of input expecting "??", '+', '-', '\', '_', letter, or term )~"},
  };
  for (const Row& c : cases) expectRow<const syntax::RangeConstraint*>(c, parseRangeConstraint, showOptionalConstraint);
  // Without the keyword, "range" stays expected where the next parser fails.
  ExpressionOutcome absent = runOn<const syntax::RangeConstraint*>(";", parseRangeConstraint, showOptionalConstraint);
  EXPECT_EQ(absent.message, R"~(unexpected ';' expecting "range" )~");
}

TEST(Ranges, IndexConstraintElements) {
  // An element is a range or a type mark with an optional range constraint. In "integer range
  // natural )" the keyword has committed the parser, but the discrete range after it gives its
  // input back: the offset is 14, where "natural" starts, while the message names the ")" at 22.
  const Row cases[] = {
      {"7 downto 0", ConsumedOk, 10, "7 downto 0"},
      {"addr'range", ConsumedOk, 10, "addr'range"},
      {"natural )", ConsumedOk, 8, "natural"},
      {"integer range 0 to 7", ConsumedOk, 20, "integer range 0 to 7"},
      {"integer RANGE 0 TO 7", ConsumedOk, 20, "integer range 0 to 7"},
      {"integer range addr'range", ConsumedOk, 24, "integer range addr'range"},
      {"work.t", ConsumedOk, 6, "work.t"},
      {"integer range natural )", ConsumedError, 14,
       R"~(unexpected ')' expecting "--", "/*", "downto", "to", ''', '(', '.', '_', letter, the rest of term, or white space )~"},
      {"integer range )", ConsumedError, 14,
       R"~(unexpected ')' expecting "--", "/*", "??", '+', '-', '\', '_', letter, term, or white space )~"},
      {")", EmptyError, 0, R"~(unexpected ')' expecting "??", "open", '+', '-', '\', '_', letter, or term )~"},
  };
  for (const Row& c : cases) expectRow<syntax::RangeConstraint>(c, parseRangeTypeConstraint, showConstraint, kNoRange);
}

TEST(Ranges, TypeConstraints) {
  // "range" commits and "(" does not: "range ;" fails at 6, "()" at 0. A second group that does
  // not parse is left for the caller, so "(0 to 3)(x" succeeds and stops at 8. A name directly
  // followed by a parenthesised constraint makes the record form, whereas "a range 0 to 3" is an
  // index constraint on a type mark.
  const Row cases[] = {
      {"range 0 to 7", ConsumedOk, 12, "range 0 to 7"},
      {"RANGE 0 TO 7", ConsumedOk, 12, "range 0 to 7"},
      {"(7 downto 0)", ConsumedOk, 12, "(7 downto 0)"},
      {"(0 to 3, 0 to 7)", ConsumedOk, 16, "(0 to 3, 0 to 7)"},
      {"(0 to 3)(7 downto 0)", ConsumedOk, 20, "(0 to 3)(7 downto 0)"},
      {"(0 to 3) range 0 to 1", ConsumedOk, 21, "(0 to 3)range 0 to 1"},
      {"(a range 0 to 3, b range 1 to 2)", ConsumedOk, 32, "(a range 0 to 3, b range 1 to 2)"},
      {"(a(0 to 3), b(1 to 2))", ConsumedOk, 22, "record(a (0 to 3), b (1 to 2))"},
      {"(a(0 to 3)(1 to 2))", ConsumedOk, 19, "record(a (0 to 3)(1 to 2))"},
      {"(0 to 3)(x", ConsumedOk, 8, "(0 to 3)"},
      {"()", EmptyError, 0, R"~(unexpected ')' expecting "??", "open", '+', '-', '\', '_', letter, or term )~"},
      {"(0 to 3,)", EmptyError, 0, R"~(unexpected ')' expecting "??", "open", '+', '-', '\', '_', letter, or term )~"},
      {"ranges", EmptyError, 0, "unexpected 's' "},
      {";", EmptyError, 0, R"~(unexpected ';' expecting "range" or '(' )~"},
      {"range ;", ConsumedError, 6,
       R"~(unexpected ';' expecting "--", "/*", "??", '+', '-', '\', '_', letter, term, or white space )~"},
      {"(0 to 3) range ;", ConsumedError, 15,
       R"~(unexpected ';' expecting "--", "/*", "??", '+', '-', '\', '_', letter, term, or white space )~"},
  };
  for (const Row& c : cases) expectRow<const syntax::TypeConstraint*>(c, parseTypeConstraint, showTypeConstraint);
  // The optional form: absent, with "range" and "(" pending.
  ExpressionOutcome absent = runOn<const syntax::TypeConstraint*>(";", parseOptionalTypeConstraint, showTypeConstraint);
  // An absent constraint is a success that consumes nothing, and its message still lists what
  // could have stood there.
  EXPECT_EQ(absent.res, EmptyOk);
  EXPECT_EQ(absent.value, "absent");
  EXPECT_EQ(absent.message, R"~(unexpected ';' expecting "range" or '(' )~");
}

TEST(Ranges, BoxOrDirectedRange) {
  // A null range is a valid result here and means that the box was read.
  auto show = [](const syntax::Range* r) { return r ? dump(*r) : std::string("box"); };
  const Row cases[] = {
      {"<> -- c\n", ConsumedOk, 8, "box"},
      {"0 to 3", ConsumedOk, 6, "0 to 3"},
      {"n downto 0", ConsumedOk, 10, "n downto 0"},
      {"< >", EmptyError, 0, R"~(unexpected "< >" expecting "<>", "??", '+', '-', '_', letter, or term )~"},
      {"a )", ConsumedError, 2, R"~(unexpected ')' expecting "downto", "to", ''', '(', '.', '_', letter, or the rest of term )~"},
  };
  for (const Row& c : cases) expectRow<const syntax::Range*>(c, parseRangeBox, show);
}

TEST(Ranges, CaseChoices) {
  // Does the caller's part of the work: the expression is read first, and parseCaseChoice then
  // decides whether it is the whole choice or the left bound of a range.
  auto choice = [](Parser& p, syntax::CaseMatch& out) {
    Seq seq(p);
    // Copied before the expression is read, because reading moves p.s and the choice begins here.
    const State start = p.s;
    const syntax::Expression* e = nullptr;
    if (!seq(parseExpression(p, e))) return seq.fail();
    if (!seq(parseCaseChoice(p, start, e, out))) return seq.fail();
    return seq.ok();
  };
  // The last case also covers the CaseOthers passed in as the starting value, so a parser that
  // left its result unset would show up as "others".
  auto show = [](const syntax::CaseMatch& m) {
    if (auto* e = std::get_if<syntax::CaseExpr>(&m)) return "expr " + dump(*e->value);
    if (auto* r = std::get_if<syntax::CaseRange>(&m)) return "range " + dump(r->range);
    return std::string("others");
  };
  // "x'range" stays an expression although it denotes a range: the expression parser has already
  // taken it as a name, and only a direction after the expression makes a CaseRange.
  const Row cases[] = {
      {"a", ConsumedOk, 1, "expr a"},
      {"a + 1 to b", ConsumedOk, 10, "range (+ a 1) to b"},
      {"7 downto 0", ConsumedOk, 10, "range 7 downto 0"},
      {"x'range", ConsumedOk, 7, "expr x'range"},
      {"a to =>", ConsumedError, 5, R"~(unexpected "=>" expecting "--", "/*", '+', '-', '_', letter, term, or white space )~"},
  };
  for (const Row& c : cases) expectRow<syntax::CaseMatch>(c, choice, show, syntax::CaseMatch{syntax::CaseOthers{}});
  ExpressionOutcome pending = runOn<syntax::CaseMatch>("a ;", choice, show, syntax::CaseMatch{syntax::CaseOthers{}});
  // After "a " both the rest of the expression and a direction are still possible, so the items of
  // both must be listed.
  EXPECT_EQ(pending.message, R"~(unexpected ';' expecting "downto", "to", ''', '(', '.', '_', letter, or the rest of term )~");
}

}  // namespace
}  // namespace corvane::parser::testing
