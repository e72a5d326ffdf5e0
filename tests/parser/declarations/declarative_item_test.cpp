/*
 * Checks how one declarative item is chosen and read, first for architectures, then for packages.
 * A run can end in four ways that the tests keep apart: an item, an absent item with a recorded
 * error, a failure after consuming, and a failure that consumed nothing because no item begins
 * there. Kinds are told by the variant alternative the parser filled. The architecture tests
 * mostly go through runItem, while the package tests drive the parser directly and compare full
 * error lines.
 */
#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parser/declarations/declarative_item.h"
#include "parser/declarations/declarative_item_fixture.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;
using namespace syntax;

// The value is the short word of the item read, or "-" when the parse succeeded with an absent
// item. optionalKind needs its explicit argument because a bare template name gives the Describe
// parameter no type to deduce.
ParseRun runItem(std::string_view text) {
  return runWithErrors<Opt<ArchDecl>>(text, parseArchitectureDeclarativeItem, optionalKind<ArchDecl>);
}

// One word is usually enough to choose, in either case. For "attribute" the word after the name
// decides: ":" makes a declaration, "of" a specification. A variable is reached through "shared",
// a configuration specification through "for".
TEST(ArchitectureDeclarativeItem, ChoosesTheKindByItsFirstWords) {
  const struct {
    std::string_view text;
    std::string_view kind;
  } cases[] = {
      {"signal s : bit := '0';", "signal"},
      {"constant c : integer := 1;", "constant"},
      {"component c is port (a : in bit); end component c;", "component"},
      {"function f return integer;", "function"},
      {"procedure p is begin end;", "procedure"},
      {"type t is range 0 to 7;", "type"},
      {"SUBTYPE s IS integer RANGE 0 TO 3;", "subtype"},
      {"alias a : bit is v(0);", "alias"},
      {"file f : text open write_mode is \"out.txt\";", "file"},
      {"attribute width : integer;", "attribute"},
      {"attribute width of clk : signal is 4;", "attribute-spec"},
      {"shared variable v : integer := 0;", "variable"},
      {"for all : c use entity work.e;", "configuration"},
      {"for u1 : c use entity work.e(rtl);", "configuration"},
      {"use work.p.all, work.q.all;", "use"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runItem(c.text);
    EXPECT_EQ(r.result, ConsumedOk) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.kind) << c.text;
    // An absent item also comes with ConsumedOk, so the errors are checked as well. The empty rest
    // shows that each item takes its own ";".
    EXPECT_TRUE(r.errors.empty()) << c.text;
    EXPECT_EQ(r.rest, "") << c.text;
  }
}

// The same optional is passed to three runs, so each success must replace the item of the run
// before. std::get throws if the wrong kind was chosen.
TEST(ArchitectureDeclarativeItem, KeepsWhatTheItemsRead) {
  Input in("attribute width : integer;");
  Opt<ArchDecl> item;
  ASSERT_EQ(parseArchitectureDeclarativeItem(in.p, item), ConsumedOk);
  EXPECT_EQ(std::get<AttributeDecl>(*item).attributeDeclName, "width");

  Input shared("shared variable a, b : integer := 0;");
  ASSERT_EQ(parseArchitectureDeclarativeItem(shared.p, item), ConsumedOk);
  const VariableDecl& v = std::get<VariableDecl>(*item);
  // The size is asserted before the second name is indexed. Both names share one node and one
  // default value.
  ASSERT_EQ(v.variableNames.size(), 2u);
  EXPECT_EQ(v.variableNames[1], "b");
  EXPECT_NE(v.variableDefault, nullptr);

  Input spec("for all use entity work.e;");
  ASSERT_EQ(parseArchitectureDeclarativeItem(spec.p, item), ConsumedOk);
  // The component name may be left out between the labels and "use", and then stays absent.
  EXPECT_FALSE(std::get<ConfigurationSpecification>(*item).componentName);
}

