/*
 * Gives printer tests short calls for building syntax trees and for rendering documents to
 * strings. The builders put nodes, lists and most texts into one arena and return either a pointer
 * into it or a small value that refers to it. Larger trees come from nesting the calls, the inner
 * results passed as operands. The fixture must therefore outlive the trees built with it, while
 * the rendering helpers at the end need no fixture.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/printer/doc.h"
#include "syntax/printer/layout.h"
#include "syntax/tree.h"

namespace corvane::syntax::testing {

// Builds small trees for printer tests in one arena.
class TreeFixture {
 public:
  Arena arena;

  template <class T>
  List<T> list(std::initializer_list<T> items) {
    // An initializer_list's array dies with the calling expression, so the items move into the
    // arena through a vector.
    return arena.copyList(std::vector<T>(items));
  }

  Name name(std::string_view identifier, std::initializer_list<NameModifier> suffixes = {}) {
    return Name{NameRootIdent{arena.copyText(identifier)}, list(suffixes)};
  }
  const Expression* expr(Expression e) { return arena.make<Expression>(e); }
  const Expression* id(std::string_view identifier) { return expr(NameExpr{name(identifier)}); }
  const Expression* num(int64_t value, std::string_view unit = {}) {
    // Without a unit the spelling pointer stays null; otherwise the unit is its first part and the
    // second is empty.
    const LiteralSpelling* spelling =
        unit.empty() ? nullptr : arena.make<LiteralSpelling>(arena.copyText(unit), std::string_view());
    return expr(Literal{NumLiteral{Number{Constant{makeIntegerValue(value, arena)}}, spelling}});
  }
  const Expression* real(double value) { return expr(Literal{NumLiteral{Number{FloatLit{value}}, {}}}); }
  const Expression* bin(BinaryOp op, const Expression* left, const Expression* right) {
    return expr(BinOp{op, left, right});
  }
  const Expression* un(UnaryOp op, const Expression* operand) { return expr(UnOp{op, operand}); }
  ElementAssociation named(std::initializer_list<Choice> choices, const Expression* value) {
    // The association refers to its choices by pointer, so the List object itself goes into the
    // arena as well as its items.
    return ElementAssociation{arena.make<List<Choice>>(list(choices)), value};
  }
  // A parenthesised expression as the parser keeps it.
  const Expression* paren(const Expression* inner) {
    // One association without choices is how parentheses look in the tree; there is no node of
    // their own.
    return expr(Aggregate{list({ElementAssociation{{}, inner}})});
  }
  Range range(int64_t left, RangeDirection direction, int64_t right) {
    // The direction comes first in Range but between the bounds in the parameters, which follow
    // the order of the source text.
    return Range{direction, num(left), num(right)};
  }
  Range to(int64_t left, int64_t right) { return range(left, RangeDirection::RangeTo, right); }
  Range downto(int64_t left, int64_t right) { return range(left, RangeDirection::RangeDownTo, right); }
  StorageObject object(std::string_view identifier, std::initializer_list<StorageSuffix> suffixes = {}) {
    return StorageObject{arena.copyText(identifier), list(suffixes)};
  }
  // Both positions are left at their defaults.
  Spanned<StorageObject> formal(std::string_view identifier) { return Spanned<StorageObject>{{}, {}, object(identifier)}; }
  Type type(std::string_view mark, const TypeConstraint* constraint = nullptr) {
    return Type{name(mark), constraint};
  }
  const TypeConstraint* constraint(TypeConstraint c) { return arena.make<TypeConstraint>(c); }
};

inline std::string narrow(const printer::Doc& doc) { return printer::render(doc, printer::narrowPage); }
inline std::string wide(const printer::Doc& doc) { return printer::render(doc, printer::widePage); }

}  // namespace corvane::syntax::testing
