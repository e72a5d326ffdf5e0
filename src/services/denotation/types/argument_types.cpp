/*
 * Works out the type of an expression from the tree and the names visible at the request, and
 * grades it against a wanted type as fitting, conflicting or unknown. `typeOf` descends through
 * operators, names, suffixes and calls; to choose among a call's candidates it grades their
 * arguments with `argumentFit`, which calls `typeOf` again, so the two recurse under one shared
 * depth counter. Each type carries the declaration it was found at, because the marks of its
 * elements must be read where they were written. Whatever cannot be told stays unknown, and only a
 * conflict rules a candidate out.
 */
#include "services/denotation/types/argument_types.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "services/denotation/scopes/context_uses.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/types/subprogram_profile.h"
#include "services/denotation/types/type_marks.h"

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
  // Four operators are peeled at most. A deeper operand comes back still wrapped in one, so
  // `classOf` finds no literal in it and calls the class unknown.
  for (int depth = 0; expression && depth < 4; ++depth) {
    const auto* op = std::get_if<syntax::UnOp>(expression);
    if (!op) return expression;
    expression = op->operand;
  }
  return expression;
}

// The unit decides before the form of the number: `1.5 ns` is physical, not real.
ValueClass numberClass(const syntax::NumLiteral& number) {
  if (number.unitName()) return ValueClass::Physical;
  return std::holds_alternative<syntax::FloatLit>(number.number) ? ValueClass::Real : ValueClass::Integer;
}

// A range type is classed by its left bound: `range 0 to 15` is an integer type, `range 0.0 to
// 1.0` a real one, and one with units is physical. A bound that is no number literal, such as a
// constant's name, leaves the class unknown.
ValueClass classOf(const TypeDefinition* definition) {
  if (!definition) return ValueClass::Unknown;
  if (const auto* range = std::get_if<syntax::RangePrimType>(definition)) {
    if (range->rangeDefinition.units) return ValueClass::Physical;
    const auto* literal = std::get_if<syntax::Literal>(withoutSigns(range->rangeDefinition.range.left));
    const auto* number = literal ? std::get_if<syntax::NumLiteral>(literal) : nullptr;
    return number ? numberClass(*number) : ValueClass::Unknown;
  }
  if (std::holds_alternative<syntax::Enum>(*definition)) return ValueClass::Enumeration;
  if (std::holds_alternative<syntax::Array>(*definition)) return ValueClass::Array;
  // A definition that is only an identifier does not show its kind of value, so it must not end in
  // a conflict.
  if (std::holds_alternative<syntax::TypeIdentifier>(*definition)) return ValueClass::Unknown;
  return ValueClass::Other;
}

// Compares kinds of value only: an integer literal fits every integer type alike, whatever its
// range. Both sides have to be known before they can conflict.
Fit classFit(ValueClass argument, const BaseType& parameter) {
  const ValueClass expected = classOf(parameter.definition);
  if (argument == ValueClass::Unknown || expected == ValueClass::Unknown) return Fit::Unknown;
  return argument == expected ? Fit::Fits : Fit::Conflicts;
}

}  // namespace

namespace {

// The subtype an object is declared with, an object's alias's too.
const syntax::Type* declaredSubtype(const SymbolKind& kind) {
  // Null for an alias written without a subtype; `nameType` then goes by the aliased name instead.
  if (const auto* alias = std::get_if<AliasS>(&kind)) return alias->alias->aliasType;
  return objectSubtype(kind);
}

}  // namespace

// The key of the mark's last name alone: `lib.pkg.word_t` gives that of `word_t`, so equal keys do
// not yet mean one type.
std::optional<std::string> typeMarkKey(const syntax::Name& mark) {
  auto names = typeMarkNames(mark);
  if (!names) return std::nullopt;
  return parser::nameKey(names->back());
}

namespace {

// The type mark that a subtype names, or that an alias of a type names (`alias ptr_t is
// string_ptr_t;`); null for other declarations.
const syntax::Name* namedMark(const SymbolKind& kind) {
  if (const auto* subtype = std::get_if<SubTypeS>(&kind)) return &subtype->subtype->subtype.typeMark;
  const auto* alias = std::get_if<AliasS>(&kind);
  // A signature marks the alias of a subprogram or a literal, and a subtype that of an object, so
  // neither leads to a type.
  if (!alias || alias->alias->aliasSignature || alias->alias->aliasType) return nullptr;
  const auto* named = std::get_if<syntax::NameExpr>(alias->alias->aliasedName);
  return named ? &named->name : nullptr;
}

}  // namespace

// Follows subtypes and aliases to the type's declaration, moving `at` along so that each mark is
// read where it is written. For `subtype byte_t is word_t`, the first round finds the subtype and
// sets the key to `word_t`; the second returns that type's definition. Where the trail is lost,
// the key reached comes back without a definition, which still lets `sameType` compare it by name.
BaseType TypeOracle::base(std::string key, const VisibleEntry& where) {
  VisibleEntry at = where;
  for (int hop = 0; hop < kSubtypeHops; ++hop) {
    const VisibleEntry* found = typeNamed(key, *tableOf(at));
    if (!found) return {std::move(key), nullptr};
    if (const auto* type = std::get_if<TypeS>(&found->symbol->symbolKind))
      return {std::move(key), type->definition, *found};
    const syntax::Name* next = namedMark(found->symbol->symbolKind);
    // `found` points into `found_`, which the next `typeNamed` overwrites; the place therefore has
    // to hold its own copy of the entry before the loop goes round.
    auto place = next ? markPlace(*next, *found) : std::nullopt;
    if (!place) return {std::move(key), nullptr};
    key = std::move(place->first);
    at = std::move(place->second);
  }
  // Eight lookups are made at most: seven subtypes before the type are still followed, while a
  // longer or a circular chain ends here without a definition.
  return {std::move(key), nullptr};
}

