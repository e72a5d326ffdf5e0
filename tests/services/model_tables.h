/*
 * Each table function here hands rowsById a lambda that words one row, and gets back a vector of
 * strings that a test can compare with another table's in one equality check. Package and entity
 * rows share unitKeyText and importsText, so a unit key and its use clauses read alike in both.
 */
#pragma once

// The rows of the design index and the scope tables in words, in id order,
// for comparing whole tables in tests.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "services/index/design_index.h"
#include "services/scope/scope_tables.h"

namespace corvane::testing {

template <class Table, class Describe>
std::vector<std::string> rowsById(const Table& table, Describe describe) {
  std::vector<std::pair<int64_t, std::string>> rows;
  table.forEachRow([&](int64_t id, const auto& row) { rows.emplace_back(id, describe(row)); });
  // Sorting happens while the id is still a number: row 9 comes before row 10, whereas the
  // finished texts would put "10 ..." ahead of "9 ...". It also makes the result independent of
  // the order in which forEachRow visits the rows.
  std::sort(rows.begin(), rows.end());
  std::vector<std::string> texts;
  for (auto& [id, text] : rows) texts.push_back(std::to_string(id) + " " + text);
  return texts;
}

// "id file line key" per row.
inline std::vector<std::string> scopeRows(const services::ScopeTable& table) {
  return rowsById(table, [](const services::ScopeTable::TableRow& row) {
    return row.rowFile.str() + " " + std::to_string(row.rowValue.startLine) + " " + row.rowKey;
  });
}

inline std::string unitKeyText(const services::UnitKey& key) { return key.library + "." + key.unit; }

template <class Entry>
std::string importsText(const Entry& entry) {
  std::string text;
  for (const auto& item : entry.contextClause) {
    const auto* clauses = std::get_if<syntax::UseTop>(&item.value);
    // An item that is not a UseTop leaves clauses null and adds nothing, the empty list standing
    // in for it.
    for (const auto& use : clauses ? clauses->useClauses : syntax::UseClauses{})
      text += " use:" + std::string(use.value.usePackage.value);
  }
  return text;
}

// "id file lib.unit@line use:pkg ... key=Name,Name ..." per row.
template <class Table>
std::vector<std::string> packageRows(const Table& table) {
  return rowsById(table, [](const auto& row) {
    const auto& entry = row.rowValue;
    std::string text = row.rowFile.str() + " " + unitKeyText(row.rowKey) + "@" +
                       std::to_string(entry.importer.packageUnit.start.line) + importsText(entry);
    // A key whose symbols were declared as x, then y, reads " key=y,x".
    for (const auto& [key, symbols] : entry.importer.declarations.table()) {
      text += " " + std::string(key) + "=";
      // As the package's users see them, the one declared last first.
      for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol)
        text += (symbol == symbols.rbegin() ? "" : ",") + std::string(symbol->symbolName);
    }
    return text;
  });
}

inline std::vector<std::string> entityRows(const services::EntityTable& table) {
  return rowsById(table, [](const services::EntityTable::TableRow& row) {
    return row.rowFile.str() + " " + unitKeyText(row.rowKey) + "@" + std::to_string(row.rowValue.importer.start.line) +
           importsText(row.rowValue);
  });
}

}  // namespace corvane::testing
