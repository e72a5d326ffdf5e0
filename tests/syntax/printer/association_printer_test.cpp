/*
 * Checks the text printed for choices, element associations, storage objects, assignment targets,
 * port maps and name modifiers. Each test builds small trees through a `TreeFixture`, passes them
 * to a print function and renders the result with `wide`, or with `narrow` where line breaks
 * matter. Spaces and newlines are part of what is compared.
 */
#include "syntax/printer/association_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "tree_fixture.h"

namespace corvane::syntax::printer {
namespace {

using testing::narrow;
using testing::TreeFixture;
using testing::wide;

TEST(AssociationPrinter, Choices) {
  TreeFixture t;
  EXPECT_EQ(wide(printChoice(Others{})), "others");
  EXPECT_EQ(wide(printChoice(RangeKey{t.downto(7, 0)})), "7 downto 0");
  EXPECT_EQ(wide(printChoice(RangeKey{t.to(0, 7)})), "0 to 7");
  EXPECT_EQ(wide(printChoice(ExpressionKey{t.bin(BinaryOp::Or, t.id("a"), t.id("b"))})), "a or b");
}

// Choices are joined by `|` and followed by `=>`. With no choices the association is positional,
// and the expression stands alone without an arrow.
TEST(AssociationPrinter, ElementAssociations) {
  TreeFixture t;
  EXPECT_EQ(wide(printElementAssociation(t.named({Others{}}, t.id("x")))), "others=>x");
  Choice a = ExpressionKey{t.id("a")}, b = ExpressionKey{t.id("b")}, c = ExpressionKey{t.id("c")};
  EXPECT_EQ(wide(printElementAssociation(t.named({a, b, c}, t.num(0)))), "a|b|c=>0");
  EXPECT_EQ(wide(printElementAssociation({{}, t.bin(BinaryOp::Add, t.id("x"), t.num(1))})), "x+1");
}

TEST(AssociationPrinter, StorageObjectsAndTargets) {
  TreeFixture t;
  EXPECT_EQ(wide(printStorageObject(t.object("q"))), "q");
  // Suffixes print in list order straight after the name, so an index and then a member give
  // `q(3).f`.
  StorageObject indexed =
      t.object("q", {StorageSuffixIndex{t.list({t.num(3)})}, StorageSuffixMember{"f"}});
  EXPECT_EQ(wide(printStorageObject(indexed)), "q(3).f");
  // An index without expressions keeps its parentheses.
  EXPECT_EQ(wide(printAssignmentTarget(StorageSuffixIndex{})), "()");
  EXPECT_EQ(wide(printAssignmentTarget(StorageSuffixIndex{t.list({t.id("i"), t.id("j")})})), "(i,j)");
  EXPECT_EQ(wide(printAssignmentTarget(StorageSuffixSlice{t.downto(7, 4)})), "(7 downto 4)");
}

// A null actual stands for `open`, in both the positional and the named list. The positional ones
// must come first, since VHDL allows no positional association after a named one. An empty map
// still prints its parentheses.
TEST(AssociationPrinter, PortMapsPutPositionalActualsFirst) {
  TreeFixture t;
  PortMap map{
      t.list<const Expression*>({t.bin(BinaryOp::Add, t.id("a"), t.num(1)), nullptr}),
      t.list({NamedAssociation{t.formal("clk"), t.id("sys_clk")}, NamedAssociation{t.formal("q"), nullptr}})};
  EXPECT_EQ(wide(printPortMap(map)), "(a+1,open,clk=>sys_clk,q=>open)");
  EXPECT_EQ(wide(printPortMap(PortMap{})), "()");
  // The formal is itself a storage object with an index, which prints on the left of the arrow.
  EXPECT_EQ(
      wide(printNamedAssociation(
          {{{}, {}, t.object("d", {StorageSuffixIndex{t.list({t.num(0)})}})}, t.id("x")})),
      "d(0)=>x");
}

// Breaks fall after the commas only: the opening parenthesis stays with the first element, the
// closing one with the last, and the next line is not indented. The wide page gives the same text
// without the newline.
TEST(AssociationPrinter, LongPortMapsBreakOneElementPerLine) {
  TreeFixture t;
  PortMap map{{},
              t.list({NamedAssociation{t.formal("clock_in"), t.id("system_clock")},
                      NamedAssociation{t.formal("reset_in"), t.id("system_reset")}})};
  EXPECT_EQ(narrow(printPortMap(map)), "(clock_in=>system_clock,\nreset_in=>system_reset)");
  EXPECT_EQ(wide(printPortMap(map)), "(clock_in=>system_clock,reset_in=>system_reset)");
}

// The kind of name root decides the quoting: single quotes for a character, double quotes for an
// operator string, none for an identifier, whose letter case is kept. An attribute with a null
// argument prints no parentheses.
TEST(AssociationPrinter, NameModifiers) {
  TreeFixture t;
  EXPECT_EQ(wide(printNameModifier(NameModifierSelected{NameRootChar{U'c'}})), ".'c'");
  EXPECT_EQ(wide(printNameModifier(NameModifierSelected{NameRootString{"xor"}})), ".\"xor\"");
  EXPECT_EQ(wide(printNameModifier(NameModifierSelected{NameRootIdent{"All"}})), ".All");
  EXPECT_EQ(wide(printNameModifier(NameModifierIndex{PortMap{t.list({t.id("a"), t.id("b")}), {}}})), "(a,b)");
  EXPECT_EQ(wide(printNameModifier(NameModifierSlice{t.to(0, 3)})), "(0 to 3)");
  EXPECT_EQ(wide(printNameModifier(NameModifierAttribute{"high", nullptr})), "'high");
  EXPECT_EQ(
      wide(printNameModifier(NameModifierAttribute{"image", t.bin(BinaryOp::Sub, t.id("n"), t.num(1))})),
      "'image(n-1)");
}

}  // namespace
}  // namespace corvane::syntax::printer
