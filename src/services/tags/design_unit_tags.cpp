#include "services/tags/design_unit_tags.h"

#include "services/tags/concurrent_statement_tags.h"
#include "services/symbols/function_designator.h"
#include "services/tags/signal_tags.h"

namespace corvane::services {

namespace {

using namespace syntax;

void architectureTags(TagFile& file, const SourcePos& position, const Architecture& architecture) {
  std::string_view name = architecture.archName.infoValue;
  std::string signature(kOfEntity);
  signature += architecture.archEntityName.infoValue;
  file.add(name, position, kindLetter(&TagKindConfig::Architecture), {}, signature);
  std::string architectureScope = scopeText(kArchitectureScope, name);
  statementListTags(file, architectureScope, architecture.archStatements.infoValue);
  architectureSignalTags(file, architectureScope, architecture.archDecls.infoValue);
}

// A function's identifier, or its operator symbol without the quotes.
// The switch and the tag name of a package item; no switch for the items that are never tagged.
struct PackageItem {
  bool TagKindConfig::*kind = nullptr;
  std::string_view name;
};

PackageItem packageItem(const PackageDecl& item) {
  if (const auto* d = std::get_if<PackageFunctionDecl>(&item))
    return {&TagKindConfig::Function, functionDesignator(d->functionDecl.name)};
  if (const auto* d = std::get_if<PackageProcedureDecl>(&item)) return {&TagKindConfig::Procedure, d->procedureDecl.name};
  if (const auto* d = std::get_if<PackageComponentDecl>(&item))
    return {&TagKindConfig::Component, d->componentDecl.componentDeclName};
  if (std::holds_alternative<PackageConstantDecl>(item)) return {&TagKindConfig::Constant, {}};
  if (const auto* d = std::get_if<PackageTypeDecl>(&item)) return {&TagKindConfig::Type, d->typeDecl.typeName};
  if (const auto* d = std::get_if<PackageSubtypeDecl>(&item)) return {&TagKindConfig::Subtype, d->subTypeDecl.subtypeName};
  return {};  // aliases, attributes, signals, files and use clauses are not tagged
}

// One tag per method of a protected type, in the scope of the type: "t" of the type, "f" and "r" of
// its methods.
void protectedMethodTags(TagFile& file, const TypeDecl& type) {
  std::string typeScope;  // built for the first method
  for (const Info<ProcessDecl>& item : type.protectedDecls) {
    std::string_view name;
    bool TagKindConfig::*kind = nullptr;
    if (const auto* function = std::get_if<ProcessFunction>(&item.infoValue)) {
      name = functionDesignator(function->functionDef.specification.name);
      kind = &TagKindConfig::Function;
    } else if (const auto* procedure = std::get_if<ProcessProcedure>(&item.infoValue)) {
      name = procedure->procedureDef.specification.name;
      kind = &TagKindConfig::Procedure;
    }
    if (kind == nullptr || !(file.kinds.*kind)) continue;
    if (typeScope.empty()) typeScope = scopeText(kTypeScope, type.typeName);
    file.add(name, item.infoStart, kindLetter(kind), typeScope);
  }
}

void packageTags(TagFile& file, const SourcePos& position, const Package& package) {
  std::string_view name = package.packageName.infoValue;
  file.add(name, position, kindLetter(&TagKindConfig::Package), {});
  std::string packageScope;  // built for the first item tag
  for (const Info<PackageDecl>& item : package.packageDecls) {
    PackageItem tagged = packageItem(item.infoValue);
    if (tagged.kind == nullptr || !(file.kinds.*tagged.kind)) continue;
    if (packageScope.empty()) packageScope = scopeText(kPackageScope, name);
    char letter = kindLetter(tagged.kind);
    if (const auto* constants = std::get_if<PackageConstantDecl>(&item.infoValue)) {
      file.addEach(constants->constantDecl.constantNames, item.infoStart, letter, packageScope);
    } else {
      file.add(tagged.name, item.infoStart, letter, packageScope);
    }
    if (const auto* type = std::get_if<PackageTypeDecl>(&item.infoValue)) protectedMethodTags(file, type->typeDecl);
  }
}

void packageBodyTags(TagFile& file, const SourcePos& position, const PackageBody& body) {
  std::string_view name = body.packageBodyName.infoValue;
  file.add(name, position, kindLetter(&TagKindConfig::PackageBody), {});
  std::string bodyScope = scopeText(kPackageBodyScope, name);
  for (const Info<PackageBodyDecl>& item : body.packageBodyDecls) {
    if (const auto* function = std::get_if<PackageBodyFunctionDecl>(&item.infoValue)) {
      if (!file.kinds.Function) continue;
      file.add(functionDesignator(function->functionDef.specification.name), item.infoStart,
               kindLetter(&TagKindConfig::Function), bodyScope);
    } else if (const auto* procedure = std::get_if<PackageBodyProcedureDef>(&item.infoValue)) {
      if (!file.kinds.Procedure) continue;
      file.add(procedure->procedureDef.specification.name, item.infoStart, kindLetter(&TagKindConfig::Procedure),
               bodyScope);
    }
  }
}

}  // namespace

void designUnitTags(TagFile& file, const DesignFile& units) {
  const TagKindConfig& kinds = file.kinds;
  for (const Info<Top>& item : units) {
    const Info<DesignUnit>& unit = item.infoValue.designUnit;
    const SourcePos& position = unit.infoStart;
    if (const auto* entity = std::get_if<EntityTop>(&unit.infoValue)) {
      if (kinds.Entity) file.add(entity->entity.entityName.infoValue, position, kindLetter(&TagKindConfig::Entity), {});
    } else if (const auto* architecture = std::get_if<ArchTop>(&unit.infoValue)) {
      if (kinds.Architecture) architectureTags(file, position, architecture->architecture);
    } else if (const auto* body = std::get_if<PackageBodyTop>(&unit.infoValue)) {
      if (kinds.PackageBody) packageBodyTags(file, position, body->packageBody);
    } else if (const auto* package = std::get_if<PackageTop>(&unit.infoValue)) {
      if (kinds.Package) packageTags(file, position, package->package);
    } else if (const auto* instance = std::get_if<PackageInstantiationTop>(&unit.infoValue)) {
      // A package made from a generic one is a package to whoever looks it up.
      if (kinds.Package)
        file.add(instance->packageInstantiation.instanceName, position, kindLetter(&TagKindConfig::Package), {});
    }
    // Configurations and context declarations yield nothing.
  }
}

}  // namespace corvane::services