// After the error the skip goes past the next ";" or halts before a stop word, whichever comes
// first. "type t is ; x" leaves "x", while "attribute width : integer signal s : bit;" leaves the
// whole signal declaration. In "attribute width of clk signal is 4;" the word "signal" names a
// class, but it stops the skip just the same.
TEST(ArchitectureDeclarativeItem, ADeclarationBrokenAfterItsFirstWordsIsRecordedAndAbsent) {
  const struct {
    std::string_view text;
    std::string_view rest;
  } cases[] = {
      {"type t is ; x", "x"},
      {"alias a is ; x", "x"},
      {"shared variable v : ; x", "x"},
      {"attribute width : ; x", "x"},
      {"attribute width : integer := 3; x", "x"},
      {"attribute width : integer signal s : bit;", "signal s : bit;"},
      // The skip stops at a stop word only at the start of a word.
      {"attribute width : integer xsignal s : bit; x", "x"},
      {"attribute width of clk signal is 4;", "signal is 4;"},
      // "attribute" is no stop word: the next attribute item is lost with the broken one.
      {"attribute width : integer extra attribute depth : natural; x", "x"},
      // The ":" of the declaration head matches the start of ":=".
      {"attribute width := 3; x", "x"},
      // "shared" and "variable" are no stop words either.
      {"type t is shared variable v : bit; x", "x"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runItem(c.text);
    EXPECT_EQ(r.result, ConsumedOk) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, "-") << c.text;
    // One broken item gives one error, even where the skip swallows a second declaration on its
    // way.
    EXPECT_EQ(r.errors.size(), 1u) << c.text;
    EXPECT_EQ(r.rest, c.rest) << c.text;
  }
}

// These kinds pass their error on as a failure instead of skipping by themselves. "shared signal s
// : bit;" belongs here because "shared" already commits to a variable, and "for ;" because "for"
// commits to a configuration specification.
TEST(ArchitectureDeclarativeItem, ItemsWithoutRecoveryFailAfterConsuming) {
  for (std::string_view text : {"function f return bit begin", "procedure p is begin end begin",
                                "for all : c use entity work.e begin", "for ;",
                                "use work.p.all begin", "use work.p.all, ;", "shared signal s : bit;"}) {
    const ParseRun r = runItem(text);
    EXPECT_EQ(r.result, ConsumedError) << text;
    // Nothing may be recorded here, or the caller would see the same error twice: once as the
    // failure and once in the list.
    EXPECT_TRUE(r.errors.empty()) << text;
  }
  // A function whose line lacks its "is" before the "begin" of the next: that is recorded, and its
  // body runs into the end of the input.
  const ParseRun noIs = runItem("function f return bit\nbegin");
  EXPECT_EQ(noIs.result, ConsumedError);
  EXPECT_FALSE(noIs.errors.empty());
}

// The error joins the first words of the choices that were tried, and nothing is consumed.
TEST(ArchitectureDeclarativeItem, AWordThatBeginsNoItemFailsWithTheFirstWordsOfAll) {
  for (std::string_view text : {"process", "begin", "width : integer;"}) {
    const ParseRun r = runItem(text);
    EXPECT_EQ(r.result, EmptyError) << text;
    for (const char* word : {"\"signal\"", "\"component\"", "\"shared\"", "\"for\"", "\"use\"",
                             "\"attribute\"", "\"impure\"", "\"function\"", "\"procedure\""})
      EXPECT_NE(r.error.find(word), std::string::npos) << word << " in " << r.error;
    // Only a shared variable stands here.
    EXPECT_EQ(r.error.find("\"variable\""), std::string::npos) << r.error;
    EXPECT_TRUE(r.errors.empty());
  }
  // Both attribute heads break off at the word after the name.
  const ParseRun neither = runItem("attribute width is 4;");
  // The outcome is EmptyError although the error lies at column 17: "attribute width " was looked
  // at but does not count as consumed.
  EXPECT_EQ(neither.result, EmptyError);
  EXPECT_EQ(neither.error.substr(0, 5), "1:17 ");
}

}  // namespace
}  // namespace corvane::parser

