/*
 * Tests element associations and the aggregates built from them. Trees are compared through a
 * compact dump: choices separated by "|", then "=>" and the value, with an aggregate written as
 * agg[...]. Some tests run the element parser alone, others go through the full expression parser.
 * Failures are checked by offset and message, and two long generated inputs check that size is no
 * obstacle.
 */
#include <gtest/gtest.h>

#include "parser/expressions/aggregates.h"
#include "parser/expressions/expression_fixture.h"

namespace corvane::parser::testing {
namespace {

// Runs the element parser alone, so the outcome's end shows how far a single association reached
// in the text.
ExpressionOutcome association(std::string_view text) {
  return runOn<syntax::ElementAssociation>(text, parseElementAssociation,
                                           [](const syntax::ElementAssociation& a) { return dump(a); });
}

TEST(ElementAssociation, PositionalNamedAndChoiceLists) {
  // The end offset counts trailing white space as consumed, so "x ," ends at 2, in front of the
  // comma. "others" is matched in either case and as a whole word, which makes "othersx" a plain
  // name.
  struct Case {
    const char* text;
    const char* tree;
    uint32_t end;
  } cases[] = {
      {"x ,", "x", 2},
      {"others => 0", "others=>0", 11},
      {"OTHERS=>0", "others=>0", 9},
      {"othersx => 0", "othersx=>0", 12},
      {"a => v", "a=>v", 6},
      {"i to j => v", "i to j=>v", 11},
      {"7 downto 0 => x", "7 downto 0=>x", 15},
      {"a + 1 to b - 1 => v", "(+ a 1) to (- b 1)=>v", 19},
      {"0 to 3 | 7 => v", "0 to 3|7=>v", 15},
      {"a | b => x", "a|b=>x", 10},
      {"a | b | c => x", "a|b|c=>x", 14},
      {"1 to 3 | 5 => x", "1 to 3|5=>x", 15},
      {"a | others => x", "a|others=>x", 15},
      {"a | 1 to 2 | others => x", "a|1 to 2|others=>x", 24},
      // A choice list that ends without "=>": its last expression is the value.
      {"a | b )", "a=>b", 6},
      {"a |/* c */b|-- c\n c => 1", "a|b|c=>1", 24},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = association(c.text);
    EXPECT_TRUE(isOk(o.res)) << c.text << ": " << o;
    EXPECT_EQ(o.value, c.tree) << c.text;
    EXPECT_EQ(o.end, c.end) << c.text;
  }
}

// The text holds 0 and then 1 to 19999, which makes 20000 choices. A parser that recursed once per
// choice would nest that deep. Counting the choices also avoids dumping the whole tree.
TEST(ElementAssociation, LongChoiceListsUseNoStack) {
  std::string text = "0";
  for (int i = 1; i < 20000; ++i) text += " | " + std::to_string(i);
  text += " => x";
  ExpressionOutcome o = runOn<syntax::ElementAssociation>(text, parseElementAssociation, [](const syntax::ElementAssociation& a) {
    return std::to_string(a.choices().size());
  });
  EXPECT_EQ(o.res, ConsumedOk);
  EXPECT_EQ(o.value, "20000");
}

TEST(Aggregate, ManyElements) {
  // The size of a memory initialisation image.
  std::string text = "(";
  // These are 70000 positional elements, and the "others" association after them brings the count
  // to 70001.
  for (int i = 0; i < 70000; ++i) text += "x\"0000a0b7\", ";
  text += "others => x\"00000000\")";
  // The same text is parsed twice, and the second pass must give the same count as the first.
  for (int run = 0; run < 2; ++run) {
    ExpressionOutcome o = runOn<const syntax::Expression*>(text, parseExpression, [](const syntax::Expression* e) {
      return std::to_string(std::get<syntax::Aggregate>(*e).associations.size());
    });
    EXPECT_EQ(o.res, ConsumedOk);
    EXPECT_EQ(o.value, "70001");
  }
}

// The number in a row is the zero-based offset of the failure. "others" must be the last choice,
// so a "|" after it is refused, at offset 11 in "a | others | b => x". A range can be a choice but
// not a value, so "a to b )" fails for want of "=>", unlike a plain expression in that place.
TEST(ElementAssociation, Errors) {
  const Row cases[] = {
      {")", EmptyError, 0, R"~(unexpected ')' expecting "??", "others", '+', '-', '_', letter, or term )~"},
      {"others )", ConsumedError, 7, R"~(unexpected ')' expecting "--", "/*", "=>", or white space )~"},
      // Right after the word, the expression's failure lies where "=>" is missing: they merge.
      {"others)", ConsumedError, 6, R"(unexpected ')' expecting "=>" )"},
      {"others | 1 => 0", ConsumedError, 7, R"~(unexpected "| " expecting "--", "/*", "=>", or white space )~"},
      {"others =>)", ConsumedError, 9, R"~(unexpected ')' expecting "??", '+', '-', '_', letter, or term )~"},
      {"a to b )", ConsumedError, 7,
       R"~(unexpected ')' expecting "=>", ''', '(', '.', '_', '|', letter, or the rest of term )~"},
      {"a to )", ConsumedError, 5, R"~(unexpected ')' expecting "--", "/*", '+', '-', '_', letter, term, or white space )~"},
      {"a |)", ConsumedError, 3, R"~(unexpected ')' expecting "??", "others", '+', '-', '_', letter, or term )~"},
      {"a =>)", ConsumedError, 4, R"~(unexpected ')' expecting "??", '+', '-', '_', letter, or term )~"},
      {"a | others | b => x", ConsumedError, 11, R"~(unexpected "| " expecting "--", "/*", "=>", or white space )~"},
      {"a + => 1", ConsumedError, 4, R"~(unexpected "=> 1" expecting "--", "/*", '_', letter, term, or white space )~"},
  };
  for (const Row& c : cases) expectRow<syntax::ElementAssociation>(c, parseElementAssociation, [](const syntax::ElementAssociation& a) { return dump(a); });
}

// A lone "a" is a complete positional element, yet it could have been the start of a range or a
// choice list. The success therefore keeps "=>", "downto", "to" and "|" among the expected tokens.
TEST(ElementAssociation, PositionalLeavesChoiceTokensPending) {
  ExpressionOutcome o = association("a ;");
  ASSERT_EQ(o.res, ConsumedOk);
  EXPECT_EQ(o.message,
            R"~(unexpected ';' expecting "=>", "downto", "to", ''', '(', '.', '_', '|', letter, or the rest of term )~");
}

// Even a single expression in parentheses is an aggregate with one association, so "(a)" gives
// agg[a], and the same holds for the nested "(c)".
TEST(Aggregate, ParenthesisedListsAreAggregates) {
  struct Case {
    const char* text;
    const char* tree;
  } cases[] = {
      {"(a)", "agg[a]"},
      {"(a, b => 1, others => 0)", "agg[a, b=>1, others=>0]"},
      {"(1 to 3 => '1', 4 | 5 => '0')", "agg[1 to 3=>'1', 4|5=>'0']"},
      {"((a, b), (c))", "agg[agg[a, b], agg[c]]"},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = expression(c.text);
    EXPECT_EQ(o.res, ConsumedOk) << c.text << ": " << o;
    EXPECT_EQ(o.value, c.tree) << c.text;
  }
  // The parser fails at the ";" at offset 6, where a comma or the closing parenthesis could have
  // stood.
  ExpressionOutcome unclosed = expression("(a, b ;");
  EXPECT_EQ(unclosed.res, ConsumedError);
  EXPECT_EQ(unclosed.end, 6u);
  // A comma demands another element, so the failure lies at the ")" at offset 4.
  ExpressionOutcome trailing = expression("(a, )");
  EXPECT_EQ(trailing.res, ConsumedError);
  EXPECT_EQ(trailing.end, 4u);
}

}  // namespace
}  // namespace corvane::parser::testing
