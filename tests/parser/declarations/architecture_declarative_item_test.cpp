/*
 * Checks how one item of an architecture's declarative part is chosen by its first words, parsed
 * and, if broken, recovered from. Three outcomes are kept apart. An item that recovers gives
 * ConsumedOk with no value and one recorded error, an item without recovery gives ConsumedError,
 * and a word that begins no item gives EmptyError with the input still unconsumed. The kind of the
 * parsed item is compared as text, with "-" for an absent one.
 */
#include <gtest/gtest.h>

#include "parser/declarations/declarative_item.h"
#include "parser/declarations/declarative_item_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;
using namespace syntax;

// Returns the outcome, the kind, the failure message, the recorded errors and the unread rest in
// one value, so that each test can check the ones it cares about.
ParseRun runItem(std::string_view text) {
  return runWithErrors<Opt<ArchDecl>>(text, parseArchitectureDeclarativeItem, optionalKind<ArchDecl>);
}

TEST(ArchitectureDeclarativeItem, ChoosesTheKindByItsFirstWords) {
  // The first word does not always decide. "attribute width :" is a declaration and "attribute
  // width of" a specification, so the choice falls behind the name; "for all" and "for u1" both
  // lead to a configuration specification.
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
    EXPECT_TRUE(r.errors.empty()) << c.text;
    EXPECT_EQ(r.rest, "") << c.text;
  }
}

TEST(ArchitectureDeclarativeItem, KeepsWhatTheItemsRead) {
  Input in("attribute width : integer;");
  Opt<ArchDecl> item;
  ASSERT_EQ(parseArchitectureDeclarativeItem(in.p, item), ConsumedOk);
  EXPECT_EQ(std::get<AttributeDecl>(*item).attributeDeclName, "width");

  Input shared("shared variable a, b : integer := 0;");
  ASSERT_EQ(parseArchitectureDeclarativeItem(shared.p, item), ConsumedOk);
  // v refers into item, so it must not be used once the next parse has put another kind of
  // declaration there.
  const VariableDecl& v = std::get<VariableDecl>(*item);
  ASSERT_EQ(v.variableNames.size(), 2u);
  EXPECT_EQ(v.variableNames[1], "b");
  EXPECT_NE(v.variableDefault, nullptr);

  Input spec("for all use entity work.e;");
  ASSERT_EQ(parseArchitectureDeclarativeItem(spec.p, item), ConsumedOk);
  // The ": c" may be left out after "for all", and the component name is then absent.
  EXPECT_FALSE(std::get<ConfigurationSpecification>(*item).componentName);
}

TEST(ArchitectureDeclarativeItem, ADeclarationBrokenAfterItsFirstWordsIsRecordedAndAbsent) {
  // The rest shows where skipping ended: behind the ";" and its blank, or in front of a stop word.
  // In "attribute width of clk signal is 4;" the ":" is missing, and the class word "signal" is
  // itself a stop word, so the rest starts there.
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
    // Exactly one error per item: what is skipped must not add messages of its own.
    EXPECT_EQ(r.errors.size(), 1u) << c.text;
    EXPECT_EQ(r.rest, c.rest) << c.text;
  }
}

TEST(ArchitectureDeclarativeItem, ItemsWithoutRecoveryFailAfterConsuming) {
  // These items pass their failure up instead of skipping to a ";", so nothing is recorded.
  // "shared signal" belongs here because "shared" already commits the parser to a variable.
  for (std::string_view text : {"function f return bit begin", "procedure p is begin end begin",
                                "for all : c use entity work.e begin", "for ;", "use work.p.all begin",
                                "use work.p.all, ;", "shared signal s : bit;"}) {
    const ParseRun r = runItem(text);
    EXPECT_EQ(r.result, ConsumedError) << text;
    EXPECT_TRUE(r.errors.empty()) << text;
  }
}

TEST(ArchitectureDeclarativeItem, AWordThatBeginsNoItemFailsWithTheFirstWordsOfAll) {
  for (std::string_view text : {"process", "begin", "width : integer;"}) {
    const ParseRun r = runItem(text);
    EXPECT_EQ(r.result, EmptyError) << text;
    // The message must merge the first words of all alternatives, since each was tried at the same
    // position and failed there.
    for (const char* word : {"\"signal\"", "\"component\"", "\"shared\"", "\"for\"", "\"use\"",
                             "\"attribute\"", "\"impure\"", "\"function\"", "\"procedure\""})
      EXPECT_NE(r.error.find(word), std::string::npos) << word << " in " << r.error;
    // Only a shared variable stands here.
    EXPECT_EQ(r.error.find("\"variable\""), std::string::npos) << r.error;
    EXPECT_TRUE(r.errors.empty());
  }
  // Both attribute heads break off at the word after the name.
  const ParseRun neither = runItem("attribute width is 4;");
  // The heads read as far as "is" in column 17, yet the outcome is EmptyError: a head that does
  // not match gives its input back.
  EXPECT_EQ(neither.result, EmptyError);
  // Compares the position alone, the first five characters, and leaves the expected words open.
  EXPECT_EQ(neither.error.substr(0, 5), "1:17 ");
}

}  // namespace
}  // namespace corvane::parser
