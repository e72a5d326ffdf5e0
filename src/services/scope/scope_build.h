#pragma once

// Adding the scope rows of parsed files to the scope tables: one file at a
// time (the file watcher), or the whole project at start-up.

#include <vector>

#include "services/project/file_rank.h"
#include "services/project/project_parse_result.h"
#include "services/scope/scope_rows.h"

namespace corvane::services {

// The rows of one parsed file for each table, in the order they are numbered:
// declarations: entities (at the entity's own line), package bodies,
// packages (package instantiations after them), types, subtypes, function bodies, procedure bodies, constants
// (package bodies before packages within each kind), context declarations; references: component
// instantiations, entity instantiations, use-clause items, context references, package
// instantiations at any depth (under the generic package's name). Every row takes
// `path`, the file's key (the name it was parsed under), so that the rows of
// a file are always found again by that key.
struct ScopeFileRows {
  std::vector<ScopeTableRow> declarations;
  std::vector<ScopeTableRow> references;
};
ScopeFileRows scopeFileRows(const ScopeConfig& config, const std::string& path, const parser::ParseResult& parsed);

// The scope data with the file's rows added beside what it holds, in the
// place of the file's rank.
ScopeTables buildScopeTables(const ScopeConfig& config, const ScopeTables& previous, const std::string& path,
                         const parser::ParseResult& parsed, FileRankPtr rank = nullptr);

// The start-up build: the rows of every successfully parsed file, in library
// order and file order (in the order of their ranks with a ranking), added to
// `previous` (normally empty) with each table built once. Files are taken
// apart on `threads` threads.
ScopeTables buildStartupScopeTables(const ScopeConfig& config, const ScopeTables& previous,
                                const std::vector<LibraryParse>& libraries, int threads,
                                const FileRanking* ranking = nullptr);

// The scope data without any row of the file.
ScopeTables scopeDeleteFile(const std::string& path, const ScopeTables& data);

}  // namespace corvane::services