namespace corvane::parser {
namespace {

using namespace testing;

// Common start of the expectation list after a blank, as the package rows below compare whole
// messages.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

// The constructor of an item.
const char* kind(const syntax::PackageDecl& item) {
  // Indexed by the variant's alternative, so the words must follow the order of PackageDecl. The
  // fixture's kindName has no overload for this variant, which is why it is named here.
  static const char* const kKinds[] = {"function", "procedure", "component", "constant", "type",   "subtype",
                                       "alias",    "attribute declaration", "attribute specification", "signal",
                                       "file",     "use", "variable"};
  return kKinds[item.index()];
}

// A function may open with "impure", and keywords are read in any case. As above, the word after
// an attribute's name separates declaration from specification.
TEST(PackageItem, EachKindGivesItsConstructor) {
  struct Case {
    std::string input;
    std::string kind;
  } cases[] = {
      {"function f return integer;", "function"},
      {"impure function f return integer;", "function"},
      {"procedure p (a : bit);", "procedure"},
      {"COMPONENT c END COMPONENT;", "component"},
      {"CONSTANT c : integer := 1;", "constant"},
      {"Type t is range 0 to 7;", "type"},
      {"subtype s is integer range 0 to 3;", "subtype"},
      {"alias a is b;", "alias"},
      {"attribute width : natural;", "attribute declaration"},
      {"attribute width of data : signal is 8;", "attribute specification"},
      {"ATTRIBUTE Width OF data : signal is 8;", "attribute specification"},
      {"signal a, b : bit := '0';", "signal"},
      {"file f : text;", "file"},
      {"use ieee.std_logic_1164.all;", "use"},
      {"USE work.all, ieee.numeric_std.all;", "use"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::PackageDecl> item;
    EXPECT_EQ(parsePackageDeclarativeItem(in.p, item), ConsumedOk) << c.input;
    // Guards the dereference in the next check.
    ASSERT_TRUE(item) << c.input;
    EXPECT_EQ(kind(*item), c.kind) << c.input;
    EXPECT_EQ(in.rest(), "") << c.input;
    EXPECT_TRUE(in.p.recovered.empty()) << c.input;
  }

  Input attribute("attribute width of data : signal is 8;");
  syntax::Opt<syntax::PackageDecl> item;
  ASSERT_EQ(parsePackageDeclarativeItem(attribute.p, item), ConsumedOk);
  // Both attribute nodes must hold the name that stood before the deciding ":" or "of".
  EXPECT_EQ(std::get<syntax::AttributeSpec>(*item).specAttributeName, "width");
  Input declaration("attribute width : natural;");
  ASSERT_EQ(parsePackageDeclarativeItem(declaration.p, item), ConsumedOk);
  EXPECT_EQ(std::get<syntax::AttributeDecl>(*item).attributeDeclName, "width");
}

// Three ways to match no kind: an unknown word, a keyword that runs on into a longer word, and an
// attribute head without "of" or ":". In "constants c : integer;" the first eight letters match
// and the error lies on the "s" at column 9.
TEST(PackageItem, NoKindBeginsHere) {
  // Alphabetical, as the message lists them. The quoted "end packag" has ten characters, the
  // length of "disconnect", the longest word here.
  const std::string firstWords =
      "\"alias\", \"attribute\", \"component\", \"constant\", \"disconnect\", \"file\", \"function\", \"impure\", \"package\", \"procedure\", \"pure\", "
      "\"shared\", \"signal\", \"subtype\", \"type\", or \"use\" ";
  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      {"end package;", "1:1 unexpected \"end packag\" expecting " + firstWords},
      {"constants c : integer;", "1:9 unexpected 's' "},
      {"types t;", "1:5 unexpected 's' "},
      {"usex a.b;", "1:4 unexpected 'x' "},
      {"attributes x : natural;", "1:10 unexpected 's' "},
      {"attribute width is 8;", std::string("1:17 unexpected \"is\" expecting ") + kAfterSpace + "\"of\", ':', or white space "},
      {"attribute a;", "1:12 unexpected ';' expecting \"of\" or ':' "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::PackageDecl> item;
    EXPECT_EQ(parsePackageDeclarativeItem(in.p, item), EmptyError) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
    // The position is back at the start even where the error lies further on, so another parser
    // can be tried on the same text.
    EXPECT_EQ(in.p.s.off, 0u) << c.input;
    EXPECT_TRUE(in.p.recovered.empty()) << c.input;
  }
}

// Functions, procedures and use clauses hand their error to the caller. A package takes no body
// here, so "is" after the return type is refused where ";" could stand. A use clause needs two or
// three name parts: "use work;" is one short, and "use a.b.c.d;" fails at the third dot, column
// 10.
TEST(PackageItem, KindsWithoutRecoveryFailAfterTheirFirstWord) {
  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      {"function f return integer is",
       std::string("1:27 unexpected 'i' expecting ") + kAfterSpace + "\"range\", ''', '(', '.', ';', or white space "},
      {"procedure p (a : bit) x", std::string("1:23 unexpected 'x' expecting ") + kAfterSpace + "';', or white space "},
      // A subprogram that lacks its ";" at its line's end: the part's skip stops at the next declaration.
      {"function f (a : bit) return bit\nconstant c : integer := 1;",
       std::string("2:1 unexpected 'c' expecting ") + kAfterSpace + "\"range\", ''', '(', '.', ';', or white space "},
      {"use work;", "1:9 unexpected ';' expecting '.' "},
      {"use a.b, ;", std::string("1:10 unexpected ';' expecting ") + kAfterSpace + "'\\', '_', letter, or white space "},
      {"use a.b.c.d;", "1:10 unexpected '.' expecting ',' or ';' "},
      {"use a.b.;", "1:9 unexpected ';' expecting Name root "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::PackageDecl> item;
    EXPECT_EQ(parsePackageDeclarativeItem(in.p, item), ConsumedError) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
    // Nothing is recorded, so the returned error is the one report of the problem.
    EXPECT_TRUE(in.p.recovered.empty()) << c.input;
  }
}

// A broken item is recorded and left absent, and reading resumes after a ";" or before a stop
// word. For "constant c : integer type t is range 0 to 7;" the error is at column 22 and the rest
// starts there, at "type". Unlike in an architecture, "signal" does not stop the skip: "signal s :
// bit signal t : bit; x" leaves just "x".
TEST(PackageItem, RecoveringKindsGiveAnAbsentItem) {
  // After a type mark and a blank where ":=" or ";" may follow.
  const std::string afterType = std::string(kAfterSpace) + "\":=\", \"range\", ''', '(', '.', ';', or white space |";
  // After a signal's type mark its kind may follow too.
  const std::string afterSignalType = std::string(kAfterSpace) +
      "\":=\", \"bus\", \"range\", \"register\", ''', '(', '.', ';', or white space |";
  struct Case {
    std::string input;
    std::string recorded;
    std::string rest;
  } cases[] = {
      {"constant c : integer := ; x",
       std::string("1:25 unexpected \"; x\" expecting ") + kAfterSpace + "\"??\", '+', '-', '_', letter, term, or white space |", "x"},
      {"constant c : integer type t is range 0 to 7;", "1:22 unexpected 't' expecting " + afterType, "type t is range 0 to 7;"},
      {"constant c : integer end package;", "1:22 unexpected 'e' expecting " + afterType, "end package;"},
      {"constant c : integer function f return integer; x", "1:22 unexpected 'f' expecting " + afterType,
       "function f return integer; x"},
      {"component c port (a : in bit) end component; x",
       std::string("1:31 unexpected 'e' expecting ") + kAfterSpace + "';', or white space |", "x"},
      {"signal s : bit constant c : integer := 1;", "1:16 unexpected 'c' expecting " + afterSignalType, "constant c : integer := 1;"},
      {"signal s : bit signal t : bit; x", "1:16 unexpected 's' expecting " + afterSignalType, "x"},
      {"attribute width : ; x", "1:19 unexpected ';' expecting '\\', '_', or letter |", "x"},
      {"attribute width : natural constant c : integer := 1;",
       std::string("1:27 unexpected 'c' expecting ") + kAfterSpace + "\"range\", ''', '(', '.', ';', or white space |",
       "constant c : integer := 1;"},
      {"attribute width of data : signal is 8 end package;", "1:39 unexpected 'e' expecting ';' or the rest of term |",
       "end package;"},
      // One whose header broke before its name is read to its ";" but not kept.
      {"impure procedure p (a : bit; b : bit); x",
       std::string("1:8 unexpected \"procedur\" expecting ") + kAfterSpace + "\"function\", or white space |", "x"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::PackageDecl> item;
    EXPECT_EQ(parsePackageDeclarativeItem(in.p, item), ConsumedOk) << c.input;
    // Success with an empty optional is how a caller learns that an item stood here but could not
    // be kept.
    EXPECT_FALSE(item) << c.input;
    EXPECT_EQ(recordedErrors(in.p), c.recorded) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  }

  // A subprogram whose header broke after its name is read to its own ";", past those in its
  // parentheses, and kept.
  for (const char* text : {"procedure q, r (a : bit; b : bit); x", "function f x (a : bit; b : bit) return bit; x"}) {
    // A skip to the first ";" would halt inside the parentheses and leave "b : bit); x" in the
    // input; the expected rest "x" rules that out.
    Input in(text);
    syntax::Opt<syntax::PackageDecl> item;
    EXPECT_EQ(parsePackageDeclarativeItem(in.p, item), ConsumedOk) << text;
    // Kept although its header is broken, in contrast to the "impure procedure" row above, which
    // broke before a name was read.
    EXPECT_TRUE(item) << text;
    EXPECT_EQ(in.p.recovered.size(), 1u) << text;
    EXPECT_EQ(in.rest(), "x") << text;
  }

  // Without a place to resume before the end of the input, the error is also the failure.
  Input end("attribute width : natural");
  syntax::Opt<syntax::PackageDecl> item;
  // The input ends before any ";" or stop word, so the skip has nowhere to halt and the outcome
  // turns from a success into a failure.
  EXPECT_EQ(parsePackageDeclarativeItem(end.p, item), ConsumedError);
  // The error is recorded before the skip is known to fail, so it appears in both places; errorAt
  // lacks just the closing "|".
  EXPECT_EQ(recordedErrors(end.p), errorAt(end.p) + "|");
}

}  // namespace
}  // namespace corvane::parser