std::optional<std::pair<std::string, VisibleEntry>> TypeOracle::markPlace(const syntax::Name& mark,
                                                                          const VisibleEntry& where) {
  auto names = typeMarkNames(mark);
  if (!names) return std::nullopt;
  std::string key = parser::nameKey(names->back());
  // `lib.pkg.t` is the package's `t`, whatever `t` the context sees, and so is `pkg.t` in a
  // package's declaration; `work` is the library of the package where the mark is written, or of
  // the request's unit.
  const bool inPackage = !where.package.unit.empty();
  const std::string* own = inPackage ? &where.package.library : (ownLibrary_ ? &*ownLibrary_ : nullptr);
  const std::size_t n = names->size();
  if (n == 3 || (n == 2 && inPackage)) {
    // `*own` is read only for a mark of two names, which gets here only inside a package, where
    // `own` is set.
    UnitKey package = n == 3 ? namedUnitKey((*names)[0], (*names)[1], own) : UnitKey{*own, parser::nameKey((*names)[0])};
    if (!index_.packageTable.rowsWithKey(package).empty()) {
      PackageLoc location{package.library, std::string((*names)[n - 2])};
      // The entry has no symbol: it stands for a place, of which `tableOf` reads only the package.
      // The location copies the library before `package` is moved away.
      return std::pair{std::move(key), VisibleEntry{std::move(location), nullptr, std::move(package)}};
    }
  }
  // Other marks go by their last name as seen from `where`: `pkg.t` written in the request's unit,
  // or a package that the index lacks, is looked up as plain `t`.
  return std::pair{std::move(key), where};
}

// An empty key in the result means that the mark itself could not be read; `ofName` and
// `fittingResults` test for that. A key without a definition means that it was read but not
// followed to a type.
BaseType TypeOracle::markBase(const syntax::Name& mark, const VisibleEntry& where) {
  auto place = markPlace(mark, where);
  if (!place) return {};
  return base(std::move(place->first), place->second);
}

// The first visible entry of the name alone decides: an object gives the type of its declared
// subtype, an enumeration literal its own type. Anything else, a function for instance, gives
// none.
std::optional<BaseType> TypeOracle::ofName(const std::string& key) {
  auto entries = visible_.find(key);
  if (entries.empty()) return std::nullopt;
  const VisibleEntry& entry = entries.front();
  if (const syntax::Type* type = declaredSubtype(entry.symbol->symbolKind)) {
    BaseType declared = markBase(type->typeMark, entry);
    if (declared.key.empty()) return std::nullopt;
    return declared;
  }
  if (const auto* literal = std::get_if<EnumConstant>(&entry.symbol->symbolKind))
    return base(parser::nameKey(literal->typeName), entry);
  return std::nullopt;
}

const NameLookup* TypeOracle::tableOf(const VisibleEntry& where) {
  // A package's own declarations come as the package itself sees them: with its key.
  if (where.package.unit.empty()) return &visible_;
  // A run of words sees a few packages' names again and again: they are made once for it.
  if (UnitSightsKept* kept = UnitSightsKept::onThisThread()) return &kept->packageNames(index_, where.package);
  // Each table sits behind its own pointer, so the address returned holds when further packages
  // join the map.
  auto& names = packages_[where.package];
  if (!names) names = std::make_unique<PackageNames>(index_, where.package);
  return names.get();
}

const VisibleEntry* TypeOracle::typeNamed(const std::string& key, const NameLookup& table) {
  // A package sees std.standard without naming it: what it does not declare is looked up where
  // the request stands.
  for (const NameLookup* in : {&table, &visible_}) {
    // The result points into this member, so it is good only until the next call; a caller that
    // needs it longer copies the entry.
    found_ = in->find(key);
    for (const VisibleEntry& entry : found_)
      if (std::holds_alternative<TypeS>(entry.symbol->symbolKind) || namedMark(entry.symbol->symbolKind))
        return &entry;
    // The request's own names are not searched twice where they are the table asked for.
    if (in == &visible_) break;
  }
  return nullptr;
}

namespace {

// The attributes whose value is of the universal integer type, of the type `boolean`, of `string`,
// of the prefix's own type, or of `time`.
bool oneOf(std::string_view key, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (key == name) return true;
  return false;
}

bool relational(syntax::BinaryOp op) {
  using syntax::BinaryOp;
  return op == BinaryOp::Eq || op == BinaryOp::NEq || op == BinaryOp::LT || op == BinaryOp::LTE ||
         op == BinaryOp::GT || op == BinaryOp::GTE;
}

// The element type's mark of an array type, and the index type's of its first dimension.
const syntax::Type* elementSubtype(const syntax::TypeDefinition* definition) {
  const auto* array = definition ? std::get_if<syntax::Array>(definition) : nullptr;
  return array ? &array->arrayType.elementSubtype : nullptr;
}

// Whether an enumeration type holds the character literal `c`.
bool holdsCharacter(const syntax::TypeDefinition& definition, char32_t c) {
  const auto* enumeration = std::get_if<syntax::Enum>(&definition);
  // A type that is no enumeration holds no character, so `'1'` conflicts with a record or an array
  // type as soon as its definition is known.
  if (!enumeration) return false;
  for (const syntax::EnumerationLiteral& literal : enumeration->literals)
    if (const auto* character = std::get_if<char32_t>(&literal); character && *character == c) return true;
  return false;
}

// Fills `out` and returns its address where the suffix is of that alternative, else returns null
// and leaves `out` alone. Since `out` is the caller's variable, the pointer outlives the visit.
template <class Alternative>
const Alternative* suffixAs(const syntax::NameModifier& suffix, Alternative& out) {
  bool held = false;
  suffix.visit([&](const auto& alternative) {
    if constexpr (std::is_same_v<std::decay_t<decltype(alternative)>, Alternative>) {
      out = alternative;
      held = true;
    }
  });
  return held ? &out : nullptr;
}

// Nesting of expressions and names typed, at most: deeper ones are of unknown type.
constexpr int kTypeDepth = 24;

}  // namespace

