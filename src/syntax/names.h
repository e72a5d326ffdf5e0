#pragma once

#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/forward.h"
#include "syntax/info.h"
#include "syntax/list.h"
#include "syntax/opt.h"
#include "syntax/range.h"

namespace corvane::syntax {

// The first element of a name.
struct NameRootIdent {
  std::string_view identifier;
};
struct NameRootString {
  std::string_view symbolText;  // between the double quotes
};
struct NameRootChar {
  char32_t character;  // between the apostrophes
};
struct NameRoot : std::variant<NameRootIdent, NameRootString, NameRootChar> {
  using variant::variant;
};

// One suffix of a storage object.
struct AssignmentTargetIndex {
  List<const Expression*> indices;
};
struct AssignmentTargetSlice {
  Range sliceRange;
};
struct AssignmentTargetMember {
  std::string_view memberName;
};
struct AssignmentTarget : std::variant<AssignmentTargetIndex, AssignmentTargetSlice, AssignmentTargetMember> {
  using variant::variant;
};

// An identifier with target suffixes: formals, range-attribute prefixes,
// assignment targets, sensitivity lists.
struct StorageObject {
  std::string_view objectName;
  List<AssignmentTarget> targetSuffixes;
};

// formal "=>" actual; the actual is nullptr for "open". The formal keeps its
// span so that a cursor on it can be told from one on the actual.
struct NamedAssociation {
  Info<StorageObject> formal;
  const Expression* actual;
};

// An association list. Positional actuals are nullptr for "open". The place of
// a named element among the positional ones is not recorded.
struct PortMap {
  List<const Expression*> positionalActuals;
  List<NamedAssociation> namedAssociations;
};

// One suffix of a name.
struct NameModifierSelected {
  NameRoot selectedRoot;
};
struct NameModifierIndex {
  PortMap arguments;
};
struct NameModifierSlice {
  Range sliceRange;
};
struct NameModifierAttribute {
  std::string_view attributeName;
  const Expression* attributeArgument;  // nullptr when absent
};
struct NameModifier
    : std::variant<NameModifierSelected, NameModifierIndex, NameModifierSlice, NameModifierAttribute> {
  using variant::variant;
};

struct Name {
  NameRoot root;
  List<NameModifier> suffixes;
};

// The first and second identifiers of a three-part unit or procedure name.
struct ComponentPrefix {
  std::string_view first;
  std::string_view second;
};

struct InstComponent {
  Opt<ComponentPrefix> componentPrefix;
  std::string_view componentName;
};

static_assert(std::is_trivially_destructible_v<Name>);
static_assert(std::is_trivially_destructible_v<PortMap>);
static_assert(std::is_trivially_destructible_v<StorageObject>);

}  // namespace corvane::syntax
