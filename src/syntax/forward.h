#pragma once

// Forward declarations that break the mutual references of the tree families
// (expressions and types; declarations and subprograms; statements and the
// declarative parts that hold them).
//
// Representation conventions of the whole tree:
// - Every node is plain immutable data living in the `Arena` of its parse and
//   trivially destructible.
// - A type with one constructor is a struct bearing the constructor's name; a
//   type with several is a struct deriving from std::variant of one struct per
//   constructor, in tag order; a type whose constructors have no fields is an
//   enum class. The families of declarative items are the exception: their
//   alternatives are the declaration nodes themselves (declarative_items.h).
// - Text is a std::string_view into the retained source text or the arena; a
//   character is a char32_t; a list is a `List<T>`.
// - Optional tree nodes are `const X*` (nullptr = absent); optional small
//   values (text, characters, enumerations, lists, pairs of texts) are `Opt<T>`.
// - A field of type Expression is a non-null `const Expression*`; lists of
//   expressions are `List<const Expression*>`.

namespace corvane::syntax {

struct Expression;
struct Literal;
struct Allocator;
struct Choice;
struct ElementAssociation;
struct Name;
struct NameRoot;
struct NameModifier;
struct StorageObject;
struct StorageSuffix;
struct PortMap;
struct InstComponent;

struct Range;
struct RangeConstraint;
struct TypeConstraint;
struct Type;
struct ResolvedType;
struct TypeDefinition;
struct UnitsDecl;

struct SequentialStatement;
struct ProcessDecl;
struct ArchDecl;
struct EntityDecl;
struct PackageDecl;
struct PackageBodyDecl;
struct ArchConcurrentStatement;
struct Generic;
struct Port;
struct Signature;
struct PackageInstantiation;
struct FunctionBody;
struct ConfigurationTarget;
struct FileOptional;
struct WaveForm;

}  // namespace corvane::syntax
