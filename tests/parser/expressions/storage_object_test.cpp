/*
 * Checks the parsers for assignment targets, signatures and designators. Most tests are tables of
 * text, outcome, stop offset and dumped result or message. One test compares two parsers with each
 * other: one that has already read a chain of suffixes and one that has not must agree at every
 * offset of the text.
 */
#include <gtest/gtest.h>

#include "parser/expressions/designator.h"
#include "parser/expressions/expression_fixture.h"
#include "parser/parse_fixture.h"
#include "parser/expressions/signature.h"
#include "parser/expressions/storage_object.h"

namespace corvane::parser::testing {
namespace {

// index: (...)   slice: [...]   member: .x
TEST(StorageObject, TargetsWithSuffixes) {
  auto show = [](const syntax::StorageObject& o) { return dump(o); };
  // Index and slice share the round parenthesis, and what follows the first expression decides:
  // "to" or "downto" makes a slice, a comma or ")" an index list. So "a(1 to 3, 4)" fails at its
  // comma, offset 8, and "a(1, 2 to 3)" at its "to", offset 7. A tick is no suffix of a target, so
  // "clk'event" succeeds and stops at 3. After a "." the parser is committed to a member name,
  // which may be "all" but not another reserved word such as "range".
  const Row cases[] = {
      {"count :=", ConsumedOk, 6, "count"},
      {"mem(3)", ConsumedOk, 6, "mem(3)"},
      {"regs(7 downto 0) <=", ConsumedOk, 17, "regs[7 downto 0]"},
      {"A(0 TO n - 1)", ConsumedOk, 13, "A[0 to (- n 1)]"},
      {"a(i, j)", ConsumedOk, 7, "a(i, j)"},
      {"rec.field(2)", ConsumedOk, 12, "rec.field(2)"},
      {"a.b.c", ConsumedOk, 5, "a.b.c"},
      {"x(1)(2).f", ConsumedOk, 9, "x(1)(2).f"},
      {"a.all", ConsumedOk, 5, "a.all"},
      {"a .b", ConsumedOk, 4, "a.b"},
      {"a.\\ext id\\", ConsumedOk, 10, "a.ext id"},
      {"clk'event", ConsumedOk, 3, "clk"},
      {"signal", EmptyError, 0, R"~(unexpected reserved word "signal" )~"},
      {"(a)", EmptyError, 0, R"~(unexpected '(' expecting '\', '_', or letter )~"},
      {"a(1 ;", ConsumedError, 4, R"~(unexpected ';' expecting "downto", "to", ')', ',', '\', '_', letter, or the rest of term )~"},
      {"a. b", ConsumedOk, 4, "a.b"},
      {"a.range", ConsumedError, 2, R"~(unexpected reserved word "range" )~"},
      {"a.'c'", ConsumedError, 2, R"~(unexpected ''' expecting '\', '_', or letter )~"},
      // An empty index list is recorded, and read as empty so that the target goes on.
      {"a()", ConsumedOk, 3, "a()"},
      {"a(", ConsumedError, 2, R"~(unexpected end of input expecting "??", '+', '-', '_', letter, or term )~"},
      // A slice holds one range, and a range is no later element of an index list.
      {"a(1 to 3, 4)", ConsumedError, 8, R"~(unexpected ',' expecting ')', 'E', '\', '_', 'e', letter, or the rest of term )~"},
      {"a(1, 2 to 3)", ConsumedError, 7, R"~(unexpected 't' expecting ')', ',', or the rest of term )~"},
      {"a(1 2)", ConsumedError, 4, R"~(unexpected '2' expecting "downto", "to", ')', ',', '\', '_', letter, or the rest of term )~"},
      {"a(1 to)", ConsumedError, 6, R"~(unexpected ')' expecting '+', '-', '_', letter, or term )~"},
  };
  for (const Row& c : cases) expectRow<syntax::StorageObject>(c, parseStorageObject, show);
}

// A long chain of suffixes is remembered, so that reading a target again from one of its later
// words (as error recovery does at every word it skips) does not read the rest again. Such a read
// must give what a parser that never saw the chain gives, at every offset.
TEST(StorageObject, ReadingInsideARememberedChainMatchesAFreshRead) {
  // The chains end in different ways: cleanly, after a dangling ".", before another word, at a
  // tick, and inside an open parenthesis. Both successful and failing reads are therefore repeated
  // from within.
  const char* const texts[] = {
      "a.b1.b2.b3.b4.b5.b6 <= x;", "a.b1.b2.b3.b4.b5.b6.;", "a(1).b(2).c(3 to 4).d(5).e(6).f foo",
      "a.b(1).c.d.e.f.g'x", "a.b.c.d.e.f(", "a .b .c .d .e .f;",
  };
  // Only p.s is replaced, so what else the parser holds carries over from one read to the next,
  // which is what the test relies on. The returned text includes the pending hints on success and
  // the error line on failure, so a reread that gives the right tree with the wrong expected items
  // still differs.
  auto read = [](Parser& p, uint32_t off) {
    p.s = State();
    advance(p.s, p.text, off);
    syntax::StorageObject o;
    const Outcome r = parseStorageObject(p, o);
    return resName(r) + " " + std::to_string(p.s.off) + " " + (isOk(r) ? dump(o) + " " + hintsLine(p) : errorLine(p));
  };
  for (std::string_view text : texts) {
    // Steps by characters and not by words, so reads also start in the middle of a name, on a "."
    // or on a blank.
    for (uint32_t off = 0; off < text.size(); ++off) {
      // A new primed parser for each offset: it has seen the read from 0 and nothing else, so a
      // mismatch cannot come from an earlier step of the loop.
      Input primed(text);
      read(primed.p, 0);
      Input fresh(text);
      EXPECT_EQ(read(primed.p, off), read(fresh.p, off)) << text << " from " << off;
    }
  }
}

TEST(Signature, TypeMarksAndReturn) {
  // Null means that there is no signature, while "[]" is a signature with no types. The blank
  // before "return" is printed even with no types before it, hence "[ return t]".
  auto show = [](const syntax::Signature* s) {
    if (s == nullptr) return std::string("absent");
    std::string out = "[";
    for (uint32_t i = 0; i < s->parameterTypes.size(); ++i) out += (i ? ", " : "") + dump(s->parameterTypes[i]);
    if (s->returnType) out += " return " + dump(*s->returnType);
    return out + "]";
  };
  // "return" may follow the opening bracket or a type, but not a comma, and one type ends the
  // list: "[return a, b]" fails at its comma, offset 9. A type mark is read as a name, so the
  // range in "t(0 to 3)" shows as a slice.
  const Row cases[] = {
      {";", EmptyOk, 0, "absent"},
      {"[]", ConsumedOk, 2, "[]"},
      {"[ return t ]", ConsumedOk, 12, "[ return t]"},
      {"[a, b RETURN c]", ConsumedOk, 15, "[a, b return c]"},
      {"[work.pkg.t] ;", ConsumedOk, 13, "[work.pkg.t]"},
      {"[t(0 to 3)]", ConsumedOk, 11, "[t[0 to 3]]"},
      {"[a,]", ConsumedError, 3, R"~(unexpected ']' expecting Name root )~"},
      {"[a, return b]", ConsumedError, 4, R"~(unexpected reserved word "return" expecting "--", "/*", Name root, or white space )~"},
      {"[return]", ConsumedError, 7, R"~(unexpected ']' expecting Name root )~"},
      {"[return a, b]", ConsumedError, 9, R"~(unexpected ',' expecting ''', '(', '.', or ']' )~"},
      {"[a ;", ConsumedError, 3, R"~(unexpected ';' expecting "return", ''', '(', ',', '.', ']', or the rest of Name root )~"},
  };
  for (const Row& c : cases) expectRow<const syntax::Signature*>(c, parseSignature, show);
  ExpressionOutcome absent = runOn<const syntax::Signature*>(";", parseSignature, show);
  EXPECT_EQ(absent.message, R"~(unexpected ';' expecting '[' )~");
}

TEST(Designator, IdentifierOrOperatorSymbol) {
  // The operator symbol is held without its quotes, so they are put back here to tell an operator
  // from an identifier.
  auto show = [](const syntax::Opt<syntax::FunctionName>& d) {
    if (!d) return std::string("absent");
    if (auto* s = std::get_if<syntax::StdFunction>(&*d)) return std::string(s->identifier);
    return "\"" + std::string(std::get<syntax::InfixFunction>(*d).operatorSymbol) + "\"";
  };
  // A reserved word such as "begin" leaves the designator absent without an error. A string does
  // commit: "hello" is no operator, and the error stands at 1, just after the opening quote.
  const Row cases[] = {
      {"my_func -- c\n is", ConsumedOk, 14, "my_func"},
      {"\"+\" return", ConsumedOk, 4, "\"+\""},
      {"\"and\"", ConsumedOk, 5, "\"and\""},
      {"begin", EmptyOk, 0, "absent"},
      {";", EmptyOk, 0, "absent"},
      {"\"hello\"", ConsumedError, 1, ""},
  };
  for (const Row& c : cases) {
    ExpressionOutcome o = runOn<syntax::Opt<syntax::FunctionName>>(c.text, parseDesignatorOptional, show);
    EXPECT_EQ(o.res, c.res) << c.text << ": " << o;
    EXPECT_EQ(o.end, c.end) << c.text << ": " << o;
    // The fourth field is compared on success only, so for the failing row just the outcome and
    // the offset count.
    if (isOk(o.res)) { EXPECT_EQ(o.value, c.value) << c.text; }
  }
  // After "end function" the designator's expected items stay pending.
  ExpressionOutcome absent = runOn<syntax::Opt<syntax::FunctionName>>(";", parseDesignatorOptional, show);
  EXPECT_EQ(absent.message, R"~(unexpected ';' expecting '"', '\', '_', or letter )~");
}

}  // namespace
}  // namespace corvane::parser::testing
