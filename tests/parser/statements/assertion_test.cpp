#include <gtest/gtest.h>

#include "parser/lexical/keywords.h"
#include "parser/lexical/labels.h"
#include "parser/statements/assertion.h"
#include "parser/statements/statement_fixture.h"

namespace corvane::parser::testing {
namespace {

std::string assertText(const syntax::Assert& a) {
  return "assert " + str(a.condition) + (a.report ? " report " + str(a.report) : "") +
         (a.severity ? " severity " + str(a.severity) : "");
}

struct Asserted {
  Res res;
  std::string value;     // the node's text, or "absent"
  std::string recorded;  // the newest recorded error
  std::string rest;
};

template <class Stop>
Asserted parseAssert(std::string_view text, Stop&& stop) {
  Input in(text);
  syntax::Opt<syntax::Assert> out;
  Asserted a;
  a.res = parseAssertion(in.p, stop, out);
  a.value = out ? assertText(*out) : "absent";
  a.recorded = lastRecorded(in.p);
  a.rest = in.rest();
  return a;
}

Res endKeyword(Parser& p) { return keyword(p, Keyword::End); }

TEST(Assertion, Clauses) {
  struct Case {
    std::string_view text;
    std::string value;
  } cases[] = {
      {"assert a = b;", "assert a = b"},
      {"assert ok report \"done\" severity note;", "assert ok report \"done\" severity note"},
      {"ASSERT ok Report \"m\" SEVERITY failure;", "assert ok report \"m\" severity failure"},
      {"assert ok severity failure;", "assert ok severity failure"},
      {"assert -- c\n ok /* c */ report\n m ;", "assert ok report m"},
  };
  for (const auto& c : cases) {
    const Asserted a = parseAssert(c.text, endKeyword);
    EXPECT_EQ(a.res, COk) << c.text;
    EXPECT_EQ(a.value, c.value) << c.text;
    EXPECT_EQ(a.recorded, "") << c.text;
    EXPECT_EQ(a.rest, "") << c.text;
  }
}

TEST(Assertion, BrokenAssertionsAreRecordedAndSkipped) {
  struct Case {
    std::string_view text;
    std::string recorded;
    std::string rest;
  } cases[] = {
      {"assert ok severity failure report \"m\"; n", "TODO", "n"},
      {"assert ok report \"a\" report \"b\"; n", "TODO", "n"},
      {"assert; n", "TODO", "n"},
      {"assert ok report; n", "TODO", "n"},
      {"assert ok reporting; n", "TODO", "n"},
      {"assert ok\nend process;", "TODO", "end process;"},
  };
  for (const auto& c : cases) {
    const Asserted a = parseAssert(c.text, endKeyword);
    EXPECT_EQ(a.res, COk) << c.text;
    EXPECT_EQ(a.value, "absent") << c.text;
    EXPECT_EQ(a.recorded, c.recorded) << c.text;
    EXPECT_EQ(a.rest, c.rest) << c.text;
  }
}

TEST(Assertion, StopAtOnceLeavesTheItemsExpectedAsHints) {
  Input in("assert ok end");
  syntax::Opt<syntax::Assert> out;
  ASSERT_EQ(parseAssertion(in.p, endKeyword, out), COk);
  EXPECT_EQ(firstHint(in.p), "TODO");
}

TEST(Assertion, EntityStatementsSkipToTheSemicolon) {
  const Asserted a = parseAssert("assert ok\nend entity; x", failThing);
  EXPECT_EQ(a.res, COk);
  EXPECT_EQ(a.value, "absent");
  EXPECT_EQ(a.rest, "x");
}

TEST(Assertion, NoKeywordOrNoResynchronisation) {
  for (std::string_view text : {"assertion;", "assert_1;", "report x;"}) {
    const Asserted a = parseAssert(text, endKeyword);
    EXPECT_EQ(a.res, EErr) << text;
    EXPECT_EQ(a.recorded, "") << text;
    EXPECT_EQ(a.rest, text);
  }
  Input in("assert ok");
  syntax::Opt<syntax::Assert> out;
  EXPECT_EQ(parseAssertion(in.p, endKeyword, out), CErr);
  EXPECT_EQ(errorAt(in.p), "TODO");
  EXPECT_EQ(in.p.recovered.size(), 1u);
}

}  // namespace
}  // namespace corvane::parser::testing
