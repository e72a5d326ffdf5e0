/*
 * Checks the parsers behind a configuration specification from the inside out: the instantiation
 * list, the optional component name, then the whole "for ... : ... use ..." line. The whole parser
 * stops before the closing ";", so successful rows expect it in the remaining input. The last test
 * looks at the hints left by parts that were not written. Trees are compared as the one-line texts
 * of declaration_text.h.
 */
#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parse_case.h"
#include "parser/declarations/component_specification.h"
#include "parser/declarations/configuration_specification.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

// Common start of the expectation list after a blank, to be followed by what else may stand there.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

// "all" and "others" both give an absent label list, which instances prints as "all", so the two
// cannot be told apart afterwards. They count just as whole words: "all2" and "othersome" are
// ordinary labels. An extended identifier loses its backslashes, and a comma demands another
// label, so "u1, : c" fails at column 5.
TEST(InstantiationList, AllOthersOrLabels) {
  const ParseCase cases[] = {
      {"all : c", ConsumedOk, "all", ": c"},
      {"ALL", ConsumedOk, "all", ""},
      {"all:", ConsumedOk, "all", ":"},
      {"all2 : c", ConsumedOk, "all2", ": c"},
      {"all_type", ConsumedOk, "all_type", ""},
      {"U1 -- c\n: c", ConsumedOk, "U1", ": c"},
      {"u1, u2 : c", ConsumedOk, "u1, u2", ": c"},
      {"u1 , u2,u3: c", ConsumedOk, "u1, u2, u3", ": c"},
      {"others : c", ConsumedOk, "all", ": c"},
      {"u1, : c", ConsumedError, std::string("1:5 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"\\inst 1\\ : c", ConsumedOk, "inst 1", ": c"},
      {"othersome : c", ConsumedOk, "othersome", ": c"},
      {": c", EmptyError, "1:1 unexpected \": c\" expecting \"all\", \"others\", '\\', '_', or letter ", ""},
  };
  for (const auto& c : cases)
    expectParse<syntax::Opt<syntax::List<std::string_view>>>(c, parseInstantiationList,
                                                             [](const auto& labels) { return instances(labels); });
}

// Without a ":" nothing is read and the name stays absent. After a ":" a name is required, even
// where the character belongs to ":=", which fails at column 2. A reserved word is reported just
// past its end: in ": use" it fills columns 3 to 5 and the error stands at 1:6.
TEST(ComponentName, OptionalColonAndName) {
  struct Case {
    std::string input;
    Outcome result;
    // Holds the name for a successful row and the error line for a failing one; the result column
    // decides which is compared.
    std::string valueOrError;
  } cases[] = {
      {": and2 use", ConsumedOk, "and2"},
      {":and2", ConsumedOk, "and2"},
      {"use entity work.e", EmptyOk, "-"},
      {": use", ConsumedError, std::string("1:6 unexpected reserved word \"use\" expecting ") + kAfterSpace + "or white space "},
      {":= 1", ConsumedError, "1:2 unexpected '=' expecting '\\', '_', or letter "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<std::string_view> name;
    EXPECT_EQ(parseOptionalComponentName(in.p, name), c.result) << c.input;
    if (isOk(c.result))
      EXPECT_EQ(optText(name), c.valueOrError) << c.input;
    else
      EXPECT_EQ(errorAt(in.p), c.valueOrError) << c.input;
  }
}

// Component name and binding are both optional, so "for u1;" is complete. A generic map is read
// after a "use" but does not show in the text; without a "use" it is left in the input, as the row
// ending in "generic map (n => 4);" shows. "forward" is refused at its fourth character without
// consuming, because "for" must be a whole word.
TEST(ConfigurationSpecification, FormsAndErrors) {
  const ParseCase cases[] = {
      {"for all : inv use entity work.inv_e;", ConsumedOk, "for all : inv use entity work.inv_e", ";"},
      {"for u1 : inv use entity work.inv_e(rtl) port map (a => s1);", ConsumedOk,
       "for u1 : inv use entity work.inv_e(rtl) port map (a=>s1)", ";"},
      {"FOR u1 : inv USE ENTITY work.inv_e;", ConsumedOk, "for u1 : inv use entity work.inv_e", ";"},
      {"for all:inv use entity work.inv_e;", ConsumedOk, "for all : inv use entity work.inv_e", ";"},
      {"for all use entity work.inv_e;", ConsumedOk, "for all use entity work.inv_e", ";"},
      {"for u1 : inv;", ConsumedOk, "for u1 : inv", ";"},
      {"for u1;", ConsumedOk, "for u1", ";"},
      {"for u1, u2 : inv use entity work.inv_e;", ConsumedOk, "for u1, u2 : inv use entity work.inv_e", ";"},
      {"for others : inv use entity work.inv_e(rtl);", ConsumedOk, "for all : inv use entity work.inv_e(rtl)", ";"},
      // A component declared in a package, named through it: kept by its own name.
      {"for all : work.cp.inv use entity work.inv_e;", ConsumedOk, "for all : inv use entity work.inv_e", ";"},
      {"for all : inv generic map (n => 4);", ConsumedOk, "for all : inv", "generic map (n => 4);"},
      {"for all : inv use entity work.inv_e generic map (n => 4) port map (a => b);", ConsumedOk,
       "for all : inv use entity work.inv_e port map (a=>b)", ";"},
      // Bound to a configuration or left open: no target is kept.
      {"for u1 : inv use configuration work.inv_cfg;", ConsumedOk, "for u1 : inv", ";"},
      {"for u1 : inv use configuration work.inv_cfg generic map (n => 4);", ConsumedOk, "for u1 : inv", ";"},
      {"for u1 : inv use open;", ConsumedOk, "for u1 : inv", ";"},
      {"for all : inv use entity work.inv_e; end for;", ConsumedOk, "for all : inv use entity work.inv_e", "; end for;"},
      {"for all : use entity work.inv_e;", ConsumedError,
       std::string("1:14 unexpected reserved word \"use\" expecting ") + kAfterSpace + "or white space ", ""},
      {"for all : inv use work.cfg;", ConsumedError,
       std::string("1:19 unexpected \"work.cfg;\" expecting ") + kAfterSpace + "\"configuration\", \"entity\", \"open\", or white space ", ""},
      {"forward : inv;", EmptyError, "1:4 unexpected 'w' ", ""},
      {"signal s : bit;", EmptyError, "1:1 unexpected \"sig\" expecting \"for\" ", ""},
  };
  for (const auto& c : cases)
    expectParse<syntax::ConfigurationSpecification>(c, parseConfigurationSpecification,
                                                    [](const auto& spec) { return str(spec); });
}

// What may still follow depends on the last part read: after labels a comma, ":" or "use"; after a
// component name a "." for a longer name; after an entity a "(" for its architecture; after "open"
// just the maps. The first row ends without a blank, so its hints do not mention space or
// comments.
TEST(ConfigurationSpecification, AbsentPartsStayPendingForTheClosingSemicolon) {
  struct Case {
    std::string input;
    std::string hints;
  } cases[] = {
      {"for u1, u2", "unexpected end of input expecting \"use\", ',', or ':' "},
      {"for all : inv generic", std::string("unexpected 'g' expecting ") + kAfterSpace + "\"use\", '.', or white space "},
      {"for all : inv use entity work.inv_e begin",
       std::string("unexpected 'b' expecting ") + kAfterSpace + "\"generic\", \"port\", '(', or white space "},
      {"for all : inv use open begin",
       std::string("unexpected 'b' expecting ") + kAfterSpace + "\"generic\", \"port\", or white space "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::ConfigurationSpecification spec;
    // Hints are compared after a success, so a failure must end the test here.
    ASSERT_EQ(parseConfigurationSpecification(in.p, spec), ConsumedOk) << c.input;
    EXPECT_EQ(hintsLine(in.p), c.hints) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