bool sameType(const BaseType& a, const BaseType& b) {
  if (a.key != b.key) return false;
  // Types of one name are one where a declaration is unknown or local to the request.
  if (!a.declaration || !b.declaration || a.declaration->package.unit.empty() || b.declaration->package.unit.empty())
    return true;
  // `word_t` of one package and `word_t` of another share a key but are two types, told apart here
  // by the package that declares them.
  return a.declaration->package == b.declaration->package;
}

Fit typeFit(const ExprType& actual, const BaseType& expected) {
  using Kind = ExprType::Kind;
  switch (actual.kind) {
    case Kind::Unknown:
      return Fit::Unknown;
    case Kind::Typed:
      if (sameType(actual.type, expected)) return Fit::Fits;
      // Different names prove a conflict only when both were followed to a definition. Otherwise
      // one of them could be a subtype of the other that was not resolved.
      if (!actual.type.definition || !expected.definition) return Fit::Unknown;
      return Fit::Conflicts;
    case Kind::UniversalInteger:
      return classFit(ValueClass::Integer, expected);
    case Kind::UniversalReal:
      return classFit(ValueClass::Real, expected);
    case Kind::Character:
      if (!expected.definition) return Fit::Unknown;
      // A character literal has no type of its own: `'1'` fits every enumeration that lists it and
      // conflicts with `(red, green)`.
      return holdsCharacter(*expected.definition, actual.character) ? Fit::Fits : Fit::Conflicts;
    case Kind::String:
      return classFit(ValueClass::Array, expected);
    case Kind::Null:
      if (!expected.definition) return Fit::Unknown;
      return std::holds_alternative<syntax::Access>(*expected.definition) ? Fit::Fits : Fit::Conflicts;
  }
  return Fit::Unknown;
}

// Grades one argument of a candidate call. The order matters: an enumeration literal of several
// types and a call overloaded by its result both come out of `typeOf` as unknown, so they are
// matched against the parameter by `literalFit` and `callFit`; strings need the parameter's
// element type. The rest goes to `typeFit`. A null argument is unknown, never a conflict.
Fit argumentFit(TypeOracle& types, const Expression* actual, const BaseType& parameter) {
  // An enumeration literal of several types (or beside a subprogram of its name) fits where one of
  // its types is wanted.
  const auto* named = actual ? std::get_if<syntax::NameExpr>(actual) : nullptr;
  if (named && named->name.suffixes.empty() && named->name.root.isIdentifier() && parameter.definition) {
    if (auto fit = types.literalFit(parser::nameKey(named->name.root.text()), parameter)) return *fit;
  }
  const ExprType type = types.typeOf(actual);
  if (type.kind == ExprType::Kind::String) return types.stringFit(type, parameter);
  // A call whose candidates leave its type to the context fits where one of them returns the type.
  if (type.kind == ExprType::Kind::Unknown && named)
    if (auto fit = types.callFit(named->name, parameter)) return *fit;
  return typeFit(type, parameter);
}

// Starts from whether the type is an array at all, then looks at its elements where their type can
// be resolved. `"01Z"` against an array of `('0', '1')` passes the first test and conflicts at
// `Z`. Without an element definition the first answer stands.
Fit TypeOracle::stringFit(const ExprType& literal, const BaseType& array) {
  const Fit fit = classFit(ValueClass::Array, array);
  const syntax::Type* element = elementSubtype(array.definition);
  if (fit != Fit::Fits || !element || !array.declaration) return fit;
  const BaseType type = markBase(element->typeMark, *array.declaration);
  if (!type.definition) return fit;
  // The literal brings an element type along only out of a concatenation: `binaryType` stores
  // there the type of the operand that was joined to it.
  if (literal.type.definition && !sameType(literal.type, type)) return Fit::Conflicts;
  if (!std::holds_alternative<syntax::Enum>(*type.definition)) return fit;
  for (char c : literal.text) {
    // A character beyond ASCII is left to the types that are not enumerations of ASCII alone.
    if (static_cast<unsigned char>(c) >= 0x80) return Fit::Unknown;
    if (!holdsCharacter(*type.definition, static_cast<char32_t>(c))) return Fit::Conflicts;
  }
  return fit;
}

// Matches an enumeration literal against the wanted type over all the entries of its name. With
// `idle` in both `a_t` and `b_t`, a parameter of `b_t` fits through the second entry although
// `typeOf` finds the name ambiguous. No answer means that the name has to be typed in the ordinary
// way.
std::optional<Fit> TypeOracle::literalFit(const std::string& key, const BaseType& parameter) {
  std::vector<VisibleEntry> entries = visible_.find(key);
  bool literals = false, known = true;
  for (const VisibleEntry& entry : entries) {
    const auto* literal = std::get_if<EnumConstant>(&entry.symbol->symbolKind);
    if (!literal) {
      // A function of the name may be called with no arguments: its result may fit too.
      if (!std::holds_alternative<Procedure>(entry.symbol->symbolKind)) return std::nullopt;
      // A procedure has no value, so it neither fits nor stands in the way.
      continue;
    }
    literals = true;
    BaseType type = base(parser::nameKey(literal->typeName), entry);
    if (sameType(type, parameter)) return Fit::Fits;
    // A literal whose type was not followed to a definition may still be of the wanted type under
    // another name, so it turns a later conflict into unknown.
    if (!type.definition) known = false;
  }
  if (!literals) return std::nullopt;
  return known ? Fit::Conflicts : Fit::Unknown;
}

