#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parser/declarations/package_declaration.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

constexpr const char* kAfterSpace = "\"--\", \"/*\", ";
// What the item choice expects where no kind of item begins.
constexpr const char* kFirstWords =
    "\"alias\", \"attribute\", \"component\", \"constant\", \"disconnect\", \"file\", \"function\", \"impure\", \"package\", \"procedure\", \"pure\", \"shared\", "
    "\"signal\", \"subtype\", \"type\", or \"use\"";
// The same with the "end" that closes the items, where one could stand.
constexpr const char* kFirstWordsOrEnd =
    "\"alias\", \"attribute\", \"component\", \"constant\", \"disconnect\", \"end\", \"file\", \"function\", \"impure\", \"package\", \"procedure\", \"pure\", "
    "\"shared\", \"signal\", \"subtype\", \"type\", or \"use\"";

// The kinds of the items with their spans.
std::string items(const syntax::Package& package) {
  static const char* const kKinds[] = {"function", "procedure", "component", "constant",  "type", "subtype",
                                       "alias",    "attribute", "attribute", "signal", "file", "use",
                                       "variable"};
  std::string out;
  for (const auto& item : package.packageDecls)
    out += (out.empty() ? "" : " ") + std::string(kKinds[item.value.index()]) + "@" + span(item);
  return out;
}

TEST(PackageDeclaration, HeaderItemsAndEnd) {
  struct Case {
    std::string input;
    std::string items;
    std::string rest;
  } cases[] = {
      {"p is end;", "", ""},
      {"p is end package;", "", ""},
      {"p is end p;", "", ""},
      {"p is end package p; x", "", "x"},
      {"p is end package P;", "", ""},
      {"P IS END PACKAGE P;", "", ""},
      {"p is generic (n : natural := 4); constant c : natural := n; end;", "constant@1:34-1:61", ""},
      {"p is\n  constant c : integer := 1;\n  signal s : bit;\nend;", "constant@2:3-3:3 signal@3:3-4:1", ""},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Package package;
    EXPECT_EQ(parsePackageDeclaration(in.p, package), ConsumedOk) << c.input;
    EXPECT_EQ(items(package), c.items) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
    EXPECT_TRUE(in.p.recovered.empty()) << c.input;
  }

  Input named("P  /* c */ is end;");
  syntax::Package package;
  ASSERT_EQ(parsePackageDeclaration(named.p, package), ConsumedOk);
  EXPECT_EQ(package.packageName.value, "P");
  EXPECT_EQ(span(package.packageName), "1:1-1:12");
  EXPECT_FALSE(package.packageGenerics);

  Input generic("p is generic (n : natural); end;");
  ASSERT_EQ(parsePackageDeclaration(generic.p, package), ConsumedOk);
  EXPECT_EQ(str(package.packageGenerics), "(n : natural)");
}

// A broken item costs that item and one recorded error; the items after it still parse.
TEST(PackageDeclaration, RecoversFromBrokenItems) {
  const std::string noItem = std::string(kFirstWords) + " |";
  const std::string noItemOrEnd = std::string(kFirstWordsOrEnd) + " |";
  const std::string afterType = std::string(kAfterSpace) + "\":=\", \"range\", ''', '(', '.', ';', or white space |";
  // After a signal's type mark its kind may follow too.
  const std::string afterSignalType = std::string(kAfterSpace) +
      "\":=\", \"bus\", \"range\", \"register\", ''', '(', '.', ';', or white space |";
  struct Case {
    std::string input;
    std::string items;
    std::string recorded;
    std::string rest;
  } cases[] = {
      {"p is\n"
       "  constant a : integer := 1;\n"
       "  signal s : bit := ;\n"
       "  function f (x : integer) return integer;\n"
       "  type t is range 0 to 7;\n"
       "end package p;",
       "constant@2:3-3:3 function@4:3-5:3 type@5:3-6:1",
       std::string("3:21 unexpected \";<newline>  \" expecting ") + kAfterSpace + "\"??\", '+', '-', '_', letter, term, or white space |",
       ""},
      {"p is generic (n : natural); generic map (n => 1); end;", "", "", ""},
      {"p is begin v : integer; constant c : integer := 1; end;", "constant@1:25-1:52",
       "1:6 unexpected \"begin v : \" expecting " + noItemOrEnd, ""},
      {"p is signal s : bit constant c : integer := 1; end;", "constant@1:21-1:48",
       "1:21 unexpected 'c' expecting " + afterSignalType, ""},
      {"p is signal s : bit signal t : bit; constant c : integer := 1; end;", "constant@1:37-1:64",
       "1:21 unexpected 's' expecting " + afterSignalType, ""},
      // A stop word counts only at the start of a word: "mytype" and "append" are skipped whole.
      {"p is signal s : bit signal t : mytype; end;", "", "1:21 unexpected 's' expecting " + afterSignalType, ""},
      {"p is begin append; constant d : integer := 1; end;", "constant@1:20-1:47",
       "1:6 unexpected \"begin appe\" expecting " + noItemOrEnd, ""},
      {"p is endx; constant c : integer := 1; end;", "constant@1:12-1:39",
       "1:6 unexpected \"endx; cons\" expecting " + noItem, ""},
      {"p is use a.b\n  constant c : integer := 1;\nend;", "constant@2:3-3:1",
       std::string("2:3 unexpected 'c' expecting ") + kAfterSpace + "',', '.', ';', or white space |", ""},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Package package;
    EXPECT_EQ(parsePackageDeclaration(in.p, package), ConsumedOk) << c.input;
    EXPECT_EQ(items(package), c.items) << c.input;
    EXPECT_EQ(recordedErrors(in.p), c.recorded) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  }
}

