/*
 * Checks that an alias declaration is read into its name, type, aliased name and signature, and
 * that a broken one is recorded and skipped without failing the caller. Well-formed input is
 * printed back in a normal form and compared. For broken input the tests look at the recorded
 * message and at the place where reading goes on, which depends on the stop set passed in.
 */
#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parser/declarations/alias_declaration.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;
using testing::str;

constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

// An overload in this namespace hides the str functions of testing, which the calls inside need;
// the using-declaration above keeps them visible beside it.
std::string str(const syntax::AliasDecl& a) {
  return std::string(a.aliasName) + (a.aliasType ? " : " + str(*a.aliasType) : "") + " is " + str(a.aliasedName) +
         (a.aliasSignature ? " " + str(*a.aliasSignature) : "");
}

TEST(AliasDeclaration, WellFormed) {
  // The aliased object is read as an expression, not just a name, so "b + c" is accepted whole.
  struct Case {
    std::string input;
    std::string alias;
  } cases[] = {
      {"alias a is b;", "a is b"},
      {"alias a : bit_vector(0 to 3) is b(4 to 7);", "a : bit_vector (0 to 3) is b(4 to 7)"},
      {"ALIAS a IS b;", "a is b"},
      {"alias f is g [integer return bit];", "f is g [integer return bit]"},
      {"alias a is b + c;", "a is b+c"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::AliasDecl> alias;
    EXPECT_EQ(parseAliasDeclaration(in.p, KeywordStopSet::PackageDeclItemStart, alias), ConsumedOk) << c.input;
    ASSERT_TRUE(alias) << c.input;
    EXPECT_EQ(str(*alias), c.alias) << c.input;
    EXPECT_EQ(in.rest(), "") << c.input;
  }
  Input longer("aliases a is b;");
  syntax::Opt<syntax::AliasDecl> alias;
  // The keyword must be a whole word: "aliases" fails at its sixth letter with EmptyError, which
  // tells the caller that nothing was consumed and another item may be tried.
  EXPECT_EQ(parseAliasDeclaration(longer.p, KeywordStopSet::PackageDeclItemStart, alias), EmptyError);
  EXPECT_EQ(errorAt(longer.p), "1:6 unexpected 'e' ");
}

TEST(AliasDeclaration, BrokenDeclarationsAreRecordedAndSkipped) {
  // After the aliased name "b" and a blank: its suffixes, the signature and ";".
  const std::string kAfterName = "''', '(', '.', ';', '[', or the rest of term |";
  // Skipping ends behind the next ";" or in front of a stop word, whichever comes first. "alias a
  // is b alias c is d;" shows the effect of the set: "alias" stops the skip in an architecture,
  // but in a package the second alias is swallowed with the first.
  struct Case {
    std::string input;
    KeywordStopSet stop;
    std::string recorded;
    std::string rest;
  } cases[] = {
      {"alias 'c' is b; constant k : integer := 1;", KeywordStopSet::PackageDeclItemStart,
       "1:7 unexpected ''' expecting '\\', '_', or letter |",
       "constant k : integer := 1;"},
      {"alias \"+ is b; x", KeywordStopSet::PackageDeclItemStart, "1:9 unexpected space expecting '\"' |", "x"},
      {"alias a b is c; x", KeywordStopSet::PackageDeclItemStart,
       std::string("1:9 unexpected \"b \" expecting ") + kAfterSpace + "\"is\", ':', or white space |", "x"},
      {"alias a : is b; x", KeywordStopSet::PackageDeclItemStart,
       std::string("1:11 unexpected reserved word \"is\" expecting ") + kAfterSpace + "or white space |", "x"},
      {"alias a is b end package;", KeywordStopSet::PackageDeclItemStart, "1:14 unexpected 'e' expecting " + kAfterName,
       "end package;"},
      // "signal" is no package stop word: the signal declaration is skipped with the alias.
      {"alias a is b signal s : bit; x", KeywordStopSet::PackageDeclItemStart, "1:14 unexpected 's' expecting " + kAfterName, "x"},
      {"alias a is b alias c is d;", KeywordStopSet::ArchDeclItemStart, "1:14 unexpected 'a' expecting " + kAfterName,
       "alias c is d;"},
      {"alias a is b alias c is d; x", KeywordStopSet::PackageDeclItemStart, "1:14 unexpected 'a' expecting " + kAfterName, "x"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::AliasDecl> alias;
    // The outcome is still ConsumedOk, so a caller can go on to the next item; the empty result
    // and the recorded error are what tell a broken alias from a good one.
    EXPECT_EQ(parseAliasDeclaration(in.p, c.stop, alias), ConsumedOk) << c.input;
    EXPECT_FALSE(alias) << c.input;
    EXPECT_EQ(recordedErrors(in.p), c.recorded) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