ExprType TypeOracle::typedAs(const std::string& mark, const VisibleEntry& where) {
  BaseType type = base(mark, where);
  // Keeps a rule that other methods build on: a value of kind `Typed` has a definition.
  // `binaryType` dereferences it without a test.
  if (!type.definition) return {};
  return ExprType{ExprType::Kind::Typed, std::move(type), 0};
}

ExprType TypeOracle::named(const std::string& typeName) {
  // An empty package makes the lookup start from the names that the request sees.
  return typedAs(typeName, VisibleEntry{ThisUnit{}, nullptr, {}});
}

BaseType TypeOracle::markType(const syntax::Name& mark) { return markBase(mark, VisibleEntry{ThisUnit{}, nullptr, {}}); }

ExprType TypeOracle::typedAs(const syntax::Name& mark, const VisibleEntry& where) {
  BaseType type = markBase(mark, where);
  if (!type.definition) return {};
  return ExprType{ExprType::Kind::Typed, std::move(type), 0};
}

ExprType TypeOracle::typeOf(const Expression* expression) {
  // The limit also ends an alias that leads back to itself: its expression enters `typed_` only
  // once typed, so until then the table cannot stop the recursion.
  if (!expression || depth_ >= kTypeDepth) return {};
  // Each expression is typed once: the candidates of nested overloaded calls would otherwise type
  // the same arguments again at every level.
  if (auto known = typed_.find(expression); known != typed_.end()) return known->second;
  ExprType type = typeAnew(expression);
  typed_.emplace(expression, type);
  return type;
}

ExprType TypeOracle::typeAnew(const Expression* expression) {
  ++depth_;
  // Counts the depth down again on each of the returns below; a count left standing would make
  // later expressions look too deep.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  using Kind = ExprType::Kind;
  if (const auto* literal = std::get_if<syntax::Literal>(expression)) {
    if (const auto* number = std::get_if<syntax::NumLiteral>(literal)) {
      // A number with a unit is typed by the unit's declaration: `5 ns` is of type `time` where
      // `ns` is visible. Without a visible unit it is unknown, not an integer.
      if (auto unit = number->unitName()) {
        for (const VisibleEntry& entry : visible_.find(parser::nameKey(*unit)))
          if (const auto* physical = std::get_if<PhysicalUnit>(&entry.symbol->symbolKind))
            return typedAs(parser::nameKey(physical->typeName), entry);
        return {};
      }
      return {std::holds_alternative<syntax::FloatLit>(number->number) ? Kind::UniversalReal : Kind::UniversalInteger};
    }
    // The text of a based string is not passed on, so `stringFit` has no characters to check and
    // looks at the array alone.
    if (std::holds_alternative<syntax::BaseString>(*literal)) return {Kind::String};
    return {Kind::Null};
  }
  if (const auto* op = std::get_if<syntax::UnOp>(expression)) {
    switch (op->unaryOperator) {
      case syntax::UnaryOp::Condition: return named("boolean");
      case syntax::UnaryOp::Abs:
      case syntax::UnaryOp::Not:
      case syntax::UnaryOp::Minus:
      case syntax::UnaryOp::Plus: return typeOf(op->operand);
      default: return {};
    }
  }
  if (const auto* op = std::get_if<syntax::BinOp>(expression)) return binaryType(*op);
  if (const auto* aggregate = std::get_if<syntax::Aggregate>(expression)) {
    // A parenthesised expression; an aggregate takes its type from the context.
    if (aggregate->associations.size() == 1 && !aggregate->associations[0].choiceList)
      return typeOf(aggregate->associations[0].value);
    return {};
  }
  if (const auto* qualified = std::get_if<syntax::QualifiedExpression>(expression)) {
    // The mark in front settles the type, so the operand is not typed at all.
    BaseType type = markType(qualified->qualified->typeMark);
    if (!type.definition) return {};
    return {Kind::Typed, std::move(type), 0};
  }
  if (const auto* name = std::get_if<syntax::NameExpr>(expression)) return nameType(name->name);
  return {};
}

// Relations are settled by the operator alone. For the rest the left operand is typed first, and
// the right one only where the left does not decide.
ExprType TypeOracle::binaryType(const syntax::BinOp& op) {
  using Kind = ExprType::Kind;
  using syntax::BinaryOp;
  if (relational(op.binaryOperator)) return named("boolean");
  ExprType left = typeOf(op.leftOperand);
  // Relies on the order of `BinaryOp`: `QEq` and whatever is declared after it are taken for
  // matching relations, so an operator of another sort must not be added behind them.
  if (op.binaryOperator >= BinaryOp::QEq) {
    // A matching relation is of its operands' type where they are scalar, else of their element type.
    ExprType operand = left.kind == Kind::Typed ? left : typeOf(op.rightOperand);
    if (operand.kind != Kind::Typed) return {};
    if (std::holds_alternative<syntax::Array>(*operand.type.definition)) return elementOf(operand);
    return operand;
  }
  // `a + 1` is of `a`'s type. `&` has to go on, because a typed left operand may be just an
  // element of the array that results.
  if (left.kind == Kind::Typed && op.binaryOperator != BinaryOp::Conc) return left;
  ExprType right = typeOf(op.rightOperand);
  if (op.binaryOperator == BinaryOp::Conc) {
    // An array joined with an element or an array is of that array's type.
    for (const ExprType* side : {&left, &right})
      if (side->kind == Kind::Typed && std::holds_alternative<syntax::Array>(*side->type.definition)) return *side;
    // Of literals and elements joined, an array whose element type holds them: a character that
    // one literal does not fit conflicts the whole, and so does another element type.
    ExprType joined{Kind::String, {}, 0, left.kind == Kind::String && !left.text.empty() ? left.text : right.text};
    for (const ExprType* side : {&left, &right})
      if (side->kind == Kind::Typed) joined.type = side->type;
    const bool literal = left.kind == Kind::String || right.kind == Kind::String || left.kind == Kind::Character ||
                         right.kind == Kind::Character;
    // With neither a literal nor a typed operand nothing is known of the result. Calling it a
    // string would make it conflict with parameters that are no arrays.
    return literal || joined.type.definition ? joined : ExprType{};
  }
  // The left operand has no declared type here, as in `2 * delay`, which takes the type of
  // `delay`.
  if (right.kind == Kind::Typed) return right;
  // Both universal: real where either is.
  if (left.kind == Kind::UniversalReal || right.kind == Kind::UniversalReal) return {Kind::UniversalReal};
  // Both sides have to be integers: an unknown operand beside `2` may be of a declared type that
  // the result would share.
  if (left.kind == Kind::UniversalInteger && right.kind == Kind::UniversalInteger) return left;
  return {};
}

