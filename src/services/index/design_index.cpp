/*
 * Turns parsed files into rows of the seven design tables and makes new databases from those rows.
 * One function sorts a file's design units by kind; the single-file update and the build over many
 * files both start from it. The database passed in is taken as const, and each change comes back
 * as a new one. Rows may point into the syntax tree, so each also carries the parse that owns it.
 * A separate lookup leads from a package instance to the generic package behind it.
 */
#include "services/index/design_index.h"

#include "parser/lexical/name_key.h"
#include "services/index/kept_declarations.h"
#include "services/index/startup_rows.h"

namespace corvane::services {
using namespace syntax;

// Gives at most one row per design unit, in file order within each table; a unit of a kind not
// tested for here adds none. The parse must not be null.
DesignIndexRows designIndexRows(const std::string& path, const std::string& library, const ParseResultPtr& parsed) {
  DesignIndexRows rows;
  const std::string libraryKey = parser::nameKey(library);
  const RowFile rowFile(path);  // shared by the file's rows
  for (const Spanned<Top>& item : parsed->designFile) {
    const Spanned<DesignUnit>& unit = item.value.designUnit;
    // Stores the address of the unit, not a copy, so it may only be given references into the
    // parse, as the calls below do.
    auto located = [&](const auto& value) { return Located<std::decay_t<decltype(value)>>{unit.start, unit.end, &value}; };
    if (const auto* top = std::get_if<PackageTop>(&unit.value)) {
      const Package& package = top->package;
      IndexedPackage<Package> entry{PackageDeclarations::of(*parsed, package.packageDecls), located(package)};
      // The context clause belongs to the item around the unit and not to the unit itself, so it
      // is read from the item.
      rows.packages.push_back({rowFile, {libraryKey, parser::nameKey(package.packageName.value)},
                               {item.value.contextClause.value, std::move(entry), parsed}});
    } else if (const auto* bodyTop = std::get_if<PackageBodyTop>(&unit.value)) {
      const PackageBody& body = bodyTop->packageBody;
      IndexedPackage<PackageBody> entry{PackageDeclarations::of(*parsed, body.packageBodyDecls), located(body)};
      // In VHDL a package body bears the name of its package, so the two have the same key, each
      // in its own table.
      rows.packageBodies.push_back({rowFile, {libraryKey, parser::nameKey(body.packageBodyName.value)},
                                    {item.value.contextClause.value, std::move(entry), parsed}});
    } else if (const auto* entityTop = std::get_if<EntityTop>(&unit.value)) {
      const Entity& entity = entityTop->entity;
      rows.entities.push_back({rowFile, {libraryKey, parser::nameKey(entity.entityName.value)},
                               {item.value.contextClause.value, located(entity), parsed}});
    } else if (const auto* instanceTop = std::get_if<PackageInstantiationTop>(&unit.value)) {
      const PackageInstantiation& instance = instanceTop->packageInstantiation;
      // Filed under the name of the new instance; the generic package it is made from is worked
      // out on lookup, by instantiatedPackageKey.
      rows.packageInstances.push_back({rowFile, {libraryKey, parser::nameKey(instance.instanceName)},
                                       {item.value.contextClause.value, located(instance), parsed}});
    } else if (const auto* configurationTop = std::get_if<ConfigurationTop>(&unit.value)) {
      const Configuration& configuration = configurationTop->configuration;
      rows.configurations.push_back({rowFile, {libraryKey, parser::nameKey(configuration.configurationName)},
                                     {item.value.contextClause.value, located(configuration), parsed}});
    } else if (const auto* architectureTop = std::get_if<ArchTop>(&unit.value)) {
      const Architecture& architecture = architectureTop->architecture;
      // Keyed by the entity, with the architecture's own name in the value, so one key can have
      // several rows: architectures rtl and sim of counter in lib are both under (lib, counter).
      rows.architectures.push_back({rowFile, {libraryKey, parser::nameKey(architecture.archEntityName.value)},
                                    {parser::nameKey(architecture.archName.value), parsed}});
    } else if (const auto* contextTop = std::get_if<ContextTop>(&unit.value)) {
      const ContextDeclaration& context = contextTop->context;
      // The declaration's own items stand where the rows of packages and entities have the context
      // clause written before the unit.
      rows.contexts.push_back({rowFile, {libraryKey, parser::nameKey(context.contextName.value)},
                               {context.contextItems, located(context), parsed}});
    }
  }
  return rows;
}

Database indexDesignUnitsWorker(const std::string& path, const std::string& library, const ParseResultPtr& parsed,
                                const Database& index, FileRankPtr rank) {
  DesignIndexRows rows = designIndexRows(path, library, parsed);
  // The tables are given by position, so their order must match the members of Database; the other
  // functions that return one keep the same order.
  return {index.packageTable.withRows(std::move(rows.packages), rank),
          index.packageBodyTable.withRows(std::move(rows.packageBodies), rank),
          index.entityTable.withRows(std::move(rows.entities), rank),
          index.contextTable.withRows(std::move(rows.contexts), rank),
          index.packageInstanceTable.withRows(std::move(rows.packageInstances), rank),
          index.configurationTable.withRows(std::move(rows.configurations), rank),
          index.architectureTable.withRows(std::move(rows.architectures), rank)};
}

// Every table is asked, since one file may hold units of several kinds.
Database indexDeleteFile(const std::string& path, const Database& index) {
  return {index.packageTable.withoutFile(path), index.packageBodyTable.withoutFile(path),
          index.entityTable.withoutFile(path), index.contextTable.withoutFile(path),
          index.packageInstanceTable.withoutFile(path), index.configurationTable.withoutFile(path),
          index.architectureTable.withoutFile(path)};
}

// Works in three stages: rows are made for each file, regrouped by table into one run per file,
// and then built into tables on top of those in the index.
Database indexDesignUnits(const std::vector<LibraryParse>& libraries, const Database& index, int threads,
                          const FileRanking* ranking) {
  std::vector<FileRankPtr> ranks = ranksOfEveryParsedFile(libraries, ranking);
  std::vector<DesignIndexRows> perFile = rowsOfEveryParsedFile<DesignIndexRows>(
      libraries, threads, [](const std::string& path, const std::string& library, const ParseResultPtr& parsed) {
        return designIndexRows(path, library, parsed);
      });
  std::vector<std::vector<PackageTable::TableRow>> packageRuns;
  std::vector<std::vector<PackageBodyTable::TableRow>> packageBodyRuns;
  std::vector<std::vector<EntityTable::TableRow>> entityRuns;
  std::vector<std::vector<ContextTable::TableRow>> contextRuns;
  std::vector<std::vector<PackageInstanceTable::TableRow>> instanceRuns;
  std::vector<std::vector<ConfigurationTable::TableRow>> configurationRuns;
  std::vector<std::vector<ArchitectureTable::TableRow>> architectureRuns;
  // Each file adds one run to all seven lists, even an empty one, so a position stands for the
  // same file in each of them.
  for (DesignIndexRows& rows : perFile) {
    instanceRuns.push_back(std::move(rows.packageInstances));
    configurationRuns.push_back(std::move(rows.configurations));
    architectureRuns.push_back(std::move(rows.architectures));
    packageRuns.push_back(std::move(rows.packages));
    packageBodyRuns.push_back(std::move(rows.packageBodies));
    entityRuns.push_back(std::move(rows.entities));
    contextRuns.push_back(std::move(rows.contexts));
  }
  // Each callable moves out a run list of its own, so no two take from the same one. The index,
  // thread count and ranks are captured by reference and used by all four, and the ranks are
  // needed again below, so they are not moved.
  auto [packages, packageBodies, entities, contexts] =
      buildTogether([&] { return index.packageTable.withRuns(std::move(packageRuns), threads, ranks); },
                    [&] { return index.packageBodyTable.withRuns(std::move(packageBodyRuns), threads, ranks); },
                    [&] { return index.entityTable.withRuns(std::move(entityRuns), threads, ranks); },
                    [&] { return index.contextTable.withRuns(std::move(contextRuns), threads, ranks); });
  // Package instantiations, configurations and architectures (one small row each) are built after
  // the others.
  PackageInstanceTable instances = index.packageInstanceTable.withRuns(std::move(instanceRuns), threads, ranks);
  ConfigurationTable configurations =
      index.configurationTable.withRuns(std::move(configurationRuns), threads, ranks);
  ArchitectureTable architectures = index.architectureTable.withRuns(std::move(architectureRuns), threads, ranks);
  // Moved explicitly, because names used inside a braced list would otherwise be copied.
  return {std::move(packages), std::move(packageBodies), std::move(entities), std::move(contexts),
          std::move(instances), std::move(configurations), std::move(architectures)};
}

// Follows one step from an instance to its generic package. For an instance fifo8 in lib made from
// work.fifo_pkg, (lib, fifo8) gives (lib, fifo_pkg).
UnitKey instantiatedPackageKey(const Database& index, const UnitKey& key) {
  auto rows = index.packageInstanceTable.rowsWithKey(key);
  // A key with no instance row comes back unchanged, so callers can pass the key of any package
  // without checking first.
  if (rows.empty()) return key;
  // If several rows have this key, the first one decides.
  const PackageInstantiation& instance = *rows.front()->rowValue.importer.value;
  // A generic package named without its library, or in "work", is of the instantiation's library.
  std::string library = parser::nameKey(instance.instantiatedLibrary);
  if (library.empty() || library == "work") library = key.library;
  return UnitKey{std::move(library), parser::nameKey(instance.instantiatedPackage)};
}

}  // namespace corvane::services
