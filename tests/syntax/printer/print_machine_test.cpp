/*
 * Builds pieces of a syntax tree with TreeFixture, has PrintMachine turn each into a document, and
 * compares the rendered text. The wide page shows the plain spelling of a piece, and the narrow
 * page is used where line breaks matter. The cases go from choices and associations up to storage
 * objects, port maps and name modifiers, which contain the simpler pieces. Null pointers and empty
 * lists are passed on purpose, as they stand for parts that the source leaves out.
 */
#include "syntax/printer/print_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "tree_fixture.h"

namespace corvane::syntax::printer {
namespace {

using testing::narrow;
using testing::TreeFixture;
using testing::wide;

// The printer's document of one piece of a tree, as the printers of whole expressions and names
// expand it.
template <class Piece>
Doc print(const std::type_identity_t<Piece>& piece) {
  // The machine takes a pointer, so the piece has to live through the call; a temporary argument
  // lasts until the end of the caller's full expression. type_identity_t stops deduction, so
  // callers name Piece, and an alternative such as Others{} or a braced list converts to it.
  return detail::PrintMachine::print(&piece);
}

TEST(PrintMachine, Choices) {
  TreeFixture t;
  EXPECT_EQ(wide(print<Choice>(Others{})), "others");
  EXPECT_EQ(wide(print<Choice>(RangeKey{t.downto(7, 0)})), "7 downto 0");
  EXPECT_EQ(wide(print<Choice>(RangeKey{t.to(0, 7)})), "0 to 7");
  EXPECT_EQ(wide(print<Choice>(ExpressionKey{t.bin(BinaryOp::Or, t.id("a"), t.id("b"))})), "a or b");
}

TEST(PrintMachine, ElementAssociations) {
  TreeFixture t;
  EXPECT_EQ(wide(print<ElementAssociation>(t.named({Others{}}, t.id("x")))), "others=>x");
  Choice a = ExpressionKey{t.id("a")}, b = ExpressionKey{t.id("b")}, c = ExpressionKey{t.id("c")};
  EXPECT_EQ(wide(print<ElementAssociation>(t.named({a, b, c}, t.num(0)))), "a|b|c=>0");
  // Empty choices mean a positional element, so no "=>" is written. Symbol operators get no
  // spaces, unlike the word operator "or".
  EXPECT_EQ(wide(print<ElementAssociation>({{}, t.bin(BinaryOp::Add, t.id("x"), t.num(1))})), "x+1");
}

TEST(PrintMachine, StorageObjectsAndTargets) {
  TreeFixture t;
  EXPECT_EQ(wide(print<StorageObject>(t.object("q"))), "q");
  StorageObject indexed =
      t.object("q", {StorageSuffixIndex{t.list({t.num(3)})}, StorageSuffixMember{"f"}});
  EXPECT_EQ(wide(print<StorageObject>(indexed)), "q(3).f");
  // An index suffix without indices still prints its parentheses.
  EXPECT_EQ(wide(print<StorageSuffix>(StorageSuffixIndex{})), "()");
  EXPECT_EQ(wide(print<StorageSuffix>(StorageSuffixIndex{t.list({t.id("i"), t.id("j")})})), "(i,j)");
  EXPECT_EQ(wide(print<StorageSuffix>(StorageSuffixSlice{t.downto(7, 4)})), "(7 downto 4)");
}

TEST(PrintMachine, PortMapsPutPositionalActualsFirst) {
  TreeFixture t;
  // A null actual stands for an open port, in the positional list as well as in the named one.
  PortMap map{
      t.list<const Expression*>({t.bin(BinaryOp::Add, t.id("a"), t.num(1)), nullptr}),
      t.list({NamedAssociation{t.formal("clk"), t.id("sys_clk")}, NamedAssociation{t.formal("q"), nullptr}})};
  EXPECT_EQ(wide(print<PortMap>(map)), "(a+1,open,clk=>sys_clk,q=>open)");
  EXPECT_EQ(wide(print<PortMap>(PortMap{})), "()");
  EXPECT_EQ(
      wide(print<NamedAssociation>(
          {{{}, {}, t.object("d", {StorageSuffixIndex{t.list({t.num(0)})}})}, t.id("x")})),
      "d(0)=>x");
}

TEST(PrintMachine, LongPortMapsBreakOneElementPerLine) {
  TreeFixture t;
  PortMap map{{},
              t.list({NamedAssociation{t.formal("clock_in"), t.id("system_clock")},
                      NamedAssociation{t.formal("reset_in"), t.id("system_reset")}})};
  // Flat, the map takes 22 + 1 + 22 columns and two parentheses, 47 in all, so it breaks after the
  // comma. The second line starts at column 0, without indentation.
  EXPECT_EQ(narrow(print<PortMap>(map)), "(clock_in=>system_clock,\nreset_in=>system_reset)");
  EXPECT_EQ(wide(print<PortMap>(map)), "(clock_in=>system_clock,reset_in=>system_reset)");
}

TEST(PrintMachine, NameModifiers) {
  TreeFixture t;
  EXPECT_EQ(wide(print<NameModifier>(NameModifierSelected{NameRootChar{U'c'}})), ".'c'");
  EXPECT_EQ(wide(print<NameModifier>(NameModifierSelected{NameRootString{"xor"}})), ".\"xor\"");
  EXPECT_EQ(wide(print<NameModifier>(NameModifierSelected{NameRootIdent{"All"}})), ".All");
  // The index modifier holds a whole PortMap, so it takes named and open actuals too.
  EXPECT_EQ(wide(print<NameModifier>(NameModifierIndex{PortMap{t.list({t.id("a"), t.id("b")}), {}}})), "(a,b)");
  EXPECT_EQ(wide(print<NameModifier>(NameModifierSlice{t.to(0, 3)})), "(0 to 3)");
  // A null argument leaves out the parentheses altogether.
  EXPECT_EQ(wide(print<NameModifier>(NameModifierAttribute{"high", nullptr})), "'high");
  EXPECT_EQ(
      wide(print<NameModifier>(NameModifierAttribute{"image", t.bin(BinaryOp::Sub, t.id("n"), t.num(1))})),
      "'image(n-1)");
}

}  // namespace
}  // namespace corvane::syntax::printer
