/*
 * Turns syntax trees into text by recursion, with one dump overload per node type, each calling
 * those of its children. Where a node is a variant, the overload tests the alternatives in turn
 * and treats the last as what remains. A null pointer is accepted only where the code tests for
 * it; other child pointers are followed unchecked. Expected strings in the tests depend on the
 * exact spacing and brackets, so a change of format here means changing their tables too.
 */
#pragma once

// Compact, unambiguous texts of expression trees for tests: operations in prefix form with
// explicit parentheses, so a table row shows the grouping the parser built.
//   (+ a (* b c))   (- a)   f(1, x=>2)   a[7 downto 0]   a'length(1)   agg[a|b=>1, others=>0]

#include <cstdio>
#include <string>
#include <type_traits>
#include <variant>

#include "syntax/expressions.h"
#include "syntax/sequential.h"
#include "syntax/subprograms.h"
#include "syntax/types.h"

namespace corvane::parser::testing {

// Expressions contain names, names contain ranges and arguments, and those contain expressions
// again, so the Expression overload must be declared before its first use. Lookup by argument type
// would not find it later, as the node types live in another namespace.
std::string dump(const syntax::Expression& e);
std::string dump(const syntax::TypeConstraint& c);

inline std::string dumpText(std::string_view s) { return std::string(s); }

// Identifiers stand bare, strings in double quotes and characters in single ones, which keeps the
// three kinds of root apart. A character from 0x80 up is shown as '?', so two such characters give
// the same text.
inline std::string dump(const syntax::NameRoot& r) {
  if (r.isIdentifier()) return std::string(r.text());
  if (r.isString()) return "\"" + std::string(r.text()) + "\"";
  std::string out = "'";
  char32_t c = r.character();
  out += c < 0x80 ? static_cast<char>(c) : '?';
  return out + "'";
}

inline std::string dump(const syntax::Range& r) {
  return dump(*r.left) + (r.direction == syntax::RangeDirection::RangeTo ? " to " : " downto ") + dump(*r.right);
}

inline std::string dumpActual(const syntax::Expression* e) { return e ? dump(*e) : "open"; }

// A slice gets square brackets although the source uses round ones: "regs(7 downto 0)" becomes
// "regs[7 downto 0]", and a row shows at once which suffix was built.
inline std::string dump(const syntax::StorageSuffix& t) {
  if (auto* i = std::get_if<syntax::StorageSuffixIndex>(&t)) {
    std::string out = "(";
    for (uint32_t k = 0; k < i->indices.size(); ++k) out += (k ? ", " : "") + dump(*i->indices[k]);
    return out + ")";
  }
  if (auto* s = std::get_if<syntax::StorageSuffixSlice>(&t)) return "[" + dump(s->sliceRange) + "]";
  return "." + std::string(std::get<syntax::StorageSuffixMember>(t).memberName);
}

inline std::string dump(const syntax::StorageObject& o) {
  std::string out(o.objectName);
  for (const auto& t : o.targetSuffixes) out += dump(t);
  return out;
}

// Positional actuals come first and named ones after them, as they are kept in two lists. The
// separator depends on whether out is still empty, because one index would not run across both
// loops: with 1 and x=>2 the first loop leaves "1" and the second adds ", x=>2".
inline std::string dumpList(const syntax::PortMap& m) {
  std::string out;
  for (const auto* a : m.positionalActuals) out += (out.empty() ? "" : ", ") + dumpActual(a);
  for (const auto& n : m.namedAssociations)
    out += (out.empty() ? "" : ", ") + dump(n.formal.value) + "=>" + dumpActual(n.actual);
  return out;
}

inline std::string dump(const syntax::NameModifier& m) {
  // decay_t strips const and the reference from the suffix type, without which no is_same test
  // would match. The last branch takes the attribute, so a new kind of modifier needs a branch of
  // its own before it.
  return m.visit([](const auto& suffix) -> std::string {
    using Suffix = std::decay_t<decltype(suffix)>;
    if constexpr (std::is_same_v<Suffix, syntax::NameModifierSelected>) {
      return "." + dump(suffix.selectedRoot);
    } else if constexpr (std::is_same_v<Suffix, syntax::NameModifierIndex>) {
      return "(" + dumpList(suffix.arguments) + ")";
    } else if constexpr (std::is_same_v<Suffix, syntax::NameModifierSlice>) {
      return "[" + dump(suffix.sliceRange) + "]";
    } else {
      std::string out = "'" + std::string(suffix.attributeName);
      if (suffix.attributeArgument) out += "(" + dump(*suffix.attributeArgument) + ")";
      return out;
    }
  });
}

inline std::string dump(const syntax::Name& n) {
  std::string out = dump(n.root);
  for (const auto& m : n.suffixes) out += dump(m);
  return out;
}

inline std::string dump(const syntax::Choice& c) {
  if (std::holds_alternative<syntax::Others>(c)) return "others";
  if (auto* e = std::get_if<syntax::ExpressionKey>(&c)) return dump(*e->choiceExpression);
  return dump(std::get<syntax::RangeKey>(c).choiceRange);
}

inline std::string dump(const syntax::ElementAssociation& a) {
  std::string out;
  // A positional element has no choices and gets no "=>". Two choices a and b with the value 1
  // give "a|b=>1".
  const syntax::List<syntax::Choice> choices = a.choices();
  for (uint32_t k = 0; k < choices.size(); ++k) out += (k ? "|" : "") + dump(choices[k]);
  if (!choices.empty()) out += "=>";
  return out + dump(*a.value);
}

inline std::string dump(syntax::List<syntax::ElementAssociation> list) {
  std::string out = "[";
  for (uint32_t k = 0; k < list.size(); ++k) out += (k ? ", " : "") + dump(list[k]);
  return out + "]";
}

// An integer prints its digits if it has them as text, and its small value otherwise, so "1E3"
// shows as 1000. A based literal prints no exponent: "16#FF#E2" gives "16#FF#". Reals use %g with
// six significant digits, so 1234567.0 would read 1.23457e+06 and close values can look alike.
inline std::string dump(const syntax::Number& n) {
  if (auto* c = std::get_if<syntax::Constant>(&n)) {
    if (!c->integerValue.digits().empty()) return std::string(c->integerValue.digits());
    return std::to_string(c->integerValue.small());
  }
  if (auto* b = std::get_if<syntax::BaseLit>(&n)) return std::string(b->digits->base) + "#" + std::string(b->digits->basedDigits) + "#";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", std::get<syntax::FloatLit>(n).realValue);
  return buf;
}

inline std::string dump(const syntax::Literal& l) {
  if (auto* n = std::get_if<syntax::NumLiteral>(&l)) {
    std::string out = dump(n->number);
    if (auto unit = n->unitName()) out += " " + std::string(*unit);
    return out;
  }
  if (auto* b = std::get_if<syntax::BaseString>(&l)) {
    // The numeric value of the specifier is the index, so the order here must follow that of the
    // enumerators, and a new one needs its entry.
    static const char* kBases[] = {"B", "O", "X", "UB", "UO", "UX", "SB", "SO", "SX", "D"};
    return std::string(kBases[static_cast<int>(b->baseSpecifier)]) + "\"" + std::string(b->bitDigits()) + "\"";
  }
  return "null";
}

// The attribute keeps the spelling of the source, so a'RANGE and a'range dump differently. For a
// type mark the call recurses into its own constraint, as in "integer range addr'range".
inline std::string dump(const syntax::RangeConstraint& r) {
  if (auto* rr = std::get_if<syntax::RangeRange>(&r)) return dump(rr->range);
  if (auto* a = std::get_if<syntax::RangeAttribute>(&r)) {
    std::string out = dump(a->prefix) + "'" + std::string(a->attribute.designator);
    if (a->attribute.argument) out += "(" + dump(*a->attribute.argument) + ")";
    return out;
  }
  const auto& t = std::get<syntax::RangeType>(r);
  return std::string(t.typeMark) + (t.rangeConstraint ? " range " + dump(*t.rangeConstraint) : "");
}

inline std::string dump(const syntax::TypeConstraint& c) {
  if (auto* s = std::get_if<syntax::TypeConstraintScalar>(&c)) return "range " + dump(s->rangeConstraint);
  if (auto* m = std::get_if<syntax::TypeConstraintMember>(&c)) {
    std::string out = "record(";
    for (uint32_t k = 0; k < m->elementConstraints.size(); ++k)
      out += (k ? ", " : "") + std::string(m->elementConstraints[k].elementName) + " " +
             dump(m->elementConstraints[k].constraint);
    return out + ")";
  }
  // The element constraint follows the closing parenthesis with no blank, so an array of
  // constrained scalars reads "(0 to 3)range 0 to 1". The recursion handles further groups, such
  // as "(0 to 3)(7 downto 0)".
  const auto& v = std::get<syntax::TypeConstaintVector>(c);
  std::string out = "(";
  for (uint32_t k = 0; k < v.indexConstraints.size(); ++k) out += (k ? ", " : "") + dump(v.indexConstraints[k]);
  out += ")";
  if (v.elementConstraint) out += dump(*v.elementConstraint);
  return out;
}

// Each operator gets its own parentheses, so precedence is visible: a + b * c is "(+ a (* b c))".
// Parentheses from the source show up as "agg[...]" instead, since they build an aggregate.
inline std::string dump(const syntax::Expression& e) {
  if (auto* u = std::get_if<syntax::UnOp>(&e))
    return "(" + std::string(syntax::unaryOpText(u->unaryOperator)) + " " + dump(*u->operand) + ")";
  if (auto* b = std::get_if<syntax::BinOp>(&e))
    return "(" + std::string(syntax::binaryOpText(b->binaryOperator)) + " " + dump(*b->leftOperand) + " " +
           dump(*b->rightOperand) + ")";
  if (auto* l = std::get_if<syntax::Literal>(&e)) return dump(*l);
  if (auto* a = std::get_if<syntax::Aggregate>(&e)) return "agg" + dump(a->associations);
  if (auto* q = std::get_if<syntax::QualifiedExpression>(&e)) return dump(q->qualified->typeMark) + "'" + dump(q->qualified->associations);
  if (auto* n = std::get_if<syntax::NameExpr>(&e)) return dump(n->name);
  const auto& a = std::get<syntax::Allocator>(e);
  if (auto* q = std::get_if<syntax::AllocatorQualifiedExpression>(&a))
    return "new " + dump(q->qualified->typeMark) + "'" + dump(q->qualified->associations);
  // A constraint is set off by a blank, a suffix of the type mark is not. "new bit_vector(0 to 7)"
  // dumps as "new bit_vector[0 to 7]", which shows that the range was read as a slice of the name
  // and that no constraint was set.
  const auto& t = *std::get<syntax::AllocatorType>(a).subtype;
  return "new " + dump(t.typeMark) + (t.constraint ? " " + dump(*t.constraint) : "");
}

}  // namespace corvane::parser::testing