// The first visible entry of the root name decides how the name is read. Each case consumes the
// suffixes it understands and passes the index of the next one to `afterSuffixes`: in `f(x).field`
// the call takes suffix 0, and `.field` is applied from 1.
ExprType TypeOracle::nameType(const syntax::Name& name) {
  using Kind = ExprType::Kind;
  // With suffixes, as in an operator called by its symbol (`"+"(a, b)`), such a root is no literal
  // and stays unknown.
  if (name.root.isCharacter()) return name.suffixes.empty() ? ExprType{Kind::Character, {}, name.root.character()} : ExprType{};
  if (name.root.isString()) return name.suffixes.empty() ? ExprType{Kind::String, {}, 0, name.root.text()} : ExprType{};
  const std::string key = parser::nameKey(name.root.text());
  std::vector<VisibleEntry> entries = visible_.find(key);
  if (entries.empty()) {
    // The operations that types declare without writing them are in no table.
    syntax::NameModifierIndex call;
    if (name.suffixes.empty() || !suffixAs(name.suffixes[0], call)) return prefixFreeAttribute(name);
    return afterSuffixes(implicitResult(key, call.arguments), name, 1);
  }
  const SymbolKind& first = entries.front().symbol->symbolKind;
  const bool typeMark = std::holds_alternative<TypeS>(first) || std::holds_alternative<SubTypeS>(first);
  if (typeMark) {
    ExprType type = typedAs(key, entries.front());
    // A type mark by itself is no value; it needs a conversion's argument or an attribute after
    // it.
    if (name.suffixes.empty()) return {};
    const syntax::NameModifier& suffix = name.suffixes[0];
    if (suffix.kind() == syntax::NameModifier::Kind::Index) return afterSuffixes(type, name, 1);  // a conversion
    if (suffix.kind() == syntax::NameModifier::Kind::Attribute) {
      syntax::NameModifierAttribute attribute;
      suffixAs(suffix, attribute);
      return afterSuffixes(attributeType(type, true, parser::nameKey(attribute.attributeName)), name, 1);
    }
    return {};
  }
  if (const syntax::Type* subtype = declaredSubtype(first)) {
    ExprType object = typedAs(subtype->typeMark, entries.front());
    // `typeNamed` accepts no protected type, so an object of one is unknown at this point and its
    // first suffix may select a method.
    if (object.kind == Kind::Unknown && !name.suffixes.empty()) return methodResult(subtype->typeMark, entries.front(), name);
    return afterSuffixes(std::move(object), name, 0);
  }
  const auto* alias = std::get_if<AliasS>(&first);
  // Functions and procedures can share a name, so a procedure in front still leads here;
  // candidates without a result are dropped in `fittingResults`.
  if (std::holds_alternative<Function>(first) || std::holds_alternative<Procedure>(first) ||
      (alias && alias->alias->aliasSignature)) {
    syntax::PortMap none;
    syntax::NameModifierIndex call;
    if (!name.suffixes.empty() && suffixAs(name.suffixes[0], call))
      return afterSuffixes(callResult(key, entries, call.arguments), name, 1);
    // Without an argument list right after the name, the function is called with none: in
    // `f.field` the result of `f` is typed and the selection applied from suffix 0.
    return afterSuffixes(callResult(key, entries, none), name, 0);
  }
  // `typeOf` reads names as the request sees them, so only an alias located in this unit is
  // followed this way.
  if (alias && !alias->alias->aliasSignature && std::holds_alternative<ThisUnit>(entries.front().location)) {
    // An object's alias without a subtype is of the object's type.
    return afterSuffixes(typeOf(alias->alias->aliasedName), name, 0);
  }
  if (std::holds_alternative<EnumConstant>(first) && name.suffixes.empty()) {
    // A literal of one type, or of several: then the context tells.
    const std::string_view typeName = std::get<EnumConstant>(first).typeName;
    for (const VisibleEntry& entry : entries) {
      const auto* literal = std::get_if<EnumConstant>(&entry.symbol->symbolKind);
      // Unknown does not lose the literal: `argumentFit` asks `literalFit` first, which tries each
      // of its types against the wanted one.
      if (!literal || parser::nameKey(literal->typeName) != parser::nameKey(typeName)) return {};
    }
    return typedAs(parser::nameKey(typeName), entries.front());
  }
  if (const auto* loop = std::get_if<LoopParameter>(&first); loop && name.suffixes.empty()) {
    (void)loop;
    return {Kind::UniversalInteger};
  }
  return prefixFreeAttribute(name);
}

ExprType TypeOracle::prefixFreeAttribute(const syntax::Name& name) {
  // An attribute whose type does not depend on its prefix's (a label's `'path_name`).
  syntax::NameModifierAttribute attribute;
  // Works for attributes of a fixed type only: `lbl'path_name` is a string, while `lbl'high` needs
  // the type of its prefix and stays unknown.
  if (name.suffixes.empty() || !suffixAs(name.suffixes[0], attribute)) return {};
  return afterSuffixes(attributeType({}, false, parser::nameKey(attribute.attributeName)), name, 1);
}

