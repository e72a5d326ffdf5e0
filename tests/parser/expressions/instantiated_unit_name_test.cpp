/*
 * Checks how the name of an instantiated unit is read, with or without a leading "component". The
 * table runs parseInstantiatedUnit and compares the name, its span and the unread text, or else
 * the error. The last block calls parseInstantiatedUnitName directly to see which hints it leaves
 * behind.
 */
#include <gtest/gtest.h>

#include "parser/expressions/instantiated_unit_name.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

// The prefix holds two names or is absent, so the result has three parts or one: "lib.pkg.u" is
// shown whole, "work.fifo" as "fifo".
std::string describe(const syntax::InstComponent& u) {
  std::string out;
  if (u.componentPrefix) out = std::string(u.componentPrefix->first) + "." + std::string(u.componentPrefix->second) + ".";
  return out + std::string(u.componentName);
}

TEST(InstantiatedUnits, NamesWithAndWithoutTheKeyword) {
  struct Case {
    std::string input;
    Outcome result;
    std::string valueOrError;
    std::string span;
    std::string rest;
  } cases[] = {
      {"component fifo_ctrl port map", ConsumedOk, "fifo_ctrl", "1:11-1:21", "port map"},
      {"COMPONENT fifo_ctrl;", ConsumedOk, "fifo_ctrl", "1:11-1:20", ";"},
      {"fifo_ctrl port map", ConsumedOk, "fifo_ctrl", "1:1-1:11", "port map"},
      {"componentx port", ConsumedOk, "componentx", "1:1-1:12", "port"},
      {"component_fifo port", ConsumedOk, "component_fifo", "1:1-1:16", "port"},
      {"component -- c\n lib . pkg .u ;", ConsumedOk, "lib.pkg.u", "2:2-2:15", ";"},
      {"a.b.c.d", ConsumedOk, "a.b.c", "1:1-1:6", ".d"},
      // A package's component: kept by its own name.
      {"component work.fifo port", ConsumedOk, "fifo", "1:11-1:21", "port"},
      {"x.", ConsumedError, "1:3 unexpected end of input expecting '\\', '_', or letter ", "", ""},
      {"x.end", ConsumedError, "1:6 unexpected reserved word \"end\" ", "", ""},
      {"process", EmptyError, "1:8 unexpected reserved word \"process\" expecting \"component\" ", "", ""},
      {"5", EmptyError, "1:1 unexpected '5' expecting \"component\", '\\', '_', or letter ", "", ""},
      {"component ;", ConsumedError, "1:11 unexpected ';' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", "", ""},
  };
  // A span starts after the keyword and ends where the next token starts. In "component fifo_ctrl
  // port map" the name fills columns 11 to 19 and the space column 20, which gives 1:11-1:21.
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::Spanned<syntax::InstComponent> unit{};
    EXPECT_EQ(parseInstantiatedUnit(in.p, unit), c.result) << c.input;
    // The span and the rest are compared only after a success, which is why the error rows leave
    // them empty.
    if (isOk(c.result)) {
      EXPECT_EQ(describe(unit.value), c.valueOrError) << c.input;
      EXPECT_EQ(span(unit), c.span) << c.input;
      EXPECT_EQ(in.rest(), c.rest) << c.input;
    } else {
      EXPECT_EQ(errorAt(in.p), c.valueOrError) << c.input;
    }
  }
  // A one-identifier name leaves "." pending for the caller's next token.
  Input one("u1;");
  syntax::InstComponent unit;
  EXPECT_EQ(parseInstantiatedUnitName(one.p, unit), ConsumedOk);
  EXPECT_EQ(hintsLine(one.p), "unexpected ';' expecting '.' ");
}

}  // namespace
}  // namespace corvane::parser
