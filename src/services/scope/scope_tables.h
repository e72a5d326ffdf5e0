#pragma once

// The scope tables: for a name key, where design units and package-level
// declarations of that name are declared (declaration table) and where a
// component or entity of that name is instantiated, a package is named in a
// use clause or a generic package is instantiated (reference table); each row holds the file, the
// start line and where the name stands.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/index/keyed_table.h"
#include "services/symbols/name_place.h"

namespace corvane::parser {
struct ParseResult;
}

namespace corvane::services {

struct ScopeRow {
  int64_t startLine;  // from 1
  NamePlace name;     // where the row's name stands, for an editor to mark it
  // A package body's row: a package name stands for its declaration, so the body is answered
  // only where its own name is asked about.
  bool packageBody = false;
  // A design unit's row: a library clause makes it visible, where a package-level declaration is
  // visible only through a use clause.
  bool designUnit = false;

  friend bool operator==(const ScopeRow&, const ScopeRow&) = default;
};

using ScopeTable = KeyedTable<std::string, ScopeRow>;

struct ScopeTables {
  ScopeTable declarationTable;
  ScopeTable referenceTable;
  // By file: the parse of the editor's text that all of the file's rows were made from, where the
  // editor's queries made them so (OpenTextTables); a query about that very parse reads them as
  // they stand, rather than making them again from it. Tables made from others record none.
  std::map<std::string, std::weak_ptr<const parser::ParseResult>> textParses;
};

// Which kinds of constructs give rows, in this order.
struct ScopeConfig {
  bool entities = true;
  bool packageBodies = true;
  bool packages = true;
  bool types = true;
  bool subtypes = true;
  bool constants = true;
  bool functionBodies = true;
  bool procedureBodies = true;
  bool contexts = true;
  bool componentInstantiations = true;
  bool entityInstantiations = true;
  bool useClauses = true;
  // A package instantiation at any depth, and a generic package of a generic clause, under the
  // name of the package it instantiates.
  bool packageInstantiations = true;
};

// Every kind on: the one configuration the servers use.
inline constexpr ScopeConfig defaultScopeConfig{};

}  // namespace corvane::services
