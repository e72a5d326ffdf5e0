/*
 * Judges whether an actual can belong to a parameter's type, by two routes. A literal is reduced
 * to a coarse class and compared with the class of the type's definition; a plain name is followed
 * through its declaration to a type, whose key is compared with the parameter's. What the
 * declarations leave open gives Unknown, not Conflicts. TypeOracle holds the state of the lookups:
 * one set of names per package, and the entries of the latest type lookup.
 */
#include "services/denotation/argument_types.h"

#include "parser/lexical/name_key.h"
#include "services/denotation/type_marks.h"

namespace corvane::services {
namespace {

using syntax::Expression;
using syntax::TypeDefinition;

// The kinds of value that literals tell apart.
enum class ValueClass { Integer, Real, Physical, Enumeration, Array, Other, Unknown };

// Subtypes followed to their type, at most, so that a subtype that names itself ends.
constexpr int kSubtypeHops = 8;

// An expression under its signs (`-1` is a literal with a sign).
const Expression* withoutSigns(const Expression* expression) {
  // Takes off four operators at most. A fifth would be left in place as a UnOp, which argumentFit
  // takes for neither a literal nor a name and answers with Unknown. A null expression or operand
  // comes back as null.
  for (int depth = 0; expression && depth < 4; ++depth) {
    const auto* op = std::get_if<syntax::UnOp>(expression);
    if (!op) return expression;
    expression = op->operand;
  }
  return expression;
}

ValueClass numberClass(const syntax::NumLiteral& number) {
  // The unit is asked first, so `1.5 ns` is Physical although its number is a FloatLit.
  if (number.unitName()) return ValueClass::Physical;
  return std::holds_alternative<syntax::FloatLit>(number.number) ? ValueClass::Real : ValueClass::Integer;
}

ValueClass classOf(const TypeDefinition* definition) {
  if (!definition) return ValueClass::Unknown;
  if (const auto* range = std::get_if<syntax::RangePrimType>(definition)) {
    if (range->rangeDefinition.units) return ValueClass::Physical;
    // The left bound stands for the whole range: `range 0 to 7` gives Integer, `range -1.0 to 1.0`
    // gives Real once the sign is off, and a bound that is a name gives Unknown.
    const auto* literal = std::get_if<syntax::Literal>(withoutSigns(range->rangeDefinition.range.left));
    const auto* number = literal ? std::get_if<syntax::NumLiteral>(literal) : nullptr;
    return number ? numberClass(*number) : ValueClass::Unknown;
  }
  if (std::holds_alternative<syntax::Enum>(*definition)) return ValueClass::Enumeration;
  if (std::holds_alternative<syntax::Array>(*definition)) return ValueClass::Array;
  if (std::holds_alternative<syntax::TypeIdentifier>(*definition)) return ValueClass::Unknown;
  return ValueClass::Other;
}

Fit classFit(ValueClass argument, const BaseType& parameter) {
  const ValueClass expected = classOf(parameter.definition);
  // Must come before the comparison: two Unknown classes are equal but prove no fit.
  if (argument == ValueClass::Unknown || expected == ValueClass::Unknown) return Fit::Unknown;
  return argument == expected ? Fit::Fits : Fit::Conflicts;
}

}  // namespace

std::optional<std::string> typeMarkKey(const syntax::Name& mark) {
  auto names = typeMarkNames(mark);
  if (!names) return std::nullopt;
  return parser::nameKey(names->back());
}

BaseType TypeOracle::base(std::string key, const VisibleEntry& where) {
  const NameLookup* table = tableOf(where);
  for (int hop = 0; hop < kSubtypeHops; ++hop) {
    const VisibleEntry* found = typeNamed(key, *table);
    if (!found) return {std::move(key), nullptr};
    if (const auto* type = std::get_if<TypeS>(&found->symbol->symbolKind)) return {std::move(key), type->definition};
    auto next = typeMarkKey(std::get<SubTypeS>(found->symbol->symbolKind).subtype.subtype.typeMark);
    if (!next) return {std::move(key), nullptr};
    key = std::move(*next);
    // The next mark is written in the declaration just found, so that declaration's package
    // decides where it is looked up. This must precede the next typeNamed, which refills the
    // vector that `found` points into.
    table = tableOf(*found);
  }
  // Eight lookups met only subtypes, as with one that names itself. The null definition makes
  // argumentFit answer Unknown.
  return {std::move(key), nullptr};
}

std::optional<BaseType> TypeOracle::ofName(const std::string& key) {
  auto entries = visible_.find(key);
  if (entries.empty()) return std::nullopt;
  const VisibleEntry& entry = entries.front();
  if (const syntax::Type* type = objectSubtype(entry.symbol->symbolKind)) {
    if (auto mark = typeMarkKey(type->typeMark)) return base(*mark, entry);
    return std::nullopt;
  }
  if (const auto* literal = std::get_if<EnumConstant>(&entry.symbol->symbolKind))
    return base(parser::nameKey(literal->typeName), entry);
  return std::nullopt;
}

const NameLookup* TypeOracle::tableOf(const VisibleEntry& where) {
  if (!std::holds_alternative<PackageLoc>(where.location) || where.package.unit.empty()) return &visible_;
  auto& names = packages_[where.package];
  // Built at the first request for this package and kept as long as the oracle, so the pointer
  // handed out stays valid over later calls.
  if (!names) names = std::make_unique<PackageNames>(index_, where.package);
  return names.get();
}

const VisibleEntry* TypeOracle::typeNamed(const std::string& key, const NameLookup& table) {
  // A package sees std.standard without naming it: what it does not declare is looked up where
  // the request stands.
  for (const NameLookup* in : {&table, &visible_}) {
    // Held in a member because the address of one of its entries is returned. That address is good
    // only until the next call, which replaces the entries.
    found_ = in->find(key);
    for (const VisibleEntry& entry : found_)
      if (std::holds_alternative<TypeS>(entry.symbol->symbolKind) ||
          std::holds_alternative<SubTypeS>(entry.symbol->symbolKind))
        return &entry;
    if (in == &visible_) break;
  }
  return nullptr;
}

Fit argumentFit(TypeOracle& types, const Expression* actual, const BaseType& parameter) {
  actual = withoutSigns(actual);
  if (!actual) return Fit::Unknown;
  if (const auto* literal = std::get_if<syntax::Literal>(actual)) {
    if (const auto* number = std::get_if<syntax::NumLiteral>(literal)) return classFit(numberClass(*number), parameter);
    if (std::holds_alternative<syntax::BaseString>(*literal)) return classFit(ValueClass::Array, parameter);
    return Fit::Unknown;
  }
  const auto* named = std::get_if<syntax::NameExpr>(actual);
  // A suffix can change the type: an element of an array is not of the array's type, so the root's
  // declaration would mislead.
  if (!named || !named->name.suffixes.empty()) return Fit::Unknown;
  const syntax::NameRoot& root = named->name.root;
  if (root.isString()) return classFit(ValueClass::Array, parameter);
  if (root.isCharacter()) return classFit(ValueClass::Enumeration, parameter);
  auto argument = types.ofName(parser::nameKey(root.text()));
  // Without both definitions a key may be that of a subtype not followed to its end, and two
  // differing keys would prove nothing.
  if (!argument || !argument->definition || !parameter.definition) return Fit::Unknown;
  // Both keys are those of base types by now: an object of a subtype of `integer` fits an
  // `integer` parameter.
  return argument->key == parameter.key ? Fit::Fits : Fit::Conflicts;
}

}  // namespace corvane::services
