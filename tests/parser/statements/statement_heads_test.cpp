/*
 * Checks the parts of statements that come before a body or a ";": conditions of if, while, case
 * and elsif, the generate forms, loop parameters, and the expressions of return and variable
 * assignment. The condition and parameter heads stop in front of the word that follows, such as
 * "then" or "loop", and leave it to the caller. Some heads also report a source span, and those
 * tests pin its exact ends.
 */
#include <gtest/gtest.h>

#include "parser/statements/elsif_heads.h"
#include "parser/statements/parameter_specification.h"
#include "parser/statements/statement_heads.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

TEST(StatementHeads, LocatedConditionEndsWhereTheNextTokenBegins) {
  Input in("a = b\n  and c -- why\n then");
  syntax::Spanned<const syntax::Expression*> condition;
  ASSERT_EQ(parseIfCondition(in.p, condition), ConsumedOk);
  EXPECT_EQ(str(condition.value), "a=b and c");
  EXPECT_EQ(span(condition), "1:1-3:2");
  EXPECT_EQ(in.rest(), "then");

  Input selector("s is");
  ASSERT_EQ(parseCaseHead(selector.p, condition), ConsumedOk);
  EXPECT_EQ(span(condition), "1:1-1:3");
}

TEST(StatementHeads, UnlocatedHeadsAndMissingExpressions) {
  using Head = Outcome (*)(Parser&, const syntax::Expression*&);
  // The three heads share one signature and must behave alike. They do not check which word
  // follows: "loop" is left unread even by the generate heads. With no expression in front, the
  // reserved word gives an EmptyError.
  for (Head head : {Head(parseWhileHead), Head(parseCaseGenerateHead), Head(parseIfGenerateHead)}) {
    ProductionRun o = run<const syntax::Expression*>("x < 3 loop", head);
    EXPECT_EQ(o.res, ConsumedOk);
    EXPECT_EQ(o.value, "x<3");
    EXPECT_EQ(o.rest, "loop");
    o = run<const syntax::Expression*>("loop", head);
    EXPECT_EQ(o.res, EmptyError);
    EXPECT_EQ(o.error, "1:1 unexpected reserved word \"loop\" expecting \"??\", '+', '-', or term ");
  }
}

// The expression of a return is optional, so "; x" succeeds with a null expression, printed as
// "-". A variable assignment is read from behind its ":=". After its expression the error also
// offers "when", which the return error does not.
TEST(StatementHeads, ReturnAndVariableAssignment) {
  const Case returns[] = {
      {"; x", ConsumedOk, "-", "x"},
      {"a + 1 ; x", ConsumedOk, "a+1", "x"},
      {"end;", EmptyError, "1:1 unexpected 'e' expecting \"??\", '+', '-', ';', or term ", "end;"},
      {"a b", ConsumedError, "1:3 unexpected 'b' expecting ''', '(', '.', ';', or the rest of term ", "b"},
  };
  for (const Case& c : returns) check<const syntax::Expression*>(c, parseReturnStatement);
  ProductionRun o = run<const syntax::Expression*>("b or c; x", parseVariableAssignment);
  EXPECT_EQ(o.res, ConsumedOk);
  EXPECT_EQ(o.value, "b or c");
  o = run<const syntax::Expression*>("b c", parseVariableAssignment);
  EXPECT_EQ(o.res, ConsumedError);
  EXPECT_EQ(o.error, "1:3 unexpected 'c' expecting \"when\", ''', '(', '.', ';', or the rest of term ");
}

