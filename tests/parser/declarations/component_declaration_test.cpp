/*
 * Checks parseComponentDeclaration on well-formed components, on broken ones it recovers from, and
 * on one where recovery finds no place to resume. A success can mean two things: a filled optional
 * with nothing recorded, or an empty optional with the error kept in the parser. The tests
 * therefore look at outcome, optional, recorded errors and remaining input together. The stop set
 * passed in decides at which words the skip after an error may end.
 */
#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parser/declarations/component_declaration.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;
using testing::str;

// Common start of the expectation list after a blank; the trailing comma and blank let a row
// append what else may follow.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

// Hides nothing thanks to the using-declaration above, which brings the clause overloads into the
// same scope. An absent clause prints as "-".
std::string str(const syntax::ComponentDecl& c) {
  return std::string(c.componentDeclName) + " generic " + str(c.componentGenerics) + " port " + str(c.componentPorts);
}

// The word "is", both clauses and the closing name may be left out. The closing name may differ in
// case from the first, and the name is kept as first written: "Fifo" closed by "FIFO" stays
// "Fifo".
TEST(ComponentDeclaration, WellFormed) {
  struct Case {
    std::string input;
    std::string component;
  } cases[] = {
      {"component fifo is generic (depth : natural := 16); port (clk : in bit; q : out bit_vector(7 downto 0)); "
       "end component fifo;",
       "fifo generic (depth : natural := 16) port (clk : in bit; q : out bit_vector (7 downto 0))"},
      {"component fifo end component;", "fifo generic - port -"},
      {"component fifo is end component;", "fifo generic - port -"},
      {"component Fifo end component FIFO;", "Fifo generic - port -"},
      {"COMPONENT fifo IS END COMPONENT FIFO;", "fifo generic - port -"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::ComponentDecl> decl;
    EXPECT_EQ(parseComponentDeclaration(in.p, KeywordStopSet::ArchDeclItemStart, decl), ConsumedOk) << c.input;
    // Guards the dereference below.
    ASSERT_TRUE(decl) << c.input;
    EXPECT_EQ(str(*decl), c.component) << c.input;
    EXPECT_EQ(in.rest(), "") << c.input;
    // Needed besides the outcome, since a recovered error also returns ConsumedOk.
    EXPECT_TRUE(in.p.recovered.empty()) << c.input;
  }

  Input other("signal s : bit;");
  syntax::Opt<syntax::ComponentDecl> decl;
  // Another first word is an EmptyError: the parser did not commit to a component.
  EXPECT_EQ(parseComponentDeclaration(other.p, KeywordStopSet::ArchDeclItemStart, decl), EmptyError);
  // The quoted input "signal s " has nine characters, as many as the expected "component".
  EXPECT_EQ(errorAt(other.p), "1:1 unexpected \"signal s \" expecting \"component\" ");
}

// The skip either passes the closer "end component;" or halts in front of a stop word. In
// "component c port (a : in bit); signal s : bit;" the error lies at column 32, where "end" was
// due, and the skip leaves "signal s : bit;" for the next item. A ";" inside the component does
// not end the skip, as the row with the port clause after an unclosed generic clause shows.
TEST(ComponentDeclaration, RecoversToTheCloserOrAStopWord) {
  struct Case {
    std::string input;
    KeywordStopSet stop;
    std::string recordedErrors;
    std::string rest;
  } cases[] = {
      {"component end component;", KeywordStopSet::ArchDeclItemStart, "1:11 unexpected reserved word \"end\" |", ""},
      {"component c port (a : in bit); generic (n : integer); end component; x", KeywordStopSet::ArchDeclItemStart,
       std::string("1:32 unexpected \"gen\" expecting ") + kAfterSpace + "\"end\", or white space |", "x"},
      {"component c is generic (n : integer) port (a : in bit); end component;", KeywordStopSet::ArchDeclItemStart,
       std::string("1:38 unexpected 'p' expecting ") + kAfterSpace + "';', or white space |", ""},
      {"component c port (a : in bit); signal s : bit;", KeywordStopSet::ArchDeclItemStart,
       std::string("1:32 unexpected \"sig\" expecting ") + kAfterSpace + "\"end\", or white space |", "signal s : bit;"},
      // A stop word only counts at the start of a word: "foo_signal" is skipped whole.
      {"component c port (a : in bit) foo_signal end component; signal s : bit;",
       KeywordStopSet::ArchDeclItemStart, std::string("1:31 unexpected 'f' expecting ") + kAfterSpace + "';', or white space |",
       "signal s : bit;"},
      // In a package the closer is tried before the stop word "end".
      {"component c port (a : in bit) end component; end package;", KeywordStopSet::PackageDeclItemStart,
       std::string("1:31 unexpected 'e' expecting ") + kAfterSpace + "';', or white space |", "end package;"},
      // A port list that broke and lacks its ")" fails, and the skip stops at the stop word.
      {"component c port (a bit end package;", KeywordStopSet::PackageDeclItemStart,
       std::string("1:21 unexpected 'b' expecting ") + kAfterSpace + "',', ':', or white space |", "end package;"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::ComponentDecl> decl;
    // The broken component counts as read, so whoever reads the items can go on with the next one.
    EXPECT_EQ(parseComponentDeclaration(in.p, c.stop, decl), ConsumedOk) << c.input;
    EXPECT_FALSE(decl) << c.input;
    EXPECT_EQ(recordedErrors(in.p), c.recordedErrors) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  }
}

// Here "end" is first read as the start of the closer, and the error falls on "package;" at column
// 36. The stop word "end" already lies behind that point, so the skip runs to the end of the input
// and the parse fails.
TEST(ComponentDeclaration, SkipReachingTheEndFailsWithTheRecordedError) {
  Input in("component c port (a : in bit); end package;");
  syntax::Opt<syntax::ComponentDecl> decl;
  EXPECT_EQ(parseComponentDeclaration(in.p, KeywordStopSet::PackageDeclItemStart, decl), ConsumedError);
  const std::string error = std::string("1:36 unexpected \"package;\" expecting ") + kAfterSpace + "\"component\", or white space ";
  EXPECT_EQ(errorAt(in.p), error);
  // The same error is both the failure and the recorded one; recordedErrors just adds its "|".
  EXPECT_EQ(recordedErrors(in.p), error + "|");
}

}  // namespace
}  // namespace corvane::parser