ExprType TypeOracle::methodResult(const syntax::Name& mark, const VisibleEntry& object, const syntax::Name& call) {
  // `obj.f(...)` of an object of a protected type: the result of its method `f`, where all of the
  // methods of that name that the arguments can call agree on it.
  using Kind = ExprType::Kind;
  syntax::NameModifierSelected method;
  auto place = markPlace(mark, object);
  if (!place || !suffixAs(call.suffixes[0], method) || !method.selectedRoot.isIdentifier()) return {};
  const std::string key = parser::nameKey(method.selectedRoot.text());
  syntax::NameModifierIndex arguments;
  const bool called = call.suffixes.size() > 1 && suffixAs(call.suffixes[1], arguments);
  const std::size_t given =
      called ? arguments.arguments.positionalActuals.size() + arguments.arguments.namedAssociations.size() : 0;
  // Looked up directly, since `base` returns no protected type.
  std::vector<VisibleEntry> types = tableOf(place->second)->find(place->first);
  for (const VisibleEntry& type : types) {
    const auto* protectedType = std::get_if<ProtectedTypeS>(&type.symbol->symbolKind);
    if (!protectedType) continue;
    std::optional<ExprType> result;
    for (const syntax::Spanned<syntax::ProcessDecl>& item : protectedType->declaration->protectedDecls) {
      const auto* function = std::get_if<syntax::FunctionDef>(&item.value);
      const auto* named = function ? std::get_if<syntax::StdFunction>(&function->specification.name) : nullptr;
      if (!named || parser::nameKey(named->identifier) != key) continue;
      // Arguments are compared by number, not by type. A method of `id` and a defaulted `strict`
      // has a count of 2 and requires 1, so `obj.get(7)` and `obj.get(7, false)` may call it and
      // `obj.get` may not. A group such as `a, b : integer` counts as two.
      std::size_t count = 0, required = 0;
      for (const syntax::FunctionParam& group : function->specification.parameters) {
        count += group.names.size();
        if (!group.defaultValue) required += group.names.size();
      }
      if (given > count || given < required) continue;
      ExprType typed = typedAs(function->specification.returnType.typeMark, type);
      // One callable method whose result cannot be typed spoils the answer as much as two that
      // disagree, since it might be the one called.
      if (typed.kind == Kind::Unknown || (result && !sameType(result->type, typed.type))) return {};
      result = std::move(typed);
    }
    if (!result) return {};
    // The selection is one suffix and an argument list a second: in `obj.f(x).g` the walk goes on
    // at 2, in `obj.f.g` at 1.
    return afterSuffixes(std::move(*result), call, called ? 2 : 1);
  }
  return {};
}

// Applies the suffixes from left to right, each to the type that the one before it left.
// `recs(3).adr(0)` goes from the array to its record, to the type of `adr`, and to that type's
// element.
ExprType TypeOracle::afterSuffixes(ExprType type, const syntax::Name& name, std::size_t from) {
  using Kind = ExprType::Kind;
  for (std::size_t i = from; i < name.suffixes.size(); ++i) {
    // Tested for each suffix and not up front: where none is left, a value of any kind passes
    // through, so `v'length` stays a universal integer.
    if (type.kind != Kind::Typed) return {};
    const syntax::NameModifier& suffix = name.suffixes[static_cast<uint32_t>(i)];
    switch (suffix.kind()) {
      case syntax::NameModifier::Kind::Index: {
        syntax::NameModifierIndex index;
        suffixAs(suffix, index);
        // `v(3)` and `v(idx_t)` have the same form in the tree. Where the argument names a range
        // it is a slice, which keeps the array's type; otherwise one element is taken.
        type = rangeNamed(index.arguments) ? designated(type) : elementOf(type);
        break;
      }
      case syntax::NameModifier::Kind::Slice:
        // A slice is of the array's own type; for an access value, of the array behind it.
        type = designated(type);
        break;
      case syntax::NameModifier::Kind::Selected: {
        syntax::NameModifierSelected selected;
        suffixAs(suffix, selected);
        type = memberOf(type, parser::nameKey(selected.selectedRoot.text()));
        break;
      }
      case syntax::NameModifier::Kind::Attribute: {
        syntax::NameModifierAttribute attribute;
        suffixAs(suffix, attribute);
        type = attributeType(type, false, parser::nameKey(attribute.attributeName));
        break;
      }
    }
  }
  return type;
}

bool TypeOracle::rangeNamed(const syntax::PortMap& arguments) {
  // A slice has one range, so several arguments, or named ones, are taken as an index.
  if (arguments.positionalActuals.size() != 1 || !arguments.namedAssociations.empty()) return false;
  const auto* named = std::get_if<syntax::NameExpr>(arguments.positionalActuals[0]);
  if (!named) return false;
  const syntax::Name& name = named->name;
  if (!name.suffixes.empty() && name.suffixes.back().kind() == syntax::NameModifier::Kind::Attribute) {
    syntax::NameModifierAttribute attribute;
    suffixAs(name.suffixes.back(), attribute);
    const std::string key = parser::nameKey(attribute.attributeName);
    return key == "range" || key == "reverse_range";
  }
  // A name that resolves to a type stands for that type's range, as `idx_t` does in `v(idx_t)`;
  // one that finds no type is an index.
  return markType(name).definition != nullptr;
}

// Steps through one access type and returns any other type unchanged, so callers need not ask
// which they hold. The designated name is read where the access type is declared.
ExprType TypeOracle::designated(const ExprType& type) {
  const auto* access = std::get_if<syntax::Access>(type.type.definition);
  if (!access || !type.type.declaration) return type;
  return typedAs(parser::nameKey(access->designatedType), *type.type.declaration);
}

