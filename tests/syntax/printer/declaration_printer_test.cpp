/*
 * Checks the text of range constraints, type constraints, and function and procedure parameters.
 * The tests go from the inside out: ranges first, then the constraints that hold them, then whole
 * parameters that join names, type, constraint and default value. Optional parts that are absent
 * still leave their separating spaces, so the expected strings contain double and trailing blanks
 * that must match exactly.
 */
#include "syntax/printer/declaration_printer.h"

#include <gtest/gtest.h>

#include "tree_fixture.h"

namespace corvane::syntax::printer {
namespace {

using testing::narrow;
using testing::TreeFixture;
using testing::wide;

TEST(DeclarationPrinter, RangeConstraints) {
  TreeFixture t;
  EXPECT_EQ(wide(printRangeConstraint(RangeRange{t.downto(7, 0)})), "7 downto 0");
  RangeAttribute plain{t.object("v"), {"range", nullptr}};
  EXPECT_EQ(wide(printRangeConstraint(plain)), "v'range");
  RangeAttribute reverse{t.object("v"), {"reverse_range", t.num(2)}};
  EXPECT_EQ(wide(printRangeConstraint(reverse)), "v'reverse_range(2)");
  // The type mark carries a range of its own, 0 to 9, but only the mark is printed.
  const RangeConstraint* inner = t.arena.make<RangeConstraint>(RangeRange{t.to(0, 9)});
  EXPECT_EQ(wide(printRangeConstraint(RangeType{"integer", inner})), "integer");
}

// A scalar constraint opens with the word `range`, while a vector constraint puts its ranges in
// parentheses without that word.
TEST(DeclarationPrinter, TypeConstraints) {
  TreeFixture t;
  Range upToNMinusOne{RangeDirection::RangeTo, t.num(0), t.bin(BinaryOp::Sub, t.id("n"), t.num(1))};
  EXPECT_EQ(wide(printTypeConstraint(TypeConstraintScalar{RangeRange{t.to(0, 7)}})), "range 0 to 7");
  EXPECT_EQ(wide(printTypeConstraint(TypeConstraintScalar{RangeRange{upToNMinusOne}})), "range 0 to n-1");
  RangeAttribute reverse{t.object("v"), {"reverse_range", t.num(2)}};
  EXPECT_EQ(wide(printTypeConstraint(TypeConstraintScalar{reverse})), "range v'reverse_range(2)");

  const TypeConstraint* element =
      t.constraint(TypeConstaintVector{t.list<RangeConstraint>({RangeRange{t.downto(7, 0)}}), nullptr});
  EXPECT_EQ(wide(printTypeConstraint(*element)), "(7 downto 0)");
  // The outer vector has an element constraint, `(7 downto 0)`, but only the outer range appears
  // in the text.
  TypeConstaintVector twoLevels{t.list<RangeConstraint>({RangeRange{t.to(0, 3)}}), element};
  EXPECT_EQ(wide(printTypeConstraint(twoLevels)), "(0 to 3)");
  // Two ranges in one vector constraint are two dimensions and share a pair of parentheses, unlike
  // the nested constraint above.
  TypeConstaintVector twoRanges{t.list<RangeConstraint>({RangeRange{t.downto(7, 0)}, RangeRange{t.to(0, 3)}}),
                                nullptr};
  EXPECT_EQ(wide(printTypeConstraint(twoRanges)), "(7 downto 0,0 to 3)");
  const RangeConstraint* inner = t.arena.make<RangeConstraint>(RangeRange{t.to(0, 9)});
  TypeConstaintVector typeMark{t.list<RangeConstraint>({RangeType{"integer", inner}}), nullptr};
  EXPECT_EQ(wide(printTypeConstraint(typeMark)), "(integer)");
}

// The record encloses each element's constraint in parentheses, and a vector constraint adds its
// own, hence the doubled pair in `a((7 downto 0))`.
TEST(DeclarationPrinter, RecordElementConstraintsBringTheirOwnParentheses) {
  TreeFixture t;
  TypeConstraint index = TypeConstaintVector{t.list<RangeConstraint>({RangeRange{t.downto(7, 0)}}), nullptr};
  TypeConstraintMember record{t.list({ElementConstraint{"a", index}, ElementConstraint{"b", index}})};
  EXPECT_EQ(wide(printTypeConstraint(record)), "(a((7 downto 0)),b((7 downto 0)))");
}

// The type is followed by a blank, the constraint, another blank and the default. With neither
// present, `integer` ends in two blanks; with only a default, the two blanks stand before `:=`.
TEST(DeclarationPrinter, FunctionParameters) {
  TreeFixture t;
  FunctionParam constant{t.list({ParameterName{FormalObject::ConstObj, "a"}}), t.type("integer"), nullptr};
  EXPECT_EQ(wide(printDeclaration(constant)), "CONSTANT a : integer  ");
  constant.defaultValue = t.num(0);
  EXPECT_EQ(wide(printDeclaration(constant)), "CONSTANT a : integer  := 0");

  // The object class is set on the first name only and is printed once, ahead of the whole list.
  FunctionParam signals{t.list({ParameterName{FormalObject::SignalObj, "a"}, ParameterName{{}, "b"}}),
                        t.type("bit"), nullptr};
  EXPECT_EQ(wide(printDeclaration(signals)), "SIGNAL a,b : bit  ");

  const TypeConstraint* vector =
      t.constraint(TypeConstaintVector{t.list<RangeConstraint>({RangeRange{t.downto(7, 0)}}), nullptr});
  Type selected{t.name("ieee", {NameModifierSelected{NameRootIdent{"Numeric_Std"}},
                                NameModifierSelected{NameRootIdent{"unsigned"}}}),
                vector};
  FunctionParam full{t.list({ParameterName{{}, "x"}}), selected, t.id("init")};
  EXPECT_EQ(wide(printDeclaration(full)), "x : ieee.Numeric_Std.unsigned (7 downto 0) := init");
}

// The class and the mode each bring a blank of their own besides the fixed one. `SIGNAL` is thus
// followed by two blanks, while a port without a class starts with one, and a missing mode leaves
// two blanks after the colon.
TEST(DeclarationPrinter, ProcedureParameters) {
  TreeFixture t;
  ProcedurePort signalPort{ProcPortClass::ProcPortSignal, t.list<std::string_view>({"a", "b"}), Direction::In,
                           t.type("std_logic"), nullptr};
  EXPECT_EQ(wide(printProcedurePort(signalPort)), "SIGNAL  a,b : IN  std_logic  ");

  const TypeConstraint* scalar = t.constraint(TypeConstraintScalar{RangeRange{t.to(0, 7)}});
  ProcedurePort plain{{}, t.list<std::string_view>({"x"}), {}, t.type("integer", scalar), t.num(0)};
  EXPECT_EQ(wide(printProcedurePort(plain)), " x :  integer range 0 to 7 := 0");

  ProcedurePort variable{ProcPortClass::ProcPortVariable, t.list<std::string_view>({"v"}), Direction::InOut,
                         t.type("integer"), nullptr};
  EXPECT_EQ(wide(printProcedurePort(variable)), "VARIABLE  v : INOUT  integer  ");
}

// Only the name list breaks, after each comma. The colon, the type and its trailing blanks stay on
// the line of the last name, and the wide page keeps everything on one line.
TEST(DeclarationPrinter, LongNameListsBreakOnTheNarrowPage) {
  TreeFixture t;
  FunctionParam many{t.list({ParameterName{{}, "first_operand"}, ParameterName{{}, "second_operand"},
                             ParameterName{{}, "third_operand"}}),
                     t.type("integer"), nullptr};
  EXPECT_EQ(narrow(printDeclaration(many)), "first_operand,\nsecond_operand,\nthird_operand : integer  ");
  EXPECT_EQ(wide(printDeclaration(many)), "first_operand,second_operand,third_operand : integer  ");
}

}  // namespace
}  // namespace corvane::syntax::printer
