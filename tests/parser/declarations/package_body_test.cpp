#include <gtest/gtest.h>

#include "parser/declarations/declarative_item_fixture.h"
#include "parser/declarations/declarative_item.h"
#include "parser/declarations/package_body.h"

namespace corvane::parser {
namespace {

using namespace testing;
using namespace syntax;

ParseRun runItem(std::string_view text) {
  return runWithErrors<Opt<PackageBodyDecl>>(text, parsePackageBodyDeclarativeItem, optionalKind<PackageBodyDecl>);
}

std::string describeBody(const PackageBody& body) {
  return std::string(body.packageBodyName.value) + "[" + kinds(body.packageBodyDecls) + "]";
}

ParseRun runBody(std::string_view text) { return runWithErrors<PackageBody>(text, parsePackageBody, describeBody); }

TEST(PackageBodyDeclarativeItem, ChoosesTheKindByItsFirstWords) {
  const struct {
    std::string_view text;
    std::string_view kind;
  } cases[] = {
      {"function f return integer;", "function"},
      {"impure function f return integer is begin return 1; end function f;", "function"},
      {"procedure p is begin end procedure p;", "procedure"},
      {"type t is range 0 to 7;", "type"},
      {"constant c : integer := 1;", "constant"},
      {"subtype s is integer;", "subtype"},
      {"Alias a : bit is v(0);", "alias"},
      {"attribute a : integer;", "attribute"},
      {"attribute a of c : constant is 1;", "attribute-spec"},
      {"signal s : bit;", "signal"},
      {"file f : text;", "file"},
      {"use work.p.all;", "use"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runItem(c.text);
    EXPECT_EQ(r.result, ConsumedOk) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.kind) << c.text;
    EXPECT_EQ(r.rest, "") << c.text;
  }
}

TEST(PackageBodyDeclarativeItem, FailuresOfTheChoice) {
  const ParseRun none = runItem("begin v : bit;");
  EXPECT_EQ(none.result, EmptyError);
  EXPECT_EQ(none.error,
            "1:1 unexpected \"begin v :\" expecting \"alias\", \"attribute\", \"constant\", \"file\", \"function\", "
            "\"impure\", \"package\", \"procedure\", \"pure\", \"shared\", \"signal\", \"subtype\", \"type\", \"use\", or "
            "\"variable\" ");
  // Both attribute heads break off after the name: the error lies there.
  const ParseRun attribute = runItem("attribute a;");
  EXPECT_EQ(attribute.result, EmptyError);
  EXPECT_EQ(attribute.error.substr(0, 5), "1:12 ");
  EXPECT_NE(attribute.error.find("\"of\""), std::string::npos) << attribute.error;
  EXPECT_NE(attribute.error.find("':'"), std::string::npos) << attribute.error;
  // Committed forms without recovery of their own.
  for (std::string_view text : {"procedure p (x : bit) begin", "function f return bit end"})
    EXPECT_EQ(runItem(text).result, ConsumedError) << text;
  // A broken subprogram header is its one error; the declaration reads on to its ";".
  const ParseRun impureProcedure = runItem("impure procedure p;");
  EXPECT_EQ(impureProcedure.result, ConsumedOk) << impureProcedure.error;
  EXPECT_EQ(impureProcedure.errors.size(), 1u);
  EXPECT_EQ(impureProcedure.rest, "");
  // A subprogram read past a broken name is not kept: nothing could name it.
  for (std::string_view text : {"procedure  (a : integer) is begin end procedure;",
                                "function  (a : integer) return integer is begin return a; end;"}) {
    const ParseRun nameless = runItem(text);
    EXPECT_EQ(nameless.result, ConsumedOk) << text << "\n  " << nameless.error;
    EXPECT_EQ(nameless.value, "-") << text;
    EXPECT_EQ(nameless.errors.size(), 1u) << text;
    EXPECT_EQ(nameless.rest, "") << text;
  }
  EXPECT_EQ(runItem("component c end component;").result, EmptyError);
}

TEST(PackageBody, ReadsNameItemsAndCloser) {
  const struct {
    std::string_view text;
    std::string_view value;
  } cases[] = {
      {"p is end;", "p[]"},
      {"p is end package body p;", "p[]"},
      {"p IS END PACKAGE BODY q;", "p[]"},
      {"p is end p;", "p[]"},
      {"p is\n constant c : bit := '0';\n function f return bit is begin return c; end;\nend package body;",
       "p[constant function]"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runBody(c.text);
    EXPECT_EQ(r.result, ConsumedOk) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.rest, "") << c.text;
  }
  const ParseRun packageOnly = runBody("p is end package;");
  EXPECT_EQ(packageOnly.result, ConsumedError);
  EXPECT_NE(packageOnly.error.find("\"body\""), std::string::npos) << packageOnly.error;
  // Without its name the body is read on, its error recorded.
  const ParseRun nameless = runBody("is end;");
  EXPECT_EQ(nameless.result, ConsumedOk);
  EXPECT_EQ(nameless.errors.size(), 1u);
}

TEST(PackageBody, LocatesItsNameAndItems) {
  Input in("p -- name\n is constant c : bit := '0'; -- c\nend;");
  PackageBody body{};
  ASSERT_EQ(parsePackageBody(in.p, body), ConsumedOk);
  EXPECT_EQ(span(body.packageBodyName), "1:1-2:2");
  ASSERT_EQ(body.packageBodyDecls.size(), 1u);
  EXPECT_EQ(span(body.packageBodyDecls[0]), "2:5-3:1");
}

TEST(PackageBody, BrokenItemsCostOnlyThemselves) {
  const struct {
    std::string_view text;
    std::string_view value;
    size_t errors;
  } cases[] = {
      {"p is constant a : bit := '0'; constant b : ; constant c : bit := '1'; end;", "p[constant constant]", 1},
      {"p is variable v : bit; type t is (x); end;", "p[variable type]", 0},
      {"p is subtype s is type t is (x); end;", "p[type]", 1},
      // "alias", "signal" and "file" are no stop words: the declaration after is lost.
      {"p is subtype s is signal t : bit; end;", "p[]", 1},
      {"p is signal s : bit signal t : bit; end;", "p[]", 1},
      // A subprogram broken after its header reads on to its ";" and is kept.
      {"p is procedure q (x : bit) x; constant c : bit := '0'; end;", "p[procedure constant]", 1},
      {"p is function f return bit is begin return '0'; end function f constant c : bit := '0'; end;", "p[constant]",
       1},
      // Errors inside a subprogram body are recovered there.
      {"p is procedure q is begin x := ; end; end;", "p[procedure]", 1},
  };
  for (const auto& c : cases) {
    const ParseRun r = runBody(c.text);
    EXPECT_EQ(r.result, ConsumedOk) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.errors.size(), c.errors) << c.text;
  }
}

TEST(PackageBody, AComponentIsSkippedInsteadOfStoppingTheListForever) {
  // "component" is a stop word that begins no item: its error is recorded once and the word
  // skipped; the rest of the line is a broken item of its own, and the items after it are read.
  const ParseRun r = runBody("p is component c; constant k : bit := '0'; end;");
  EXPECT_EQ(r.result, ConsumedOk) << r.error;
  EXPECT_EQ(r.value, "p[constant]");
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[0].substr(0, 4), "1:6 ");
  EXPECT_EQ(r.errors[1].substr(0, 15), "1:16 unexpected");
}

TEST(PackageBody, FailsWhenTheInputEndsInsideItsItems) {
  const ParseRun r = runBody("p is constant c : bit := ");
  EXPECT_EQ(r.result, ConsumedError);
  EXPECT_FALSE(r.errors.empty());
}

}  // namespace
}  // namespace corvane::parser