ExprType TypeOracle::elementOf(const ExprType& value) {
  // An access value indexed is the array it designates.
  const ExprType array = designated(value);
  if (array.kind != ExprType::Kind::Typed) return {};
  const syntax::Type* element = elementSubtype(array.type.definition);
  if (!element || !array.type.declaration) return {};
  // The element's mark is resolved at the array's declaration, because the request may not see
  // that name or may see another type under it.
  return typedAs(element->typeMark, *array.type.declaration);
}

ExprType TypeOracle::memberOf(ExprType type, const std::string& key) {
  using Kind = ExprType::Kind;
  const auto* record = std::get_if<syntax::Record>(type.type.definition);
  const auto* access = std::get_if<syntax::Access>(type.type.definition);
  if (access && type.type.declaration) {
    // `.all` or an element through the access value.
    type = designated(type);
    if (key == "all") return type;
    if (type.kind != Kind::Typed) return {};
    // Looked up again, since `type` is now what the access value points to: `ptr.adr` finds `adr`
    // in the designated record.
    record = std::get_if<syntax::Record>(type.type.definition);
  }
  if (!record || !type.type.declaration) return {};
  const syntax::Type* found = nullptr;
  for (const syntax::ElementDeclaration& element : record->recordType.elements)
    for (std::string_view elementName : element.elementNames)
      if (parser::nameKey(elementName) == key) found = &element.elementSubtype;
  if (!found) return {};
  return typedAs(found->typeMark, *type.type.declaration);
}

std::optional<BaseType> TypeOracle::targetType(const syntax::StorageObject& target) {
  auto object = ofName(parser::nameKey(target.objectName));
  if (!object || !object->definition) return object;
  ExprType type{ExprType::Kind::Typed, std::move(*object), 0};
  // For `regs(2).adr` the walk starts at the type of `regs`, takes its element for the index and
  // then the type of `adr`. A suffix that is neither an index nor a member keeps the type.
  for (const syntax::StorageSuffix& suffix : target.targetSuffixes) {
    if (type.kind != ExprType::Kind::Typed) return std::nullopt;
    if (std::holds_alternative<syntax::StorageSuffixIndex>(suffix)) type = elementOf(type);
    else if (const auto* member = std::get_if<syntax::StorageSuffixMember>(&suffix))
      type = memberOf(std::move(type), parser::nameKey(member->memberName));
  }
  if (type.kind != ExprType::Kind::Typed) return std::nullopt;
  return std::move(type.type);
}

// Expects the attribute's name key, as the callers make it. The groups with a fixed result come
// first and do not read the prefix, which lets `prefixFreeAttribute` pass an empty one.
ExprType TypeOracle::attributeType(const ExprType& prefix, bool prefixIsType, std::string_view attribute) {
  using Kind = ExprType::Kind;
  if (oneOf(attribute, {"length", "pos", "count", "high_index"})) return {Kind::UniversalInteger};
  if (oneOf(attribute, {"event", "active", "stable", "quiet", "ascending", "driving"})) return named("boolean");
  if (oneOf(attribute, {"image", "instance_name", "path_name", "simple_name"})) return named("string");
  if (oneOf(attribute, {"last_event", "last_active"})) return named("time");
  if (oneOf(attribute, {"val", "succ", "pred", "leftof", "rightof", "value", "last_value", "delayed", "driving_value"}))
    return prefix;
  if (oneOf(attribute, {"high", "low", "left", "right"})) {
    if (prefix.kind != Kind::Typed) return {};
    // Of an array, its index type; of a scalar, its own.
    const auto* array = std::get_if<syntax::Array>(prefix.type.definition);
    if (!array) return prefix;
    const auto& indices = array->arrayType.indexSubtypes;
    if (indices.empty() || !prefix.type.declaration) return {};
    // Only the first dimension counts. An index written with a type mark gives that type, read
    // where the array is declared; a bare range such as `7 downto 0` names no type and gives a
    // universal integer.
    if (const auto* index = std::get_if<syntax::ScalarSubtype>(&indices[0]))
      return typedAs(parser::nameKey(index->typeMark), *prefix.type.declaration);
    return {Kind::UniversalInteger};
  }
  (void)prefixIsType;
  return {};
}

// For each candidate that the arguments may call, gives its result's type and the number of
// arguments known to fit. An unknown argument keeps the candidate but adds nothing: `f(3, x)`,
// with `x` unknown, scores 1 for both `f(integer, word_t)` and `f(integer, real)`.
std::vector<std::pair<ExprType, int>> TypeOracle::fittingResults(const std::vector<VisibleEntry>& candidates,
                                                                 const syntax::PortMap& arguments) {
  std::vector<std::pair<ExprType, int>> results;
  const auto& actuals = arguments.positionalActuals;
  const std::size_t given = actuals.size() + arguments.namedAssociations.size();
  for (const VisibleEntry& candidate : candidates) {
    // The bound on `given` keeps the index into `parameters` below valid. Named associations are
    // not matched to parameters: such a call gets no results here and leaves `callResult` to its
    // fallbacks.
    const std::optional<SubprogramProfile> profile = subprogramProfile(candidate.symbol->symbolKind);
    if (!profile || !profile->result || given > profile->parameters.size() || given < profile->required() ||
        !arguments.namedAssociations.empty())
      continue;
    int fitting = 0;
    bool fits = true;
    for (std::size_t i = 0; i < actuals.size() && fits; ++i) {
      BaseType parameter = markBase(*profile->parameters[i].mark, candidate);
      // A parameter whose mark cannot be read neither counts for the candidate nor rules it out.
      if (parameter.key.empty()) continue;
      const Fit fit = argumentFit(*this, actuals[static_cast<uint32_t>(i)], parameter);
      if (fit == Fit::Conflicts) fits = false;
      if (fit == Fit::Fits) ++fitting;
    }
    if (fits) results.emplace_back(typedAs(*profile->result, candidate), fitting);
  }
  return results;
}

