/*
 * Checks the choice lists of case alternatives, first through parseChoiceList alone and then
 * through parseCaseAlternative, which reads "when" in front of the same list. Both leave "=>"
 * unread for the caller, and both are rendered by choicesText so that their tables compare alike.
 */
#include <gtest/gtest.h>

#include "parser/statements/choices.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

std::string choicesText(const syntax::List<syntax::CaseMatch>& choices) { return "[" + join(choices, " | ") + "]"; }

TEST(Choices, Lists) {
  // A failure before the first choice is EmptyError, but once a bar or "to" has been read the next
  // operand is required and its absence is ConsumedError. Repeated "others" is accepted. "others"
  // cannot open a range, so "others to 3" stops before "to 3", while "others_1" is an ordinary
  // name.
  const Case cases[] = {
      {"OTHERS =>", ConsumedOk, "[others]", "=>"},
      {"1 | 3 to 5 | others =>", ConsumedOk, "[1 | 3 to 5 | others]", "=>"},
      {"7 downto 0 =>", ConsumedOk, "[7 downto 0]", "=>"},
      {"a + 1 to b | c =>", ConsumedOk, "[a+1 to b | c]", "=>"},
      {"others_1 | others =>", ConsumedOk, "[others_1 | others]", "=>"},
      {"others | others =>", ConsumedOk, "[others | others]", "=>"},
      {"1|2=>", ConsumedOk, "[1 | 2]", "=>"},
      {"x =>", ConsumedOk, "[x]", "=>"},
      {"t'range =>", ConsumedOk, "[t'range]", "=>"},
      {"others to 3", ConsumedOk, "[others]", "to 3"},
      {"=>", EmptyError, "1:1 unexpected \"=>\" expecting \"??\", \"others\", '+', '-', '_', letter, or term ", "=>"},
      {"a | =>", ConsumedError, "1:5 unexpected \"=>\" expecting \"--\", \"/*\", \"??\", \"others\", '+', '-', '_', letter, term, or white space ", "=>"},
      {"a | | b", ConsumedError, "1:5 unexpected \"| b\" expecting \"--\", \"/*\", \"??\", \"others\", '+', '-', '_', letter, term, or white space ", "| b"},
      {"1 to =>", ConsumedError, "1:6 unexpected \"=>\" expecting \"--\", \"/*\", '+', '-', '_', letter, term, or white space ", "=>"},
  };
  for (const Case& c : cases) check<syntax::List<syntax::CaseMatch>>(c, parseChoiceList, choicesText);
}

TEST(Choices, HintsAfterTheList) {
  // After "x" the list could still go on as a range, a longer name or term, or another choice
  // after '|', so all of these remain as hints.
  Input in("x ;");
  syntax::List<syntax::CaseMatch> choices;
  ASSERT_EQ(parseChoiceList(in.p, choices), ConsumedOk);
  EXPECT_EQ(hintsLine(in.p),
            "unexpected ';' expecting \"downto\", \"to\", ''', '(', '.', '_', '|', letter, or the rest of term ");
  Input empty("=>");
  EXPECT_EQ(parseChoiceList(empty.p, choices), EmptyError);  // no choice is no list
}

TEST(CaseAlternative, WhenAndChoices) {
  // For "whenever" the error stands at column 5, after the four matching letters, yet the input is
  // left whole. In "when lbl: x =>" the label is taken as the choice and reading stops at the
  // colon.
  const Case cases[] = {
      {"when 1 =>", ConsumedOk, "[1]", "=>"},
      {"WHEN a | 2 to 4 | others =>", ConsumedOk, "[a | 2 to 4 | others]", "=>"},
      {"when =>", ConsumedError, "1:6 unexpected \"=>\" expecting \"--\", \"/*\", \"??\", \"others\", '+', '-', '_', letter, term, or white space ", "=>"},
      {"when -- c\n x =>", ConsumedOk, "[x]", "=>"},
      {"when lbl: x =>", ConsumedOk, "[lbl]", ": x =>"},
      {"when a | =>", ConsumedError, "1:10 unexpected \"=>\" expecting \"--\", \"/*\", \"??\", \"others\", '+', '-', '_', letter, term, or white space ", "=>"},
      {"end case;", EmptyError, "1:1 unexpected \"end \" expecting \"when\" ", "end case;"},
      {"whenever =>", EmptyError, "1:5 unexpected 'e' ", "whenever =>"},
  };
  for (const Case& c : cases) check<syntax::List<syntax::CaseMatch>>(c, parseCaseAlternative, choicesText);
}

}  // namespace
}  // namespace corvane::parser::testing
