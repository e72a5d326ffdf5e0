#pragma once

#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/forward.h"
#include "syntax/list.h"
#include "syntax/names.h"
#include "syntax/opt.h"
#include "syntax/range.h"

namespace corvane::syntax {

// The designator of a range attribute and its optional "(" expression ")".
struct AttributeDesignator {
  std::string_view designator;
  const Expression* argument;  // nullptr when absent
};

// A discrete range: a directed range, a range attribute, or a type mark with
// an optional further range constraint.
struct RangeRange {
  Range range;
};
struct RangeAttribute {
  StorageObject prefix;
  AttributeDesignator attribute;
};
struct RangeType {
  std::string_view typeMark;
  const RangeConstraint* rangeConstraint;  // nullptr when absent
};
struct RangeConstraint : std::variant<RangeRange, RangeAttribute, RangeType> {
  using variant::variant;
};

struct ElementConstraint;

// The constraint after the type mark of a subtype indication.
struct TypeConstraintScalar {
  RangeConstraint rangeConstraint;
};
struct TypeConstraintMember {
  List<ElementConstraint> elementConstraints;
};
// Spelled as the grammar spells it (without the second "r").
struct TypeConstaintVector {
  List<RangeConstraint> indexConstraints;
  const TypeConstraint* elementConstraint;  // nullptr when absent
};
struct TypeConstraint : std::variant<TypeConstraintScalar, TypeConstraintMember, TypeConstaintVector> {
  using variant::variant;
};

// One record element name with its constraint.
struct ElementConstraint {
  std::string_view elementName;
  TypeConstraint constraint;
};

// A subtype indication without resolution function.
struct Type {
  Name typeMark;
  const TypeConstraint* constraint;  // nullptr when absent
};

struct ResolvedType {
  const Name* resolutionFunction;  // nullptr when absent
  Type subtype;
};

// One index subtype definition of an array type.
struct ScalarType {
  RangeConstraint discreteRange;
};
struct ScalarSubtype {
  std::string_view typeMark;
  const Range* range;  // nullptr for "range <>"
};
struct Scalar : std::variant<ScalarType, ScalarSubtype> {
  using variant::variant;
};

struct ArrayType {
  List<Scalar> indexSubtypes;
  Type elementSubtype;
};

// One element declaration of a record: names ":" subtype indication ";".
struct ElementDeclaration {
  List<std::string_view> elementNames;
  Type elementSubtype;
};

struct RecordType {
  List<ElementDeclaration> elements;
};

struct FileType {
  Type subtype;
};

struct UnitDecl {
  std::string_view secondaryUnit;
  std::string_view baseUnit;
};

struct UnitsDecl {
  std::string_view primaryUnit;
  List<UnitDecl> secondaryUnits;
};

// "range" directed range, with the units block of a physical type. A range attribute
// ("range k'range") is kept as a range whose left bound is the attribute's name and whose right
// bound is null.
struct RangeDefinition {
  Range range;
  const UnitsDecl* units;  // nullptr when absent
};

// An enumeration literal: an identifier's text or a character literal.
using EnumerationLiteral = std::variant<std::string_view, char32_t>;

// What follows "type" name "is".
struct RangePrimType {
  RangeDefinition rangeDefinition;
};
struct Enum {
  List<EnumerationLiteral> literals;
};
struct Array {
  ArrayType arrayType;
};
struct Record {
  RecordType recordType;
};
struct File {
  FileType fileType;
};
struct Access {
  std::string_view designatedType;
};
struct TypeIdentifier {
  Type subtype;
};
struct TypeDefinition : std::variant<RangePrimType, Enum, Array, Record, File, Access, TypeIdentifier> {
  using variant::variant;
};

static_assert(std::is_trivially_destructible_v<TypeConstraint>);
static_assert(std::is_trivially_destructible_v<TypeDefinition>);
static_assert(std::is_trivially_destructible_v<ResolvedType>);

}  // namespace corvane::syntax
