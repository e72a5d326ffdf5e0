#include <gtest/gtest.h>

#include "parser/declarations/declarative_item_fixture.h"
#include "parser/declarations/declarative_item.h"
#include "parser/declarations/process_declarative_part.h"

namespace corvane::parser {
namespace {

using namespace testing;
using syntax::List;
using syntax::Spanned;
using syntax::Opt;
using syntax::ProcessDecl;

ParseRun runItem(std::string_view text) {
  return runWithErrors<Opt<ProcessDecl>>(text, parseProcessDeclarativeItem, optionalKind<ProcessDecl>);
}

ParseRun runPart(std::string_view text) {
  return runWithErrors<List<Spanned<ProcessDecl>>>(text, parseProcessDeclarativePart, kinds<List<Spanned<ProcessDecl>>>);
}

TEST(ProcessDeclarativeItem, ChoosesTheKindByItsFirstWords) {
  const struct {
    std::string_view text;
    std::string_view kind;
  } cases[] = {
      {"variable v : integer := 0;", "variable"},
      {"SHARED Variable v, w : bit;", "variable"},
      {"constant c : integer := 1;", "constant"},
      {"type t is range 0 to 7;", "type"},
      {"subtype s is integer range 0 to 3;", "subtype"},
      {"alias a : bit is v(0);", "alias"},
      {"file f : text open read_mode is \"x\";", "file"},
      {"function f return integer;", "function"},
      {"impure function f (a : bit) return integer is begin return 1; end function f;", "function"},
      {"procedure p is begin end procedure p;", "procedure"},
      {"attribute a of s : signal is 1;", "attribute-spec"},
      {"use work.p.all, ieee.numeric_std.to_unsigned;", "use"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runItem(c.text);
    EXPECT_EQ(r.result, ConsumedOk) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.kind) << c.text;
    EXPECT_TRUE(r.errors.empty()) << c.text << "\n  " << r.errors[0];
    EXPECT_EQ(r.rest, "") << c.text;
  }
}

TEST(ProcessDeclarativeItem, ADeclarationBrokenAfterItsKeywordIsRecordedAndAbsent) {
  const struct {
    std::string_view text;
    std::string_view rest;
  } cases[] = {
      {"constant c : integer := ; x", "x"},
      {"constant c : integer begin", "begin"},
      {"type t is ; x", "x"},
      {"attribute a of s : signal is ; x", "x"},
      {"attribute a of s : signal is 1 variable v : bit;", "variable v : bit;"},
      // "attribute" is no stop word; a subprogram is a stop.
      {"constant c : integer procedure p is begin end; x", "procedure p is begin end; x"},
      {"constant c : integer impure function f return bit is begin end; x", "impure function f return bit is begin end; x"},
      {"constant c : integer attribute a of s : signal is 1; x", "x"},
      // The skip stops at a stop word only at the start of a word.
      {"variable v : integer mytype x; y", "y"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runItem(c.text);
    EXPECT_EQ(r.result, ConsumedOk) << c.text;
    EXPECT_EQ(r.value, "-") << c.text;
    EXPECT_EQ(r.errors.size(), 1u) << c.text;
    EXPECT_EQ(r.rest, c.rest) << c.text;
  }
}

TEST(ProcessDeclarativeItem, AWordThatBeginsNoItemFailsWithTheFirstWordsOfAll) {
  const ParseRun r = runItem("signal s : bit;");
  EXPECT_EQ(r.result, EmptyError);
  EXPECT_EQ(r.error,
            "1:1 unexpected \"signal s \" expecting \"alias\", \"attribute\", \"constant\", \"file\", \"function\", "
            "\"impure\", \"package\", \"procedure\", \"pure\", \"shared\", \"subtype\", \"type\", \"use\", or \"variable\" ");
  EXPECT_TRUE(r.errors.empty());
}

TEST(ProcessDeclarativeItem, AnAttributeDeclarationIsReadAndNotKept) {
  const ParseRun r = runItem("attribute a : integer;");
  EXPECT_EQ(r.result, ConsumedOk);
  EXPECT_EQ(r.value, "-");
  EXPECT_TRUE(r.errors.empty());
}

TEST(ProcessDeclarativeItem, ASubprogramWithoutItsSemicolonFailsAfterConsuming) {
  for (std::string_view text : {"function f return integer is begin return 1; end begin",
                                "procedure p is begin end procedure p begin", "procedure p (x : bit) begin"}) {
    const ParseRun r = runItem(text);
    EXPECT_EQ(r.result, ConsumedError) << text;
    EXPECT_TRUE(r.errors.empty()) << text;
  }
  // Its line lacking the "is" before the "begin" of the next is recorded; the body then runs into
  // the end of the input, which its statements record too.
  const ParseRun noIs = runItem("procedure p (x : bit)\nbegin");
  EXPECT_EQ(noIs.result, ConsumedError);
  EXPECT_EQ(noIs.errors.size(), 2u);
}

TEST(ProcessDeclarativePart, ReadsItemsUpToBegin) {
  const ParseRun empty = runPart("begin");
  EXPECT_EQ(empty.result, EmptyOk);
  EXPECT_EQ(empty.value, "");
  EXPECT_EQ(empty.rest, "begin");

  const ParseRun r = runPart("variable a : bit;\n constant b : bit := '0';\n type t is (x, y);\nBEGIN");
  EXPECT_EQ(r.value, "variable constant type");
  EXPECT_EQ(r.rest, "BEGIN");

  // A word that only begins like "begin" is an item (a broken one here).
  const ParseRun beginning = runPart("beginning; begin");
  EXPECT_EQ(beginning.errors.size(), 1u);
  EXPECT_EQ(beginning.rest, "begin");
}

TEST(ProcessDeclarativePart, RecoversFromBrokenItems) {
  const struct {
    std::string_view text;
    std::string_view kinds;
    size_t errors;
  } cases[] = {
      {"variable a : bit; constant b : ; type t is (x); begin", "variable type", 1},
      {"variable a : ; constant b : bit := '1'; begin", "constant", 1},
      // The skip stops before "constant", "begin" and the other stop words.
      {"variable a : bit := constant b : bit := '1'; begin", "constant", 1},
      {"variable a : bit := begin", "", 1},
      // ... and before a subprogram, but not the word after an "end".
      {"variable a : procedure p; constant c : bit := '0'; begin", "procedure constant", 1},
      {"procedure p is begin end procedure; variable a : bit := end procedure; constant c : bit; begin", "procedure constant", 1},
      // Statements where items belong: each is recorded and skipped.
      {"x := 1; y <= 2; variable v : bit; begin", "variable", 2},
      // Items inside a subprogram recover in their own part.
      {"procedure p is variable a : ; begin end; constant c : bit := '0'; begin", "procedure constant", 1},
  };
  for (const auto& c : cases) {
    const ParseRun r = runPart(c.text);
    EXPECT_TRUE(isOk(r.result)) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.kinds) << c.text;
    EXPECT_EQ(r.errors.size(), c.errors) << c.text;
    EXPECT_EQ(r.rest, "begin") << c.text;
  }
}

TEST(ProcessDeclarativePart, AfterABrokenItemAFollowingSubprogramIsReadWhole) {
  const ParseRun r = runPart("variable a : procedure p is begin end; begin");
  EXPECT_EQ(r.value, "procedure");
  EXPECT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.rest, "begin");
}

TEST(ProcessDeclarativePart, LocatesEachItemUpToTheNext) {
  Input in("variable a : bit; -- a\nconstant b : bit := '0';\nbegin");
  List<Spanned<ProcessDecl>> items;
  ASSERT_EQ(parseProcessDeclarativePart(in.p, items), ConsumedOk);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(span(items[0]), "1:1-2:1");
  EXPECT_EQ(span(items[1]), "2:1-3:1");
}

TEST(ProcessDeclarativePart, FailsWhenTheInputEndsBeforeBegin) {
  const ParseRun r = runPart("variable a : bit;\n");
  EXPECT_FALSE(isOk(r.result));
  EXPECT_NE(r.error.find("\"begin\""), std::string::npos) << r.error;
}

}  // namespace
}  // namespace corvane::parser
