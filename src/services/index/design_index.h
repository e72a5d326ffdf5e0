#pragma once

// The design index: the packages, package bodies, entities and context
// declarations of every configured library, each under its lower-cased library
// and unit name, with the context clause written in front of it and, for
// packages and package bodies, the symbols their declarative items declare.
// Package instantiations are indexed beside the packages, each with the generic package it
// instantiates, and configurations beside the entities. Architectures are indexed under their
// entity's key with their name (which files hold the architectures of an entity) and the parse of
// their file, which a file of architectures alone has no other row to keep.

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/index/kept_declarations.h"
#include "services/index/keyed_table.h"
#include "services/index/source_spans.h"
#include "services/project/project_parse_result.h"
#include "services/symbols/symbol.h"
#include "services/symbols/symbol_table.h"

namespace corvane::services {

// (nameKey of the file's library, nameKey of the unit's name); ordered by
// library, then unit, by code point.
struct UnitKey {
  std::string library;
  std::string unit;

  friend bool operator==(const UnitKey&, const UnitKey&) = default;
  friend std::strong_ordering operator<=>(const UnitKey&, const UnitKey&) = default;
};

// A unit's own context clause, as written: a view into the tree its entry keeps alive.
using ContextClauseItems = syntax::List<syntax::Spanned<syntax::ContextItem>>;

template <class Unit>
struct IndexedPackage {
  // Every declared name key with all its symbols, in the order they are declared (the package's
  // users see the one declared last first).
  PackageDeclarations declarations;
  Located<Unit> packageUnit;
};

template <class Importer>
struct WithImports {
  ContextClauseItems contextClause;
  Importer importer;
  ParseResultPtr parsed;  // keeps alive the tree the entry points into
};

using PackageEntry = WithImports<IndexedPackage<syntax::Package>>;
using PackageBodyEntry = WithImports<IndexedPackage<syntax::PackageBody>>;
using EntityEntry = WithImports<Located<syntax::Entity>>;
// A context declaration's own context items are those it brings in where it is referenced.
using ContextEntry = WithImports<Located<syntax::ContextDeclaration>>;

using PackageInstanceEntry = WithImports<Located<syntax::PackageInstantiation>>;
using ConfigurationEntry = WithImports<Located<syntax::Configuration>>;
// An architecture, under (library, its entity's name key): the name key of the architecture.
struct ArchitectureEntry {
  std::string architectureName;
  ParseResultPtr parsed;  // its file's: the tables that requests read are kept with it
};

using PackageTable = KeyedTable<UnitKey, PackageEntry>;
using PackageInstanceTable = KeyedTable<UnitKey, PackageInstanceEntry>;
using PackageBodyTable = KeyedTable<UnitKey, PackageBodyEntry>;
using EntityTable = KeyedTable<UnitKey, EntityEntry>;
using ContextTable = KeyedTable<UnitKey, ContextEntry>;
using ConfigurationTable = KeyedTable<UnitKey, ConfigurationEntry>;
using ArchitectureTable = KeyedTable<UnitKey, ArchitectureEntry>;

// The tables' changes are compiled in units of their own (design_tables_*.cpp, two tables in
// each), not again in every unit that reads or changes the index: together they took a unit over
// half a minute to compile.
extern template class KeyedTable<UnitKey, PackageEntry>;
extern template class KeyedTable<UnitKey, PackageBodyEntry>;
extern template class KeyedTable<UnitKey, EntityEntry>;
extern template class KeyedTable<UnitKey, ArchitectureEntry>;
extern template class KeyedTable<UnitKey, PackageInstanceEntry>;
extern template class KeyedTable<UnitKey, ConfigurationEntry>;
extern template class KeyedTable<UnitKey, ContextEntry>;

struct Database {
  PackageTable packageTable;
  PackageBodyTable packageBodyTable;
  EntityTable entityTable;
  ContextTable contextTable;
  PackageInstanceTable packageInstanceTable;
  ConfigurationTable configurationTable;
  ArchitectureTable architectureTable;
};

// The key of the generic package that the package instantiation under `key` instantiates; `key`
// itself when the index holds no instantiation under it.
UnitKey instantiatedPackageKey(const Database& index, const UnitKey& key);

// The rows one parsed file gives each table, in file order.
struct DesignIndexRows {
  std::vector<PackageTable::TableRow> packages;
  std::vector<PackageBodyTable::TableRow> packageBodies;
  std::vector<EntityTable::TableRow> entities;
  std::vector<ContextTable::TableRow> contexts;
  std::vector<PackageInstanceTable::TableRow> packageInstances;
  std::vector<ConfigurationTable::TableRow> configurations;
  std::vector<ArchitectureTable::TableRow> architectures;
};
DesignIndexRows designIndexRows(const std::string& path, const std::string& library, const ParseResultPtr& parsed);

// The index with the file's units added beside whatever it already holds, in
// the place of the file's rank.
Database indexDesignUnitsWorker(const std::string& path, const std::string& library, const ParseResultPtr& parsed,
                                const Database& index, FileRankPtr rank = nullptr);

// The index without any row of the file, whatever library it was indexed under.
Database indexDeleteFile(const std::string& path, const Database& index);

// The start-up build: every successfully parsed file of every library, in
// library order and file order within a library (in the order of their ranks
// with a ranking), indexed into `index` (normally empty). Files are taken
// apart on `threads` threads and each table is built once.
Database indexDesignUnits(const std::vector<LibraryParse>& libraries, const Database& index, int threads,
                          const FileRanking* ranking = nullptr);

}  // namespace corvane::services
