#pragma once

// A named declaration as the language services see it: the name, where the
// declarative item that declares it begins and where the name itself stands,
// and what kind of thing it is with the parts of the declaration that hover
// and completion show.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "services/symbols/name_place.h"
#include "syntax/tree.h"

namespace corvane::services {

// A position in a named file. The file name and every tree value a symbol
// holds belong to the parse result the symbol was made from, which must
// outlive it.
struct FilePosition {
  std::string_view file;
  uint32_t line = 1;
  uint32_t column = 1;

  friend bool operator==(const FilePosition&, const FilePosition&) = default;
};

inline FilePosition filePosition(std::string_view file, const syntax::SourcePos& pos) {
  return {file, pos.line, pos.col};
}

// Where a declarative item begins in a named file, with what places the names of the file's text,
// which the item's names are views into: what the symbols it declares are made from. No placer:
// where the names stand is not known.
struct DeclarationSite {
  DeclarationSite(std::string_view file, NamePlacer* names, syntax::SourcePos start, std::string_view only = {})
      : file(file), names(names), start(start), only(only) {}

  std::string_view file;
  NamePlacer* names;
  syntax::SourcePos start;
  // When not empty, the key of the one name asked for: no symbol is made of a name of another key,
  // as a lookup of one name among a large part's declarations needs none of them.
  std::string_view only;

  FilePosition position() const { return filePosition(file, start); }
};

// Of an object declared in an interface list: whether it is a generic or a subprogram's parameter,
// and a parameter's mode as written, which hover and completion name instead of its class.
enum class InterfaceRole : uint8_t { None, Generic, Parameter };
struct InterfaceOf {
  InterfaceRole role = InterfaceRole::None;
  syntax::Opt<syntax::Direction> mode;  // absent where none is written
};

// The subtype of a signal, a view into the tree: a declaration's with the resolution function it
// names, or a subprogram parameter's, which the tree keeps as a plain subtype. One word: which of
// the two it points at is told by the address's lowest bit, as both are word-aligned.
class SignalSubtype {
 public:
  SignalSubtype() = default;
  explicit SignalSubtype(const syntax::ResolvedType& resolved)
      : bits_(reinterpret_cast<uintptr_t>(&resolved) | kResolved) {}
  explicit SignalSubtype(const syntax::Type& plain) : bits_(reinterpret_cast<uintptr_t>(&plain)) {}

  const syntax::Type& type() const {
    return resolved() ? resolved()->subtype : *reinterpret_cast<const syntax::Type*>(bits_);
  }
  const syntax::Name* resolutionFunction() const { return resolved() ? resolved()->resolutionFunction : nullptr; }

 private:
  static constexpr uintptr_t kResolved = 1;
  static_assert(alignof(syntax::ResolvedType) > kResolved && alignof(syntax::Type) > kResolved);
  const syntax::ResolvedType* resolved() const {
    return (bits_ & kResolved) ? reinterpret_cast<const syntax::ResolvedType*>(bits_ & ~kResolved) : nullptr;
  }
  uintptr_t bits_ = 0;
};

// The kinds hold the tree's values by address: a symbol is kept for every declaration of a
// project, and the tree outlives it.
struct Signal {
  SignalSubtype subtype;
  const syntax::Expression* defaultValue;  // nullptr when absent
  InterfaceOf interface{};
};
struct Constant {
  const syntax::Type* subtype;              // never nullptr
  const syntax::Expression* defaultValue;  // nullptr for a deferred constant
  InterfaceOf interface{};
};
struct EnumConstant {
  std::string_view typeName;  // as written in the type declaration
};
struct Variable {
  const syntax::Type* subtype;  // never nullptr
  const syntax::Expression* defaultValue;  // nullptr when absent
  InterfaceOf interface{};
  bool shared = false;  // declared where only a shared variable may be (a package, an architecture)
};
struct Function {
  syntax::List<syntax::FunctionParam> parameters;
  const syntax::Type* returnType;  // never nullptr
};
struct Procedure {
  syntax::List<syntax::ProcedurePort> parameters;
};
struct PortS {
  syntax::Opt<syntax::Direction> mode;
  const syntax::Type* subtype;              // never nullptr
  const syntax::Expression* defaultValue;  // nullptr when absent
};
struct TypeS {
  const syntax::TypeDefinition* definition;  // never nullptr
};
struct SubTypeS {
  const syntax::ResolvedType* subtype;  // never nullptr
};
// A unit of a physical type (`ns` of `time`).
struct PhysicalUnit {
  std::string_view typeName;  // as written in the type declaration
};
// An alias: hover shows the name it denotes.
struct AliasS {
  const syntax::AliasDecl* alias;  // never nullptr
};
struct FileS {
  const syntax::Type* subtype;  // never nullptr
  InterfaceOf interface{};
};
// A protected type's declaration: its methods are reached through its objects.
struct ProtectedTypeS {
  const syntax::TypeDecl* declaration;  // never nullptr
};
// A user-defined attribute: named after an apostrophe and in its specifications.
struct AttributeS {
  const syntax::Type* subtype;  // never nullptr
};
// The parameter of a for loop or a for-generate: a constant over the loop's range.
struct LoopParameter {
  const syntax::RangeConstraint* range;  // never nullptr
};
// The label of a statement: of a loop, which `exit`, `next` and `end loop` name, or of a process,
// block, generate or instantiation. `title` says which ("Loop label: ").
struct Label {
  std::string_view title;
};
// The name of the design unit that holds it (`rtl` of `architecture rtl of`). `title` says which
// kind of unit ("Architecture name: "); an entity's is described with its interface instead.
struct UnitName {
  std::string_view title;
  const syntax::Entity* entity;  // nullptr for the other units
};
// A record element, seen where it is declared: elsewhere only a selected name or an aggregate's
// choice reaches it.
struct ElementS {
  const syntax::Type* subtype;  // never nullptr
  std::string_view record;      // the record type's name, as declared
};
// A generic type (`type t` of a generic clause): whatever type its actual is.
struct GenericTypeS {};
// A package that an instantiation declares (`package d is new work.dict generic map (...)`), in a
// declarative part or as a generic: what it declares is what its generic package declares.
struct PackageInstanceS {
  const syntax::PackageInstantiation* instance;  // never nullptr
};
struct SymbolKind
    : std::variant<Signal, Constant, EnumConstant, Variable, Function, Procedure, PortS, TypeS, SubTypeS, PhysicalUnit,
                   AliasS, FileS, ProtectedTypeS, AttributeS, LoopParameter, Label, UnitName, ElementS, GenericTypeS,
                   PackageInstanceS> {
  using variant::variant;
};
// Four words: a project keeps a symbol for every declaration it holds.
static_assert(sizeof(SymbolKind) <= 4 * sizeof(void*));

struct Symbol {
  // As written in the declaration, a view into the parse as every tree value here is; looked up by
  // its name key.
  std::string_view symbolName;
  FilePosition symbolPosition;
  SymbolKind symbolKind;
  NamePlace namePlace;  // where the name stands in its declaration, for an editor to mark it
};

// Pairs of a name key and its symbol, in declaration order; duplicates are kept.
using SymbolList = std::vector<std::pair<std::string, Symbol>>;

}  // namespace corvane::services