ExprType TypeOracle::callResult(const std::string& key, const std::vector<VisibleEntry>& candidates,
                                const syntax::PortMap& arguments) {
  // Of the functions whose parameters the arguments fit, the one most arguments are known to fit;
  // equals of other results leave it to the context (`conv(5)` of `conv` overloaded by its result
  // alone); where none fits, an operation that the types declare without writing it, or else the
  // result that every candidate shares.
  std::optional<ExprType> best;
  bool tied = false;
  // Starts below zero so that a candidate with no argument known to fit is still taken. It also
  // means that `best` is set whenever the counts compare equal.
  int bestFitting = -1;
  for (auto& [result, fitting] : fittingResults(candidates, arguments)) {
    // With counts 1, 2 and 2, the second candidate replaces the first, and the third ties with it
    // if its result is another type. A higher count clears an earlier tie.
    if (fitting > bestFitting) {
      best = std::move(result);
      bestFitting = fitting;
      tied = false;
    } else if (fitting == bestFitting && best->kind == ExprType::Kind::Typed && result.kind == ExprType::Kind::Typed &&
               !sameType(best->type, result.type)) {
      tied = true;
    }
  }
  if (best && tied) return {};
  if (best) return *best;
  if (ExprType implicit = implicitResult(key, arguments); implicit.kind != ExprType::Kind::Unknown) return implicit;
  // Reached where no candidate was kept, as with named associations. `f(a => 1)` is still typed if
  // all the functions named `f` return one type.
  std::optional<ExprType> shared;
  for (const VisibleEntry& candidate : candidates) {
    const std::optional<SubprogramProfile> profile = subprogramProfile(candidate.symbol->symbolKind);
    if (!profile || !profile->result) continue;
    ExprType result = typedAs(*profile->result, candidate);
    if (!shared) shared = std::move(result);
    else if (!sameType(shared->type, result.type)) return {};
  }
  return shared ? *shared : ExprType{};
}

// Matches a call against the wanted type through the results of its candidates: `conv(5)`,
// returning `word_t` or `real`, fits a parameter of either. It answers only for a plain name with
// one argument list whose visible entries are all functions; otherwise the caller keeps its
// unknown type.
std::optional<Fit> TypeOracle::callFit(const syntax::Name& name, const BaseType& parameter) {
  syntax::NameModifierIndex call;
  if (!name.root.isIdentifier() || name.suffixes.size() != 1 || !suffixAs(name.suffixes[0], call) ||
      depth_ >= kTypeDepth)
    return std::nullopt;
  const std::vector<VisibleEntry> candidates = visible_.find(parser::nameKey(name.root.text()));
  if (candidates.empty() || !std::all_of(candidates.begin(), candidates.end(), [](const VisibleEntry& candidate) {
        const std::optional<SubprogramProfile> profile = subprogramProfile(candidate.symbol->symbolKind);
        return profile && profile->result;
      }))
    return std::nullopt;
  // Grading the arguments can come back here for a call nested in them without passing `typeAnew`,
  // so this level has to be counted as well.
  ++depth_;
  const auto results = fittingResults(candidates, call.arguments);
  --depth_;
  if (results.empty()) return std::nullopt;
  bool known = true;
  for (const auto& [result, fitting] : results) {
    if (result.kind != ExprType::Kind::Typed) known = false;
    else if (sameType(result.type, parameter)) return Fit::Fits;
  }
  // A conflict needs every result typed and the parameter's definition known, since one open
  // result might be the wanted type.
  return known && parameter.definition ? Fit::Conflicts : Fit::Unknown;
}

ExprType TypeOracle::implicitResult(const std::string& key, const syntax::PortMap& arguments) {
  if (!arguments.namedAssociations.empty() || arguments.positionalActuals.empty()) return {};
  if (key == "to_string") return named("string");
  if (key == "endfile") return named("boolean");
  if (key != "minimum" && key != "maximum") return {};
  // Of two scalars, their type; of one array, its element type.
  const auto& actuals = arguments.positionalActuals;
  // `maximum(v)` of one array gives the type of its elements.
  if (actuals.size() == 1) {
    ExprType array = typeOf(actuals[0]);
    return array.kind == ExprType::Kind::Typed ? elementOf(array) : ExprType{};
  }
  if (actuals.size() != 2) return {};
  // The first typed argument decides, so `maximum(1, n)` is of `n`'s type. With none typed, as in
  // `maximum(2, 3)`, a universal left argument gives the result.
  for (const syntax::Expression* actual : actuals)
    if (ExprType type = typeOf(actual); type.kind == ExprType::Kind::Typed) return type;
  ExprType left = typeOf(actuals[0]);
  return left.kind == ExprType::Kind::UniversalInteger || left.kind == ExprType::Kind::UniversalReal ? left : ExprType{};
}

// Takes the first source that is set, in this order, and resolves it as the request sees names.
// `call`, `within` and `choice` are not read here: for a value inside an aggregate this is the
// type of the outermost one.
std::optional<BaseType> expectedType(TypeOracle& types, const ExpectedAt& expected) {
  if (expected.typeMark) return types.markType(*expected.typeMark);
  if (!expected.attributePrefix.empty())
    return types.markType(syntax::Name{syntax::NameRootIdent{expected.attributePrefix}, {}});
  if (expected.condition) return types.base("boolean", VisibleEntry{ThisUnit{}, nullptr, {}});
  if (expected.target) return types.targetType(*expected.target);
  if (expected.selector) {
    ExprType selector = types.typeOf(expected.selector);
    // A selector without a declared type, such as the literal `5` as the other operand, tells
    // nothing, and no type is returned.
    if (selector.kind == ExprType::Kind::Typed) return std::move(selector.type);
  }
  return std::nullopt;
}


}  // namespace corvane::services
