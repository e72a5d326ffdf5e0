// How discrete ranges and subtype constraints expand into printer items.
#include <variant>

#include "syntax/printer/print_machine.h"
#include "syntax/printer/words.h"

namespace corvane::syntax::printer::detail {

void PrintMachine::expand(const RangeConstraint& constraint) {
  if (const auto* range = std::get_if<RangeRange>(&constraint)) {
    emit(&range->range);
  } else if (const auto* attribute = std::get_if<RangeAttribute>(&constraint)) {
    emit(&attribute->prefix);
    word("'");
    word(attribute->attribute.designator);
    if (attribute->attribute.argument != nullptr) {
      word("(");
      emit(ExpressionAt{attribute->attribute.argument, 0});
      word(")");
    }
  } else {
    // The further range constraint of a type mark is not shown.
    word(std::get<RangeType>(constraint).typeMark);
  }
}

void PrintMachine::expand(const TypeConstraint& constraint) {
  if (const auto* scalar = std::get_if<TypeConstraintScalar>(&constraint)) {
    word(words::range);
    word(" ");
    emit(&scalar->rangeConstraint);
  } else if (const auto* member = std::get_if<TypeConstraintMember>(&constraint)) {
    word("(");
    groupedList(",", member->elementConstraints, [](const ElementConstraint& c) { return Item(&c); });
    word(")");
  } else {
    // The constraint of the array's elements is not shown.
    word("(");
    groupedList(",", std::get<TypeConstaintVector>(constraint).indexConstraints,
                [](const RangeConstraint& c) { return Item(&c); });
    word(")");
  }
}

// The element name, then its constraint in parentheses of its own (index and
// record constraints bring theirs as well).
void PrintMachine::expand(const ElementConstraint& constraint) {
  word(constraint.elementName);
  word("(");
  emit(&constraint.constraint);
  word(")");
}

}  // namespace corvane::syntax::printer::detail
