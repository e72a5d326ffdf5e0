#include <gtest/gtest.h>

#include "parser/statements/choices.h"
#include "parser/statements/statement_fixture.h"

namespace corvane::parser::testing {
namespace {

std::string choicesText(const syntax::List<syntax::CaseMatch>& choices) { return "[" + join(choices, " | ") + "]"; }

struct Case {
  std::string_view text;
  Res res;
  std::string expected;
  std::string rest;
};

TEST(Choices, Lists) {
  const Case cases[] = {
      {"OTHERS =>", COk, "[others]", "=>"},
      {"1 | 3 to 5 | others =>", COk, "[1 | 3 to 5 | others]", "=>"},
      {"7 downto 0 =>", COk, "[7 downto 0]", "=>"},
      {"a + 1 to b | c =>", COk, "[a + 1 to b | c]", "=>"},
      {"others_1 | others =>", COk, "[others_1 | others]", "=>"},
      {"others | others =>", COk, "[others | others]", "=>"},
      {"1|2=>", COk, "[1 | 2]", "=>"},
      {"x =>", COk, "[x]", "=>"},
      {"t'range =>", COk, "[t'range]", "=>"},
      {"others to 3", COk, "[others]", "to 3"},
      {"=>", EOk, "[]", "=>"},
      {"a | =>", CErr, "TODO", "=>"},
      {"a | | b", CErr, "TODO", "| b"},
      {"1 to =>", CErr, "TODO", "=>"},
  };
  for (const Case& c : cases) {
    const Outcome o = run<syntax::List<syntax::CaseMatch>>(c.text, parseChoiceList, choicesText);
    EXPECT_EQ(o.res, c.res) << c.text;
    EXPECT_EQ(isOk(o.res) ? o.value : o.error, c.expected) << c.text;
    EXPECT_EQ(o.rest, c.rest) << c.text;
  }
}

TEST(Choices, HintsAfterTheList) {
  Input in("x ;");
  syntax::List<syntax::CaseMatch> choices;
  ASSERT_EQ(parseChoiceList(in.p, choices), COk);
  EXPECT_EQ(hintsLine(in.p), "TODO");
  Input empty("=>");
  ASSERT_EQ(parseChoiceList(empty.p, choices), EOk);
  EXPECT_EQ(hintsLine(empty.p), "TODO");
}

TEST(CaseAlternative, WhenAndChoices) {
  const Case cases[] = {
      {"when 1 =>", COk, "[1]", "=>"},
      {"WHEN a | 2 to 4 | others =>", COk, "[a | 2 to 4 | others]", "=>"},
      {"when =>", COk, "[]", "=>"},
      {"when -- c\n x =>", COk, "[x]", "=>"},
      {"when lbl: x =>", COk, "[lbl]", ": x =>"},
      {"when a | =>", CErr, "TODO", "=>"},
      {"end case;", EErr, "TODO", "end case;"},
      {"whenever =>", EErr, "TODO", "whenever =>"},
  };
  for (const Case& c : cases) {
    const Outcome o = run<syntax::List<syntax::CaseMatch>>(c.text, parseCaseAlternative, choicesText);
    EXPECT_EQ(o.res, c.res) << c.text;
    EXPECT_EQ(isOk(o.res) ? o.value : o.error, c.expected) << c.text;
    EXPECT_EQ(o.rest, c.rest) << c.text;
  }
}

}  // namespace
}  // namespace corvane::parser::testing
