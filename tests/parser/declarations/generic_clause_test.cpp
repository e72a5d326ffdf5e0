/*
 * Checks three productions from the inside out: a package instantiation, one interface generic of
 * any form, and the whole generic clause. Tables pair a text with its outcome, the printed node or
 * error message, and the input left over. The clause needs a second kind of check, because a
 * broken item in its list is recorded as an error while the clause still succeeds. Its last checks
 * cover source spans and the hint left behind when there is no clause.
 */
#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parse_case.h"
#include "parser/declarations/generic_clause.h"
#include "parser/declarations/interface_generic.h"
#include "parser/declarations/package_instantiation.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

// These comment openers appear in a message where white space was being read and could still go
// on. The constant is a plain pointer, so a message that puts it after a literal has to begin as a
// std::string; two pointers cannot be added.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

using Case = ParseCase;

// Up to "new" a failure is EmptyError, which leaves the caller free to try another reading of
// "package" at the same place. From there on it is ConsumedError. So "package p is constant ..."
// fails at column 14 and can be given back, while "package p is new work.;" fails at column 23 and
// cannot.
TEST(PackageInstantiation, HeadBacktracksAndTheRestCommits) {
  // On success the ';' stays in the rest column: the instantiation does not read its own
  // terminator. Names keep the case of the source while keywords print in lower case, as "PACKAGE
  // P IS NEW Work.Gen_Pkg;" shows.
  const Case cases[] = {
      {"package p is new work.gen_pkg generic map (WIDTH => 8);", ConsumedOk,
       "package p is new work.gen_pkg generic map (WIDTH=>8)", ";"},
      {"package p is new work.gen_pkg;", ConsumedOk, "package p is new work.gen_pkg", ";"},
      {"PACKAGE P IS NEW Work.Gen_Pkg;", ConsumedOk, "package P is new Work.Gen_Pkg", ";"},
      {"package p is new work . gen_pkg;", ConsumedOk, "package p is new work.gen_pkg", ";"},
      // The box gives no association list.
      {"package q is new work.gen_pkg generic map (<>);", ConsumedOk, "package q is new work.gen_pkg", ";"},
      // By its name alone, where a use clause makes the generic package visible.
      {"package p is new gen_pkg generic map (WIDTH => 8);", ConsumedOk, "package p is new gen_pkg generic map (WIDTH=>8)",
       ";"},
      {"package p is new work.;", ConsumedError, "1:23 unexpected ';' expecting '\\', '_', or letter ", ""},
      {"package p is new work.gen_pkg generic (WIDTH => 8);", ConsumedError,
       std::string("1:39 unexpected \"(WI\" expecting ") + kAfterSpace + "\"map\", or white space ", ""},
      {"package p is constant c : integer := 1; end package p;", EmptyError,
       std::string("1:14 unexpected \"con\" expecting ") + kAfterSpace + "\"new\", or white space ", ""},
      {"package body p is", EmptyError,
       std::string("1:13 unexpected reserved word \"body\" expecting ") + kAfterSpace + "or white space ", ""},
      {"package p is", EmptyError, "1:13 unexpected end of input expecting \"new\" ", ""},
  };
  for (const Case& c : cases)
    expectParse<syntax::PackageInstantiation>(c, parsePackageInstantiation, [](const auto& i) { return str(i); });
}

