/*
 * Runs parseEntityDeclarativePart over short texts and checks what it keeps, what it records and
 * where it stops. Tests that need the outcome, kinds, recorded errors and unread text together go
 * through runPart; those that look inside an item or at the pending hints build an Input and a
 * list themselves. Between them they pin three endings: ConsumedOk after some input was read,
 * EmptyOk with the position unmoved where no item begins, and ConsumedError where a broken item
 * ends the part.
 */
#include <gtest/gtest.h>

#include "parser/declarations/declarative_item_fixture.h"
#include "parser/declarations/entity_declarative_part.h"

namespace corvane::parser {
namespace {

using namespace testing;
using syntax::EntityDecl;
using syntax::List;

// The kinds printer turns the list into the words compared as r.value, so a test sees the order
// and kind of the items but not their names or types.
ParseRun runPart(std::string_view text) { return runWithErrors<List<EntityDecl>>(text, parseEntityDeclarativePart, kinds<List<EntityDecl>>); }

TEST(EntityDeclarativePart, ReadsEveryKindOfItemInSourceOrder) {
  const ParseRun r = runPart(
      "constant c : bit := '0';\n"
      "SIGNAL s : bit;\n"
      "use work.p.all, work.q.all;\n"
      "type t is (a, b);\n"
      "subtype u is t;\n"
      "alias al : bit is s;\n"
      "file f : text;\n"
      "function f return bit;\n"
      "impure function g return bit is begin return '0'; end function g;\n"
      "procedure p is begin end;\n"
      "attribute at : integer;\n"
      "attribute at of s : signal is 1;\n"
      "use work.r.all;\n"
      "begin");
  EXPECT_EQ(r.result, ConsumedOk) << r.error;
  // Thirteen words for thirteen items: the first use clause names two units yet adds one word, and
  // the impure function with a body prints as plain "function".
  EXPECT_EQ(r.value,
            "constant signal use type subtype alias file function function procedure attribute attribute-spec use");
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(r.rest, "begin");
}

TEST(EntityDeclarativePart, OneUseClauseIsOneItem) {
  Input in("use work.p.all, work.q.all; end");
  List<EntityDecl> items;
  ASSERT_EQ(parseEntityDeclarativePart(in.p, items), ConsumedOk);
  // Stops the test here on a wrong count, since the next line indexes items[0].
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(std::get<syntax::UseClauses>(items[0]).size(), 2u);
}

TEST(EntityDeclarativePart, EndsWithoutConsumingWhereNoItemBegins) {
  // "variable" and "component" begin declarations in VHDL, but not in an entity, so they end the
  // part just as "end" and "begin" do.
  for (std::string_view text : {"end", "begin", "variable v : bit;", "component c end component;"}) {
    Input in(text);
    List<EntityDecl> items;
    EXPECT_EQ(parseEntityDeclarativePart(in.p, items), EmptyOk) << text;
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(in.p.s.off, 0u);
    // The first words of the items wait for the caller's error there.
    const std::string hints = hintsLine(in.p);
    for (const char* word : {"\"signal\"", "\"use\"", "\"attribute\"", "\"procedure\""})
      EXPECT_NE(hints.find(word), std::string::npos) << word << " in " << hints;
  }
}

TEST(EntityDeclarativePart, DeclarationsRecoverByThemselves) {
  // A broken declaration leaves no item and one recorded error. In the first case the error is at
  // the ';', the skip ends just past it and the constant is still read. In the second the skip
  // stops before "signal", so that declaration is kept. Where "use" follows the broken signal, the
  // skip runs through the whole use clause to its ';' and the clause is lost as well.
  const struct {
    std::string_view text;
    std::string_view kinds;
    size_t errors;
    std::string_view rest;
  } cases[] = {
      {"signal s : ; constant c : bit := '0'; end", "constant", 1, "end"},
      {"subtype u is signal s : bit; end", "signal", 1, "end"},
      {"signal s : bit end", "", 1, "end"},
      // "use", "attribute" and "begin" are no stop words.
      {"signal s : bit use work.p.all; constant c : bit := '0'; end", "constant", 1, "end"},
      {"signal s : bit attribute a of l : label is 1; end", "", 1, "end"},
      {"signal s : bit begin x <= y; end", "", 1, "end"},
      {"attribute a : ; attribute b : bit; end", "attribute", 1, "end"},
      {"attribute a : bit attribute b : bit; end", "", 1, "end"},
      {"attribute a : bit signal s : bit; end", "signal", 1, "end"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runPart(c.text);
    EXPECT_TRUE(isOk(r.result)) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.kinds) << c.text;
    EXPECT_EQ(r.errors.size(), c.errors) << c.text;
    EXPECT_EQ(r.rest, c.rest) << c.text;
  }
}

TEST(EntityDeclarativePart, SubprogramsAndUseClausesDoNotRecover) {
  // No skip follows these failures, so the part itself fails, even after a signal declaration that
  // did recover.
  const struct {
    std::string_view text;
    std::string_view expected;
  } cases[] = {
      {"use work.p.all end", "1:16 unexpected 'e' expecting ',', ';'"},
      {"use work.p.all, ; end", "1:17 unexpected ';'"},
      {"function f return bit end", "1:23 unexpected 'e' expecting \"--\", \"/*\", \"is\""},
      {"procedure p end",
       "1:13 unexpected \"en\" expecting \"--\", \"/*\", \"generic\", \"is\", \"parameter\", '(', ';', or white space "},
      {"signal s : ; function f return bit end", "1:36 unexpected 'e'"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runPart(c.text);
    EXPECT_EQ(r.result, ConsumedError) << c.text;
    // Compares just the start of the message: "1:17 unexpected ';'" leaves the list of expected
    // words after it unchecked.
    EXPECT_EQ(r.error.substr(0, c.expected.size()), c.expected) << c.text << "\n  " << r.error;
  }
  // Errors recorded before the failure stay recorded.
  EXPECT_EQ(runPart("signal s : ; function f return bit end").errors.size(), 1u);
}

TEST(EntityDeclarativePart, AnAttributeItemIsReadByTheHeadThatFits) {
  Input in("attribute a : integer; attribute a of s : signal is 4; end");
  List<EntityDecl> items;
  ASSERT_EQ(parseEntityDeclarativePart(in.p, items), ConsumedOk);
  ASSERT_EQ(items.size(), 2u);
  // std::get throws on another alternative, so this line also checks that ':' after the name chose
  // the declaration, as "of" chooses the specification below.
  EXPECT_EQ(std::get<syntax::AttributeDecl>(items[0]).attributeDeclName, "a");
  EXPECT_EQ(std::get<syntax::AttributeSpec>(items[1]).specAttributeName, "a");
  // Neither head fits: the part ends at "attribute".
  Input neither("attribute a is 4; end");
  EXPECT_EQ(parseEntityDeclarativePart(neither.p, items), EmptyOk);
  // Both heads accept the word "attribute" and the name, so offset zero shows that this input was
  // given back.
  EXPECT_EQ(neither.p.s.off, 0u);
}

}  // namespace
}  // namespace corvane::parser
