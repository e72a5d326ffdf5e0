#pragma once

// Where a name stands in one of the project-wide scope tables: every row under its key.

#include <string_view>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/scope/scope_build.h"
#include "services/scope/scope_tables.h"

namespace corvane::services {

// The rows under `key` (a name already folded to its key), as file and line, in the order they
// were added, each place once; empty when there are none.
std::vector<Loc> scopeLocations(const ScopeTable& table, const std::string& key);

// The same, with the rows of the file that `parse` (of the editor's text) was made from taken from
// that parse in place of the table's, whose lines are those of the file on disk: where the table's
// first row of that file stood, else after the others. `part` picks the table's share of a file's
// rows. A failed parse leaves the table's rows. With `keep`, only the rows it keeps, and
// `dropped` (when given) tells whether it dropped any.
using ScopeRowFilter = bool (*)(const ScopeRow&);
// Makes the rows of the parse's text that openTextLocations reads, and keeps them with the parse.
void keepOpenTextRows(const parser::ParseResult& parse);
// Lets go of what keepOpenTextRows kept: tables that hold the parse's rows are read instead.
void letGoOpenTextRows(const parser::ParseResult& parse);

std::vector<Loc> openTextLocations(const ScopeTable& table, const std::string& key, const ParseResultPtr& parse,
                                   std::vector<ScopeTableRow> ScopeFileRows::*part, ScopeRowFilter keep = nullptr,
                                   bool* dropped = nullptr);
// The same from the table of `scopes` that holds `part`; where `scopes` hold the rows of that very
// parse (ScopeTables::textParses), the table's rows as they stand, which are the same.
std::vector<Loc> openTextLocations(const ScopeTables& scopes, const std::string& key, const ParseResultPtr& parse,
                                   std::vector<ScopeTableRow> ScopeFileRows::*part, ScopeRowFilter keep = nullptr,
                                   bool* dropped = nullptr);

// Drops every location that an earlier one of the list already names, keeping the order.
void dropRepeatedLocations(std::vector<Loc>& locations);

}  // namespace corvane::services