TEST(ElsifHeads, Branches) {
  // No blank is needed between the keyword and "(", so the span starts at column 6. In the next
  // input a comment and a line break follow the keyword, and the span skips them to begin at 2:3.
  Input in("ELSIF(a) -- c\n then");
  syntax::Spanned<const syntax::Expression*> condition;
  ASSERT_EQ(parseElsifBranch(in.p, condition), ConsumedOk);
  EXPECT_EQ(str(condition.value), "(a)");
  EXPECT_EQ(span(condition), "1:6-2:2");

  Input later("elsif -- c\n  x then");
  ASSERT_EQ(parseElsifBranch(later.p, condition), ConsumedOk);
  EXPECT_EQ(span(condition), "2:3-2:5");

  // These texts end the run of elsif branches. EmptyError must leave the input untouched, and the
  // loop relies on that by giving the same input to the second production.
  for (std::string_view text : {"else", "elsifx then", "end if;"}) {
    Input none(text);
    EXPECT_EQ(parseElsifBranch(none.p, condition), EmptyError) << text;
    syntax::Opt<std::string_view> label;
    EXPECT_EQ(parseElsifGenerateHead(none.p, label), EmptyError) << text;
  }
  // With the keyword read, the branch is committed, so a missing condition is a ConsumedError and
  // not the end of the branches.
  Input missing("elsif then");
  EXPECT_EQ(parseElsifBranch(missing.p, condition), ConsumedError);
  EXPECT_EQ(errorAt(missing.p), "1:7 unexpected reserved word \"then\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ");
}

// The condition must be present and well formed, but only the optional alternative label is handed
// back. Without a label the optional stays empty, as after "Elsif(a and b)generate".
TEST(ElsifHeads, GenerateConditionIsReadAndDropped) {
  syntax::Opt<std::string_view> alternative;
  Input in("Elsif(a and b)generate");
  EXPECT_EQ(parseElsifGenerateHead(in.p, alternative), ConsumedOk);
  EXPECT_EQ(in.rest(), "generate");
  EXPECT_FALSE(alternative);
  Input missing("elsif generate");
  EXPECT_EQ(parseElsifGenerateHead(missing.p, alternative), ConsumedError);
  EXPECT_EQ(errorAt(missing.p), "1:7 unexpected reserved word \"generate\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ");
  Input label("elsif lbl: c generate");  // an alternative label, which its body's end may repeat
  EXPECT_EQ(parseElsifGenerateHead(label.p, alternative), ConsumedOk);
  EXPECT_EQ(label.rest(), "generate");
  ASSERT_TRUE(alternative);
  EXPECT_EQ(*alternative, "lbl");
}

std::string parameterText(const ParameterSpecification& s) { return str(s.name) + " in " + str(s.range); }

// Texts start after the loop or generate keyword "for", and the word that opens the body is left
// unread. "in" cannot name a parameter, so that row fails without consuming. In "i inside" the
// letters "in" match and the error falls on the next character, column 5, where a blank or comment
// is due. For "i in loop" the error position is column 10, just behind the reserved word, while
// the input left still begins with "loop".
TEST(ParameterSpecification, LoopAndGenerateParameters) {
  const Case cases[] = {
      {"i in 0 to 7 loop", ConsumedOk, "i in 0 to 7", "loop"},
      {"Idx IN 7 DOWNTO 0 GENERATE", ConsumedOk, "Idx in 7 downto 0", "GENERATE"},
      {"i in t'range loop", ConsumedOk, "i in t'range", "loop"},
      {"i in natural range 0 to 3 loop", ConsumedOk, "i in natural range 0 to 3", "loop"},
      {"in 0 to 7", EmptyError, "1:3 unexpected reserved word \"in\" ", "in 0 to 7"},
      {"i of 0 to 7", ConsumedError, "1:3 unexpected \"of\" expecting \"--\", \"/*\", \"in\", or white space ", "of 0 to 7"},
      {"i inside", ConsumedError, "1:5 unexpected 's' expecting \"--\", \"/*\", or white space ", "inside"},
      {"i in loop", ConsumedError, "1:10 unexpected reserved word \"loop\" expecting \"--\", \"/*\", or white space ", "loop"},
  };
  for (const Case& c : cases) check<ParameterSpecification>(c, parseParameterSpecification, parameterText);
}

}  // namespace
}  // namespace corvane::parser::testing