TEST(InterfaceGeneric, PackagesAndConstants) {
  // The ')' or ';' after a generic is left for the list around it. "constantValue" must read as a
  // name, so a keyword matches as a whole word and not as a prefix. Mode "in" is accepted but does
  // not show in the printed text, whereas "inout" fails after input was consumed. "generic map
  // (default)" keeps its map in the output, unlike the box.
  const Case cases[] = {
      {"N : integer := 8)", ConsumedOk, "N : integer := 8", ")"},
      {"constant WIDTH, DEPTH : natural)", ConsumedOk, "WIDTH, DEPTH : natural", ")"},
      {"CONSTANT n : positive := 4)", ConsumedOk, "n : positive := 4", ")"},
      {"constantValue : integer)", ConsumedOk, "constantValue : integer", ")"},
      {"x : in std_logic := '0')", ConsumedOk, "x : std_logic := '0'", ")"},
      {"x : inout integer)", ConsumedError, "1:5 unexpected \"inout\" expecting \"--\", \"/*\", \"in\", or white space ", "inout integer)"},
      {"x : std_logic_vector(7 downto 0) := (others => '0'))", ConsumedOk,
       "x : std_logic_vector (7 downto 0) := (others=>'0')", ")"},
      {"package p is new work.gen_pkg generic map (<>))", ConsumedOk, "package p is new work.gen_pkg", ")"},
      {"package p is new work.gen_pkg)", ConsumedOk, "package p is new work.gen_pkg", ")"},
      {"package p is new work.gen_pkg generic map (default))", ConsumedOk, "package p is new work.gen_pkg generic map (default)",
       ")"},
      {"package p is new gen_pkg)", ConsumedOk, "package p is new gen_pkg", ")"},
      {"package p is wrong)", EmptyError, std::string("1:14 unexpected \"wro\" expecting ") + kAfterSpace + "\"new\", or white space ", ""},
      {"3 : integer)", EmptyError,
       "1:1 unexpected \"3 : integ\" expecting \"constant\", \"function\", \"impure\", \"package\", \"procedure\", "
       "\"pure\", \"type\", '\\', '_', or letter ",
       ""},
      {"constant : integer)", ConsumedError,
       std::string("1:10 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"a, : integer)", ConsumedError,
       std::string("1:4 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"x integer)", ConsumedError, std::string("1:3 unexpected 'i' expecting ") + kAfterSpace + "',', ':', or white space ", ""},
      {"x : := 3)", ConsumedError,
       std::string("1:5 unexpected ':' expecting ") + kAfterSpace +
           "\"buffer\", \"in\", \"inout\", \"out\", '\\', '_', letter, or white space ",
       ""},
      {"x : natural :=)", ConsumedError, "1:15 unexpected ')' expecting \"??\", '+', '-', '_', letter, or term ", ""},
  };
  // The lambda is generic so that overload resolution picks the str for the node type given as the
  // template argument.
  for (const Case& c : cases)
    expectParse<syntax::Generic>(c, parseInterfaceGeneric, [](const auto& g) { return str(g); });
}

TEST(InterfaceGeneric, TypesAndSubprogramsWithTheirDefaults) {
  // The number after '/' counts parameter declarations, not names: "l, r : t" is one declaration
  // and prints as less/1, and a subprogram without parameters prints /0. The default after "is" is
  // read, since the rest column starts behind it, but it is not printed, so these rows do not
  // check which default was stored.
  const Case cases[] = {
      {"type element_t; n : natural)", ConsumedOk, "type element_t", "; n : natural)"},
      {"TYPE T)", ConsumedOk, "type T", ")"},
      {"function less(l, r : t) return boolean)", ConsumedOk, "function less/1 return boolean", ")"},
      {"function less(l, r : t) return boolean is <>)", ConsumedOk, "function less/1 return boolean", ")"},
      {"impure function image(x : t) return string is to_string)", ConsumedOk, "function image/1 return string", ")"},
      {"pure function \"=\"(l, r : t) return boolean is \"=\")", ConsumedOk, "function =/1 return boolean", ")"},
      {"function zero return t is work.p.zero)", ConsumedOk, "function zero/0 return t", ")"},
      {"procedure show(x : t) is <>)", ConsumedOk, "procedure show/1", ")"},
      {"procedure tick is work.clocks.tick; n : natural)", ConsumedOk, "procedure tick/0", "; n : natural)"},
      {"function f generic (type u) parameter (x : u) return u)", ConsumedOk, "function f/1 return u", ")"},
      // Once "type", "function" or "procedure" is read the generic is committed.
      {"type)", ConsumedError, "1:5 unexpected ')' expecting '\\', '_', or letter ", ""},
      {"function less(l, r : t))", ConsumedError, "1:24 unexpected ')' expecting \"return\" ", ""},
      {"procedure show(x : t) is)", ConsumedError,
       "1:25 unexpected ')' expecting \"<>\", \"??\", '+', '-', '_', letter, or term ", ""},
  };
  for (const Case& c : cases)
    expectParse<syntax::Generic>(c, parseInterfaceGeneric, [](const auto& g) { return str(g); });
}

TEST(GenericClause, ListsSpansAndErrors) {
  // Here the closing ';' belongs to the production, so a full clause leaves nothing over. "-"
  // stands for an absent clause: "generics" and "port" give EmptyOk with the text untouched, as
  // the clause is optional. Once "generic" is read, a missing '(' or ';' fails the clause. A
  // reserved word in place of a name, as in "(end : integer)", also fails it and is not skipped
  // like the broken items.
  const Case cases[] = {
      {"generic ( ) ;", ConsumedOk, "()", ""},
      {"generic (N : integer := 8; M : natural);", ConsumedOk, "(N : integer := 8; M : natural)", ""},
      {"GENERIC (n : Integer);", ConsumedOk, "(n : Integer)", ""},
      {"generic (package p is new work.g generic map (<>); n : natural);", ConsumedOk,
       "(package p is new work.g; n : natural)", ""},
      {"generics (n : integer);", EmptyOk, "-", "generics (n : integer);"},
      {"port (a : bit);", EmptyOk, "-", "port (a : bit);"},
      {"generic (n : integer;);", ConsumedOk, "(n : integer)", ""},
      {"generic (n : integer) port", ConsumedError, std::string("1:23 unexpected 'p' expecting ") + kAfterSpace + "';', or white space ", ""},
      {"generic n : integer;", ConsumedError, std::string("1:9 unexpected 'n' expecting ") + kAfterSpace + "'(', or white space ", ""},
      {"generic map (n => 1);", ConsumedError, std::string("1:9 unexpected 'm' expecting ") + kAfterSpace + "'(', or white space ", ""},
      {"generic (end : integer);", ConsumedError, "1:13 unexpected reserved word \"end\" expecting \"constant\" ", ""},
      // A second name is read as the type after a resolution function only where ";", ")" or ":="
      // follows it.
      {"generic (n : integer x y);", ConsumedOk, "(n : integer)", ""},
  };
  // The expected type is the optional list itself, so the same printer handles both an absent
  // clause and an empty list, "-" against "()".
  for (const Case& c : cases)
    expectParse<syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>>>(c, parseGenericClause,
                                                                          [](const auto& g) { return str(g); });

  // A broken item costs the list its error alone: the list goes on at the next ";" and ends at
  // its own ")".
  struct Recovered {
    // These three inputs also stand in the table above, which checks the items that survive; here
    // the message is checked. In "(n : integer x y)" the error is at x, column 22, because x is
    // followed by y and so cannot be the type after a resolution function.
    std::string input;
    std::string error;
  } recovered[] = {
      {"generic ( ) ;", "1:11 unexpected \") ;\" expecting \"--\", \"/*\", \"constant\", \"function\", \"impure\", "
                        "\"package\", \"procedure\", \"pure\", \"type\", '\\', '_', letter, or white space |"},
      {"generic (n : integer;);", "1:22 unexpected \");\" expecting \"constant\", \"function\", \"impure\", \"package\", "
                                  "\"procedure\", \"pure\", \"type\", '\\', '_', or letter |"},
      {"generic (n : integer x y);",
       std::string("1:22 unexpected 'x' expecting ") + kAfterSpace + "\":=\", \"range\", ''', '(', ')', '.', ';', or white space |"},
  };
  for (const Recovered& c : recovered) {
    Input in(c.input);
    syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>> generics;
    // The outcome is ConsumedOk in spite of the error, so a test that looked at the outcome alone
    // would miss it.
    EXPECT_EQ(parseGenericClause(in.p, generics), ConsumedOk) << c.input;
    EXPECT_EQ(recordedErrors(in.p), c.error) << c.input;
  }

  Input spans("generic ( N : integer := 8 ; M : natural );");
  syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>> generics;
  // Both asserts guard what follows: generics is dereferenced next, and then indexed at 0 and 1.
  ASSERT_EQ(parseGenericClause(spans.p, generics), ConsumedOk);
  ASSERT_EQ(generics->size(), 2u);
  // A span ends where the next token begins, not after the item's last character: the 8 stands in
  // column 26, a blank follows, and the end is 28, the column of the ';'. The second item likewise
  // ends at the ')' in column 42.
  EXPECT_EQ(span((*generics)[0]), "1:11-1:28");
  EXPECT_EQ(span((*generics)[1]), "1:30-1:42");

  Input absent("end");
  ASSERT_EQ(parseGenericClause(absent.p, generics), EmptyOk);
  // A clause that is not there still leaves its first word as a hint, so an error raised next at
  // this position can name "generic" among what was expected.
  EXPECT_EQ(hintsLine(absent.p), "unexpected 'e' expecting \"generic\" ");
}

}  // namespace
}  // namespace corvane::parser
