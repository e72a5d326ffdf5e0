/*
 * Turns parsed files into rows of two tables, one for declarations and one for the references to
 * them. scopeFileRows makes the rows of one file, and the flags of ScopeConfig decide which kinds
 * are collected at all. buildScopeTables adds one such set to existing tables, and
 * buildStartupScopeTables does it for many files before building each table once. The existing
 * tables are only read; the results are new ones, whose third member starts afresh instead of
 * being carried over.
 */
#include "services/scope/scope_build.h"

#include "parser/lexical/name_key.h"
#include "services/index/startup_rows.h"
#include "services/scope/scope_collectors.h"
#include "services/symbols/function_designator.h"

namespace corvane::services {
namespace {

using namespace syntax;

// Makes one row per item and keeps the items' order, on which the numbering of the rows rests. The
// room is reserved per call because several kinds are appended to the same vector in turn.
template <class T, class Row>
void appendRows(std::vector<ScopeTableRow>& rows, const std::vector<Located<T>>& items, Row row) {
  reserveRows(rows, items.size());
  for (const auto& item : items) rows.push_back(row(item));
}

// The order of the blocks below is the order of the rows, so moving a block renumbers them.
void appendDeclarationRows(std::vector<ScopeTableRow>& rows, const ScopeConfig& config, const RowFile& file,
                           NamePlacer& names, const DesignFile& items) {
  auto at = [&](const auto& item, std::string_view name) { return scopeRowAt(file, names, item.start, name); };
  // Entities, packages, bodies, instances and contexts go through here to be marked as design
  // units; types, subtypes and subprograms use plain `at` and stay unmarked.
  auto unitAt = [&](const auto& item, std::string_view name) {
    ScopeTableRow row = at(item, name);
    row.rowValue.designUnit = true;
    return row;
  };
  if (config.entities) {
    appendRows(rows, collectEntities(items), [&](const Located<Entity>& e) { return unitAt(e, e.value->entityName.value); });
  }
  if (config.packageBodies) {
    appendRows(rows, collectPackageBodies(items), [&](const Located<PackageBody>& b) {
      ScopeTableRow row = unitAt(b, b.value->packageBodyName.value);
      // A body has the same name as its package, so this mark is what tells their rows apart.
      row.rowValue.packageBody = true;
      return row;
    });
  }
  if (config.packages) {
    appendRows(rows, collectPackages(items),
               [&](const Located<Package>& p) { return unitAt(p, p.value->packageName.value); });
    // Only instances that are design units themselves are declared here, under their own name:
    // `package inst is new lib.gen_pkg` declares inst, and its reference row further down names
    // gen_pkg.
    appendRows(rows, collectPackageInstantiations(items),
               [&](const Located<PackageInstantiation>& p) { return unitAt(p, p.value->instanceName); });
  }
  if (config.types) {
    appendRows(rows, collectPackageDeclarations<TypeDecl>(items),
               [&](const Located<TypeDecl>& t) { return at(t, t.value->typeName); });
  }
  if (config.subtypes) {
    appendRows(rows, collectPackageDeclarations<SubTypeDecl>(items),
               [&](const Located<SubTypeDecl>& s) { return at(s, s.value->subtypeName); });
  }
  if (config.functionBodies) {
    appendRows(rows, collectPackageDeclarations<FunctionDef>(items),
               [&](const Located<FunctionDef>& f) {
                 // A VHDL function may be named by an operator symbol such as "+", so its name
                 // goes through functionDesignator; a procedure's name is an identifier and is
                 // used as it stands.
                 return at(f, functionDesignator(f.value->specification.name));
               });
  }
  if (config.procedureBodies) {
    appendRows(rows, collectPackageDeclarations<ProcedureDef>(items),
               [&](const Located<ProcedureDef>& p) { return at(p, p.value->specification.name); });
  }
  if (config.constants) {
    appendConstantRows(rows, file, names, collectPackageDeclarations<ConstantDecl>(items));
  }
  if (config.contexts) {
    appendRows(rows, collectContexts(items),
               [&](const Located<ContextDeclaration>& c) { return unitAt(c, c.value->contextName.value); });
  }
}

void appendReferenceRows(std::vector<ScopeTableRow>& rows, const ScopeConfig& config, const RowFile& file,
                         NamePlacer& names, const DesignFile& items) {
  if (config.componentInstantiations) {
    appendRows(rows, collectInstantiations(items),
               [&](const Located<LabelledInstantiation>& i) { return componentInstantiationRow(file, names, i); });
  }
  if (config.entityInstantiations) {
    appendRows(rows, collectEntityInstantiations(items),
               [&](const Located<LabelledEntityInstantiation>& i) { return entityInstantiationRow(file, names, i); });
  }
  // This one flag governs use clauses and context references alike.
  if (config.useClauses) {
    appendRows(rows, collectUseClauses(items), [&](const Located<Use>& use) { return scopeRowOf(file, names, use); });
    // A context reference uses its context as a use clause does its package.
    appendRows(rows, collectContextReferences(items), [&](const Located<ContextName>& reference) {
      // Position and name both come from contextUnit, so the row belongs to the context's name and
      // not to the start of the whole reference.
      return scopeRowAt(file, names, reference.value->contextUnit.start, reference.value->contextUnit.value);
    });
  }
  if (config.packageInstantiations) {
    // An instance, wherever it is declared, uses its generic package: its users reach the package's
    // declarations through it.
    appendRows(rows, collectAllPackageInstantiations(items), [&](const Located<PackageInstantiation>& instance) {
      return scopeRowAt(file, names, instance.start, instance.value->instantiatedPackage);
    });
  }
}

}  // namespace

// A parse result without text still yields rows; the placer then works on an empty view. Otherwise
// the placer only views the text, which `parsed` keeps alive for the duration of the call.
ScopeFileRows scopeFileRows(const ScopeConfig& config, const std::string& path, const parser::ParseResult& parsed) {
  ScopeFileRows rows;
  // One placer for the file: its rows come kind by kind, each kind in the order of the text.
  NamePlacer names(parsed.text ? std::string_view(*parsed.text) : std::string_view());
  const RowFile file(path);  // shared by the file's rows
  appendDeclarationRows(rows.declarations, config, file, names, parsed.designFile);
  appendReferenceRows(rows.references, config, file, names, parsed.designFile);
  return rows;
}

// Adds without removing: when a changed file is parsed again, its old rows have to be dropped with
// scopeDeleteFile first, or both sets remain. Both tables get the same rank, so the file takes the
// same place in each.
ScopeTables buildScopeTables(const ScopeConfig& config, const ScopeTables& previous, const std::string& path,
                         const parser::ParseResult& parsed, FileRankPtr rank) {
  ScopeFileRows rows = scopeFileRows(config, path, parsed);
  return {previous.declarationTable.withRows(std::move(rows.declarations), rank),
          previous.referenceTable.withRows(std::move(rows.references), rank), {}};
}

ScopeTables buildStartupScopeTables(const ScopeConfig& config, const ScopeTables& previous,
                                const std::vector<LibraryParse>& libraries, int threads, const FileRanking* ranking) {
  std::vector<FileRankPtr> ranks = ranksOfEveryParsedFile(libraries, ranking);
  std::vector<ScopeFileRows> perFile = rowsOfEveryParsedFile<ScopeFileRows>(
      libraries, threads,
      [&](const std::string& path, const std::string&, const ParseResultPtr& parsed) {
        return scopeFileRows(config, path, *parsed);
      });
  std::vector<std::vector<ScopeTableRow>> declarationRuns;
  std::vector<std::vector<ScopeTableRow>> referenceRuns;
  // A run is pushed for each file even when it has no rows, so index i means the same file in both
  // lists, and one list of ranks serves both.
  for (ScopeFileRows& rows : perFile) {
    declarationRuns.push_back(std::move(rows.declarations));
    referenceRuns.push_back(std::move(rows.references));
  }
  // The two builders share only what they read; each moves from its own list of runs, so neither
  // depends on the other having finished.
  auto [declarations, references] =
      buildTogether([&] { return previous.declarationTable.withRuns(std::move(declarationRuns), threads, ranks); },
                    [&] { return previous.referenceTable.withRuns(std::move(referenceRuns), threads, ranks); });
  return {std::move(declarations), std::move(references), {}};
}

// The path must be the key the rows were made with; another spelling of the same file is a
// different key.
ScopeTables scopeDeleteFile(const std::string& path, const ScopeTables& data) {
  return {data.declarationTable.withoutFile(path), data.referenceTable.withoutFile(path), {}};
}

}  // namespace corvane::services
