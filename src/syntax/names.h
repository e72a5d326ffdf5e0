#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "syntax/forward.h"
#include "syntax/spanned.h"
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
struct StorageSuffixIndex {
  List<const Expression*> indices;
};
struct StorageSuffixSlice {
  Range sliceRange;
};
struct StorageSuffixMember {
  std::string_view memberName;
};
struct StorageSuffix : std::variant<StorageSuffixIndex, StorageSuffixSlice, StorageSuffixMember> {
  using variant::variant;
};

// An identifier with target suffixes: formals, range-attribute prefixes,
// assignment targets, sensitivity lists.
struct StorageObject {
  std::string_view objectName;
  List<StorageSuffix> targetSuffixes;
};

// formal "=>" actual; the actual is nullptr for "open". The formal keeps its
// span so that a cursor on it can be told from one on the actual.
struct NamedAssociation {
  Spanned<StorageObject> formal;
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
// One of the four above in 24 bytes (a variant of them takes 40): a call nested in a call costs a
// suffix at every level. The fields of each alternative are laid out in three words, and the kind
// shares the last word with a count. The one positional actual of an index without named
// associations (the common call) is kept in the suffix itself rather than in a list of its own.
struct NameModifier {
  enum class Kind : uint8_t { Selected, Index, Slice, Attribute };  // in the order of the alternatives

  NameModifier(NameModifierSelected suffix);
  NameModifier(NameModifierIndex suffix);
  NameModifier(NameModifierSlice suffix);
  NameModifier(NameModifierAttribute suffix);

  Kind kind() const { return static_cast<Kind>(countAndKind_ >> kKindShift); }

  // Calls `f` with the alternative this suffix holds. The lists of an index may view the suffix
  // itself: they are valid while it is.
  template <class F>
  decltype(auto) visit(F&& f) const {
    switch (kind()) {
      case Kind::Selected: return std::forward<F>(f)(NameModifierSelected{selectedRoot()});
      case Kind::Index: return std::forward<F>(f)(NameModifierIndex{arguments()});
      case Kind::Slice: return std::forward<F>(f)(NameModifierSlice{sliceRange()});
      default: return std::forward<F>(f)(NameModifierAttribute{attributeName(), second_.argument});
    }
  }

 private:
  // A count of the last word is below 2^30: lists and texts are counted in 32 bits, and a named
  // association takes at least 5 bytes of a text below 4 GiB.
  static constexpr unsigned kKindShift = 30;
  static constexpr uint32_t kCountMask = (uint32_t{1} << kKindShift) - 1;

  NameRoot selectedRoot() const;
  PortMap arguments() const;
  Range sliceRange() const;
  std::string_view attributeName() const { return {first_.text, count_}; }
  uint32_t namedCount() const { return countAndKind_ & kCountMask; }
  bool holdsOnlyActual() const { return count_ == 1 && namedCount() == 0; }

  union First {
    const char* text;                     // a selected root's text, an attribute's name
    const Expression* const* positional;  // an index's positional actuals, unless it holds its only one
    const Expression* left;               // a slice's left bound
  } first_;
  union Second {
    const NamedAssociation* named;  // an index's named associations
    const Expression* onlyActual;   // the only actual of an index (nullptr for "open")
    const Expression* right;        // a slice's right bound
    const Expression* argument;     // an attribute's argument (nullptr when absent)
  } second_;
  // The text's length, the character of a selected character root, the number of positional
  // actuals, or the slice's direction.
  uint32_t count_;
  // The kind in the top bits; below them the number of named associations or the kind of a
  // selected root.
  uint32_t countAndKind_;
};

inline NameModifier::NameModifier(NameModifierSelected suffix)
    : first_{.text = suffix.selectedRoot.text().data()},
      second_{.named = nullptr},
      count_(suffix.selectedRoot.isCharacter() ? static_cast<uint32_t>(suffix.selectedRoot.character())
                                               : static_cast<uint32_t>(suffix.selectedRoot.text().size())),
      countAndKind_(static_cast<uint32_t>(suffix.selectedRoot.kind()) |
                    (static_cast<uint32_t>(Kind::Selected) << kKindShift)) {}

inline NameModifier::NameModifier(NameModifierIndex suffix)
    : first_{.positional = suffix.arguments.positionalActuals.items},
      second_{.named = suffix.arguments.namedAssociations.items},
      count_(suffix.arguments.positionalActuals.count),
      countAndKind_(suffix.arguments.namedAssociations.count | (static_cast<uint32_t>(Kind::Index) << kKindShift)) {
  if (holdsOnlyActual()) {
    second_.onlyActual = first_.positional[0];
    first_.positional = nullptr;
  }
}

inline NameModifier::NameModifier(NameModifierSlice suffix)
    : first_{.left = suffix.sliceRange.left},
      second_{.right = suffix.sliceRange.right},
      count_(static_cast<uint32_t>(suffix.sliceRange.direction)),
      countAndKind_(static_cast<uint32_t>(Kind::Slice) << kKindShift) {}

inline NameModifier::NameModifier(NameModifierAttribute suffix)
    : first_{.text = suffix.attributeName.data()},
      second_{.argument = suffix.attributeArgument},
      count_(static_cast<uint32_t>(suffix.attributeName.size())),
      countAndKind_(static_cast<uint32_t>(Kind::Attribute) << kKindShift) {}

inline NameRoot NameModifier::selectedRoot() const {
  switch (static_cast<NameRoot::Kind>(countAndKind_ & kCountMask)) {
    case NameRoot::Kind::Identifier: return NameRootIdent{{first_.text, count_}};
    case NameRoot::Kind::String: return NameRootString{{first_.text, count_}};
    default: return NameRootChar{static_cast<char32_t>(count_)};
  }
}

inline PortMap NameModifier::arguments() const {
  if (holdsOnlyActual()) return PortMap{{&second_.onlyActual, 1}, {}};
  return PortMap{{first_.positional, count_}, {second_.named, namedCount()}};
}

inline Range NameModifier::sliceRange() const {
  return Range{static_cast<RangeDirection>(count_), first_.left, second_.right};
}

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
static_assert(std::is_trivially_copyable_v<NameModifier>);
static_assert(sizeof(NameModifier) <= 24);
static_assert(std::is_trivially_destructible_v<PortMap>);
static_assert(std::is_trivially_destructible_v<StorageObject>);

}  // namespace corvane::syntax
