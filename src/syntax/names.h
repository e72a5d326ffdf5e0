#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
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
// One of the three above in 16 bytes (a variant of them takes 24): names are in nearly every
// expression node. The text's length shares a word with the kind; a character is kept in it alone.
struct NameRoot {
  enum class Kind : uint8_t { Identifier, String, Character };  // in the order of the alternatives

  constexpr NameRoot() = default;  // an empty identifier
  constexpr NameRoot(NameRootIdent root) : NameRoot(Kind::Identifier, root.identifier) {}
  constexpr NameRoot(NameRootString root) : NameRoot(Kind::String, root.symbolText) {}
  constexpr NameRoot(NameRootChar root) : lengthAndKind_(withKind(Kind::Character, root.character)) {}

  constexpr Kind kind() const { return static_cast<Kind>(lengthAndKind_ >> kKindShift); }
  constexpr bool isIdentifier() const { return kind() == Kind::Identifier; }
  constexpr bool isString() const { return kind() == Kind::String; }
  constexpr bool isCharacter() const { return kind() == Kind::Character; }
  // The identifier or the symbol text; empty for a character.
  constexpr std::string_view text() const {
    return isCharacter() ? std::string_view() : std::string_view(data_, lengthAndKind_ & kLengthMask);
  }
  constexpr char32_t character() const { return isCharacter() ? static_cast<char32_t>(lengthAndKind_ & kLengthMask) : 0; }

  // Calls `f` with the alternative this root holds.
  template <class F>
  constexpr decltype(auto) visit(F&& f) const {
    switch (kind()) {
      case Kind::Identifier: return std::forward<F>(f)(NameRootIdent{text()});
      case Kind::String: return std::forward<F>(f)(NameRootString{text()});
      default: return std::forward<F>(f)(NameRootChar{character()});
    }
  }

 private:
  static constexpr unsigned kKindShift = 62;
  static constexpr uint64_t kLengthMask = (uint64_t{1} << kKindShift) - 1;
  static constexpr uint64_t withKind(Kind kind, uint64_t length) {
    return length | (static_cast<uint64_t>(kind) << kKindShift);
  }
  constexpr NameRoot(Kind kind, std::string_view text) : data_(text.data()), lengthAndKind_(withKind(kind, text.size())) {}

  const char* data_ = nullptr;
  uint64_t lengthAndKind_ = 0;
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
static_assert(sizeof(NameRoot) <= 16);
static_assert(std::is_trivially_destructible_v<PortMap>);
static_assert(std::is_trivially_destructible_v<StorageObject>);

}  // namespace corvane::syntax
