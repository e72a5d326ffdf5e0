/*
 * Finds a file's parse by asking the index's tables in turn and stopping at the first row that has
 * one; the result is null when no table does.
 */
#include "services/index/held_parse.h"

namespace corvane::services {

ParseResultPtr heldParseOf(const Database& index, const std::string& file) {
  // Generic because each table has its own row type.
  auto held = [&](const auto& table) -> ParseResultPtr {
    for (const auto* row : table.rowsOfFile(file))
      if (row->rowValue.parsed) return row->rowValue.parsed;
    return nullptr;
  };
  ParseResultPtr parse = held(index.packageTable);
  if (!parse) parse = held(index.packageBodyTable);
  if (!parse) parse = held(index.entityTable);
  if (!parse) parse = held(index.packageInstanceTable);
  if (!parse) parse = held(index.configurationTable);
  if (!parse) parse = held(index.contextTable);
  if (!parse) parse = held(index.architectureTable);
  return parse;
}

}  // namespace corvane::services
