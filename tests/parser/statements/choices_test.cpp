#include <gtest/gtest.h>

#include "parser/statements/choices.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

std::string choicesText(const syntax::List<syntax::CaseMatch>& choices) { return "[" + join(choices, " | ") + "]"; }

TEST(Choices, Lists) {
  const Case cases[] = {
      {"OTHERS =>", COk, "[others]", "=>"},
      {"1 | 3 to 5 | others =>", COk, "[1 | 3 to 5 | others]", "=>"},
      {"7 downto 0 =>", COk, "[7 downto 0]", "=>"},
      {"a + 1 to b | c =>", COk, "[a+1 to b | c]", "=>"},
      {"others_1 | others =>", COk, "[others_1 | others]", "=>"},
      {"others | others =>", COk, "[others | others]", "=>"},
      {"1|2=>", COk, "[1 | 2]", "=>"},
      {"x =>", COk, "[x]", "=>"},
      {"t'range =>", COk, "[t'range]", "=>"},
      {"others to 3", COk, "[others]", "to 3"},
      {"=>", EOk, "[]", "=>"},
      {"a | =>", CErr, "1:5 unexpected \"=>\" expecting \"--\", \"/*\", \"??\", \"others\", '+', '-', '_', letter, term, or white space ", "=>"},
      {"a | | b", CErr, "1:5 unexpected \"| b\" expecting \"--\", \"/*\", \"??\", \"others\", '+', '-', '_', letter, term, or white space ", "| b"},
      {"1 to =>", CErr, "1:6 unexpected \"=>\" expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", "=>"},
  };
  for (const Case& c : cases) check<syntax::List<syntax::CaseMatch>>(c, parseChoiceList, choicesText);
}

TEST(Choices, HintsAfterTheList) {
  Input in("x ;");
  syntax::List<syntax::CaseMatch> choices;
  ASSERT_EQ(parseChoiceList(in.p, choices), COk);
  EXPECT_EQ(hintsLine(in.p),
            "unexpected ';' expecting \"downto\", \"to\", ''', '(', '.', '_', '|', letter, or the rest of term ");
  Input empty("=>");
  ASSERT_EQ(parseChoiceList(empty.p, choices), EOk);
  EXPECT_EQ(hintsLine(empty.p), "unexpected '=' expecting \"??\", \"others\", '+', '-', '_', letter, or term ");
}

TEST(CaseAlternative, WhenAndChoices) {
  const Case cases[] = {
      {"when 1 =>", COk, "[1]", "=>"},
      {"WHEN a | 2 to 4 | others =>", COk, "[a | 2 to 4 | others]", "=>"},
      {"when =>", COk, "[]", "=>"},
      {"when -- c\n x =>", COk, "[x]", "=>"},
      {"when lbl: x =>", COk, "[lbl]", ": x =>"},
      {"when a | =>", CErr, "1:10 unexpected \"=>\" expecting \"--\", \"/*\", \"??\", \"others\", '+', '-', '_', letter, term, or white space ", "=>"},
      {"end case;", EErr, "1:1 unexpected \"end \" expecting \"when\" ", "end case;"},
      {"whenever =>", EErr, "1:5 unexpected 'e' ", "whenever =>"},
  };
  for (const Case& c : cases) check<syntax::List<syntax::CaseMatch>>(c, parseCaseAlternative, choicesText);
}

}  // namespace
}  // namespace corvane::parser::testing
