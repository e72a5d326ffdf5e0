#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/end_name.h"
#include "syntax/expressions.h"
#include "syntax/forward.h"
#include "syntax/spanned.h"
#include "syntax/list.h"
#include "syntax/names.h"
#include "syntax/opt.h"
#include "syntax/subprograms.h"
#include "syntax/types.h"

namespace corvane::syntax {

struct SignalDecl {
  List<std::string_view> signalNames;
  ResolvedType signalType;
  const Expression* signalDefault;  // nullptr when absent
};

struct ConstantDecl {
  List<std::string_view> constantNames;
  Type constantType;
  const Expression* constantValue;  // nullptr for a deferred constant
};

// "shared" is accepted and not recorded.
struct VariableDecl {
  List<std::string_view> variableNames;
  Type variableType;
  const Expression* variableDefault;  // nullptr when absent
};

enum class FileMode : uint8_t { FileModeRead, FileModeWrite, FileModeAppend };

struct FileOptional {
  Opt<FileMode> openKind;
  const Expression* logicalName;
};

struct FileDecl {
  std::string_view fileName;
  Type fileSubtype;
  const FileOptional* fileOpen;  // nullptr when absent
};

struct AliasDecl {
  std::string_view aliasName;
  const Type* aliasType;  // nullptr when absent
  const Expression* aliasedName;
  const Signature* aliasSignature;  // nullptr when absent
};

struct AttributeDecl {
  std::string_view attributeDeclName;
  Type attributeType;
};

struct EntityTagName {
  std::string_view tagName;
};
struct EntityTagChar {
  char32_t tagChar;
};
struct EntityTagOperator {
  std::string_view tagOperator;  // without the quotes
};
struct EntityTag : std::variant<EntityTagName, EntityTagChar, EntityTagOperator> {
  using variant::variant;
};

struct EntityDesignator {
  EntityTag designatorTag;
  const Signature* designatorSignature;  // nullptr when absent
};

enum class EntityClass : uint8_t {
  ArchitectureClass,
  ComponentClass,
  ConfigurationClass,
  ConstantClass,
  EntityClass,
  FileClass,
  FunctionClass,
  GroupClass,
  LabelClass,
  LiteralClass,
  PackageClass,
  ProcedureClass,
  SignalClass,
  SubtypeClass,
  TypeClass,
  VariableClass,
  UnitsClass
};

struct AttributeSpec {
  std::string_view specAttributeName;
  List<EntityDesignator> entityNames;
  EntityClass entityClass;
  const Signature* specSignature;  // nullptr when absent
  const Expression* attributeValue;
};

struct ComponentDecl {
  std::string_view componentDeclName;
  Opt<List<Spanned<Generic>>> componentGenerics;
  Opt<List<Spanned<Port>>> componentPorts;
  EndName componentEndName;
};

// "use" "entity" library "." entity ["(" architecture ")"] [port map]; a generic map is not kept,
// and a binding to a configuration or left open has no target.
struct ConfigurationTarget {
  std::string_view targetLibrary;
  std::string_view targetEntity;
  Opt<std::string_view> targetArchitecture;
  const PortMap* targetPortMap;  // nullptr when absent
};

struct ConfigurationSpecification {
  Opt<List<std::string_view>> instantiationLabels;  // absent for "all" and "others"
  Opt<std::string_view> componentName;
  const ConfigurationTarget* binding;  // nullptr when absent
};

// What "protected" makes of a type declaration: the type itself, or the body of one declared before.
enum class ProtectedPart : uint8_t { None, Declaration, Body };

struct TypeDecl {
  std::string_view typeName;
  // nullptr for an incomplete type declaration ("type" name ";") and for a protected type or body
  const TypeDefinition* typeDefinition;
  ProtectedPart protectedPart = ProtectedPart::None;
  List<Spanned<ProcessDecl>> protectedDecls;  // the items of a protected type's declaration; else empty
  List<Spanned<ProcessDecl>> protectedBodyDecls;  // the items of a protected type's body; else empty
  EndName protectedEndName;  // of a protected type or its body
};

struct SubTypeDecl {
  std::string_view subtypeName;
  ResolvedType subtypeIndication;
};

// One selected name of a use clause, in three located parts.
struct Use {
  Spanned<std::string_view> useLibrary;
  Spanned<std::string_view> usePackage;
  Spanned<const NameRoot*> useItem;  // nullptr (empty span) without a third part
};

// All use clauses of one "use" ... ";", never empty.
using UseClauses = List<Spanned<Use>>;

struct PackageInstantiation {
  std::string_view instanceName;
  std::string_view instantiatedLibrary;
  std::string_view instantiatedPackage;
  const PortMap* genericMap;  // nullptr when absent
};

static_assert(std::is_trivially_destructible_v<AttributeSpec>);
static_assert(std::is_trivially_destructible_v<TypeDecl>);

}  // namespace corvane::syntax
