#include "services/tags/design_unit_tags.h"

#include <string>
#include <type_traits>

#include "services/tags/concurrent_statement_tags.h"
#include "services/symbols/function_designator.h"
#include "services/tags/signal_tags.h"

namespace corvane::services {

namespace {

using namespace syntax;

void architectureTags(TagFile& file, const SourcePos& position, const Architecture& architecture) {
  std::string_view name = architecture.archName.value;
  std::string signature(kOfEntity);
  signature += architecture.archEntityName.value;
  file.add(name, position, kindLetter(&TagKindConfig::Architecture), {}, signature);
  std::string architectureScope = scopeText(kArchitectureScope, name);
  statementListTags(file, architectureScope, architecture.archStatements.value);
  architectureSignalTags(file, architectureScope, architecture.archDecls.value);
}

// The switch and the tag name of a declaration; no switch for the declarations that are never
// tagged (aliases, attributes, signals, files, variables and use clauses).
struct TaggedDeclaration {
  bool TagKindConfig::*kind = nullptr;
  std::string_view name;
};

TaggedDeclaration tagged(const FunctionDecl& d) { return {&TagKindConfig::Function, functionDesignator(d.name)}; }
TaggedDeclaration tagged(const FunctionDef& d) { return tagged(d.specification); }
TaggedDeclaration tagged(const ProcedureDecl& d) { return {&TagKindConfig::Procedure, d.name}; }
TaggedDeclaration tagged(const ProcedureDef& d) { return tagged(d.specification); }
TaggedDeclaration tagged(const ComponentDecl& d) { return {&TagKindConfig::Component, d.componentDeclName}; }
TaggedDeclaration tagged(const ConstantDecl&) { return {&TagKindConfig::Constant, {}}; }  // a tag per name
TaggedDeclaration tagged(const TypeDecl& d) { return {&TagKindConfig::Type, d.typeName}; }
TaggedDeclaration tagged(const SubTypeDecl& d) { return {&TagKindConfig::Subtype, d.subtypeName}; }
template <class Declaration>
TaggedDeclaration tagged(const Declaration&) {
  return {};
}

void protectedMethodTags(TagFile& file, const TypeDecl& type);

// One tag per declaration of the kinds `Tagged` among the located items of a declarative part,
// in the scope of `scopeKind` and `scopeName` (made for the first tag). A protected type's tag
// is followed by those of its methods.
template <class... Tagged, class Items>
void declarationTags(TagFile& file, const Items& items, std::string_view scopeKind, std::string_view scopeName) {
  std::string scope;
  forEachDeclaration<Tagged...>(items, [&](const auto& declaration, const auto& item) {
    using Declaration = std::decay_t<decltype(declaration)>;
    const TaggedDeclaration tag = tagged(declaration);
    if (tag.kind == nullptr || !(file.kinds.*tag.kind)) return;
    if (scope.empty()) scope = scopeText(scopeKind, scopeName);
    const char letter = kindLetter(tag.kind);
    if constexpr (std::is_same_v<Declaration, ConstantDecl>) {
      file.addEach(declaration.constantNames, item.start, letter, scope);
    } else {
      file.add(tag.name, item.start, letter, scope);
    }
    if constexpr (std::is_same_v<Declaration, TypeDecl>) protectedMethodTags(file, declaration);
  });
}

// One tag per method of a protected type, in the scope of the type: "t" of the type, "f" and "r" of
// its methods.
void protectedMethodTags(TagFile& file, const TypeDecl& type) {
  declarationTags<FunctionDef, ProcedureDef>(file, type.protectedDecls, kTypeScope, type.typeName);
}

void packageTags(TagFile& file, const SourcePos& position, const Package& package) {
  std::string_view name = package.packageName.value;
  file.add(name, position, kindLetter(&TagKindConfig::Package), {});
  declarationTags<FunctionDecl, ProcedureDecl, ComponentDecl, ConstantDecl, TypeDecl, SubTypeDecl>(
      file, package.packageDecls, kPackageScope, name);
}

void packageBodyTags(TagFile& file, const SourcePos& position, const PackageBody& body) {
  std::string_view name = body.packageBodyName.value;
  file.add(name, position, kindLetter(&TagKindConfig::PackageBody), {});
  declarationTags<FunctionDef, ProcedureDef>(file, body.packageBodyDecls, kPackageBodyScope, name);
}

}  // namespace

void designUnitTags(TagFile& file, const DesignFile& units) {
  const TagKindConfig& kinds = file.kinds;
  for (const Spanned<Top>& item : units) {
    const Spanned<DesignUnit>& unit = item.value.designUnit;
    const SourcePos& position = unit.start;
    if (const auto* entity = std::get_if<EntityTop>(&unit.value)) {
      if (kinds.Entity) file.add(entity->entity.entityName.value, position, kindLetter(&TagKindConfig::Entity), {});
    } else if (const auto* architecture = std::get_if<ArchTop>(&unit.value)) {
      if (kinds.Architecture) architectureTags(file, position, architecture->architecture);
    } else if (const auto* body = std::get_if<PackageBodyTop>(&unit.value)) {
      if (kinds.PackageBody) packageBodyTags(file, position, body->packageBody);
    } else if (const auto* package = std::get_if<PackageTop>(&unit.value)) {
      if (kinds.Package) packageTags(file, position, package->package);
    } else if (const auto* instance = std::get_if<PackageInstantiationTop>(&unit.value)) {
      // A package made from a generic one is a package to whoever looks it up.
      if (kinds.Package)
        file.add(instance->packageInstantiation.instanceName, position, kindLetter(&TagKindConfig::Package), {});
    }
    // Configurations and context declarations yield nothing.
  }
}

}  // namespace corvane::services
