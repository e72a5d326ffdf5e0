#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/concurrent.h"
#include "syntax/declarations.h"
#include "syntax/declarative_items.h"
#include "syntax/end_name.h"
#include "syntax/spanned.h"
#include "syntax/interfaces.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::syntax {

struct Library {
  List<Spanned<std::string_view>> libraryNames;
};

struct LibTop {
  Library library;
};
struct UseTop {
  UseClauses useClauses;
};
// One name of a context reference: the library and the context declaration it names.
struct ContextName {
  Spanned<std::string_view> contextLibrary;
  Spanned<std::string_view> contextUnit;
};
struct ContextRefTop {
  List<Spanned<ContextName>> contextNames;  // names of more than two parts name no context and are left out
};
struct ContextItem : std::variant<LibTop, UseTop, ContextRefTop> {
  using variant::variant;
};

// The kind of one statement in an entity's statement part.
enum class EntityStatement : uint8_t {
  EntityStatementAssertion,
  EntityStatementProcedureCall,
  EntityStatementProcess
};

struct Entity {
  Spanned<std::string_view> entityName;
  Spanned<Opt<List<Spanned<Generic>>>> entityGenerics;
  Spanned<Opt<List<Spanned<Port>>>> entityPorts;
  Spanned<List<EntityDecl>> entityDecls;           // items carry no span of their own
  Opt<List<EntityStatement>> entityStatements;  // absent without "begin"
  EndName entityEndName;
};

struct Architecture {
  Spanned<std::string_view> archName;
  Spanned<std::string_view> archEntityName;
  ArchDeclarativePart archDecls;
  ConcurrentStatementPart archStatements;
  EndName archEndName;
};

struct Package {
  Spanned<std::string_view> packageName;
  Opt<List<Spanned<Generic>>> packageGenerics;
  List<Spanned<PackageDecl>> packageDecls;
  EndName packageEndName;
};

struct PackageBody {
  Spanned<std::string_view> packageBodyName;
  List<Spanned<PackageBodyDecl>> packageBodyDecls;
  EndName packageBodyEndName;
};

struct ComponentConfiguration {
  Opt<List<std::string_view>> instantiationLabels;  // absent for "all" and "others"
  Opt<std::string_view> componentName;
  const ConfigurationTarget* binding;  // nullptr when absent
};

// The component configurations of the architecture's own statements; nested block
// configurations are not kept.
struct BlockConfiguration {
  std::string_view blockSpecification;
  List<ComponentConfiguration> componentConfigurations;
};

struct Configuration {
  std::string_view configurationName;
  std::string_view configurationEntity;
  BlockConfiguration configurationBlock;
  EndName configurationEndName;
};

struct ContextDeclaration {
  Spanned<std::string_view> contextName;
  List<Spanned<ContextItem>> contextItems;
};

struct EntityTop {
  Entity entity;
};
struct ArchTop {
  Architecture architecture;
};
struct PackageBodyTop {
  PackageBody packageBody;
};
struct PackageTop {
  Package package;
};
struct ConfigurationTop {
  Configuration configuration;
};
struct PackageInstantiationTop {
  PackageInstantiation packageInstantiation;
};
struct ContextTop {
  ContextDeclaration context;
};
struct DesignUnit : std::variant<EntityTop, ArchTop, PackageBodyTop, PackageTop, ConfigurationTop,
                                 PackageInstantiationTop, ContextTop> {
  using variant::variant;
};

// One item of a design file: the context clause and the unit that follows it.
struct Top {
  Spanned<List<Spanned<ContextItem>>> contextClause;
  Spanned<DesignUnit> designUnit;
};

// A parsed design file: its items in source order.
using DesignFile = List<Spanned<Top>>;

static_assert(std::is_trivially_destructible_v<DesignUnit>);
static_assert(std::is_trivially_destructible_v<Spanned<Top>>);

}  // namespace corvane::syntax