// A package of thousands of declarations, whose list the tree takes over from the heap as it is
// gathered, keeps every item in order, a broken one among them still costing only itself.
TEST(PackageDeclaration, KeepsEveryItemOfALongList) {
  constexpr int kItems = 4000;
  std::string text = "p is\n";
  for (int i = 0; i < kItems; ++i)
    text += i == kItems / 2 ? "  signal broken : bit := ;\n" : "  constant c" + std::to_string(i) + " : integer := 1;\n";
  text += "end;";
  Input in(text);
  syntax::Package package;
  ASSERT_EQ(parsePackageDeclaration(in.p, package), ConsumedOk);
  EXPECT_EQ(in.p.recovered.size(), 1u);
  ASSERT_EQ(package.packageDecls.size(), static_cast<std::size_t>(kItems - 1));
  std::string names;
  for (std::size_t i : {std::size_t{0}, std::size_t{kItems / 2 - 1}, std::size_t{kItems / 2}, std::size_t{kItems - 2}}) {
    const auto& item = package.packageDecls[i];
    ASSERT_TRUE(std::holds_alternative<syntax::ConstantDecl>(item.value));
    names += std::string(std::get<syntax::ConstantDecl>(item.value).constantNames[0]) + "@" + span(item) + " ";
  }
  EXPECT_EQ(names, "c0@2:3-3:3 c1999@2001:3-2002:3 c2001@2003:3-2004:3 c3999@4001:3-4002:1 ");
}

TEST(PackageDeclaration, Failures) {
  const std::string kNoSemicolon = "1:31 unexpected end of input expecting ';', 'E', '\\', '_', 'e', letter, or the rest of term ";
  struct Case {
    std::string input;
    Outcome result;
    std::string error;
    std::string recorded;
  } cases[] = {
      {"end;", ConsumedOk, "", "1:1 unexpected reserved word \"end\" |"},
      // A header without its "is" is recorded, and the package reads on from its first item or "end".
      {"p end;", ConsumedOk, "", std::string("1:3 unexpected \"en\" expecting ") + kAfterSpace + "\"is\", or white space |"},
      {"p is generic (n : natural) constant c : natural := 1; end;", ConsumedError,
       std::string("1:28 unexpected 'c' expecting ") + kAfterSpace + "';', or white space ", ""},
      {"p is end package p", ConsumedError, "1:19 unexpected end of input expecting ';' ", ""},
      // The element's skip stops at the "end" of the record, which closes the record; the package
      // then lacks its own "end".
      {"p is type r is record a : integer b : bit end record;", ConsumedError,
       "1:54 unexpected end of input expecting " + std::string(kFirstWordsOrEnd) + " ",
       std::string("1:35 unexpected 'b' expecting ") + kAfterSpace + "\"range\", ''', '(', '.', ';', or white space |" +
           "1:54 unexpected end of input expecting " + std::string(kFirstWordsOrEnd) + " |"},
      // Both copies expect "end" too.
      {"p is constant c : integer := 1;", ConsumedError,
       "1:32 unexpected end of input expecting \"alias\", \"attribute\", \"component\", \"constant\", \"disconnect\", \"end\", \"file\", "
       "\"function\", \"impure\", \"package\", \"procedure\", \"pure\", \"shared\", \"signal\", \"subtype\", \"type\", or \"use\" ",
       "1:32 unexpected end of input expecting " + std::string(kFirstWordsOrEnd) + " |"},
      // Recorded by the constant's own recovery and by the item loop; neither finds a place to resume.
      {"p is constant c : integer := 1", ConsumedError, kNoSemicolon, kNoSemicolon + "|" + kNoSemicolon + "|"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Package package;
    EXPECT_EQ(parsePackageDeclaration(in.p, package), c.result) << c.input;
    if (!isOk(c.result)) {
      EXPECT_EQ(errorAt(in.p), c.error) << c.input;
    }
    EXPECT_EQ(recordedErrors(in.p), c.recorded) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
