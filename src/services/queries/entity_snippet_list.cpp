/*
 * Turns each entity row of an index into a completion entry that inserts its instantiation,
 * gathering the rows first so that the entries can follow their ids.
 */
#include "services/queries/entity_snippet_list.h"

#include <algorithm>
#include <utility>

#include "services/queries/entity_snippet.h"

namespace corvane::services {

EntitySnippets entitySnippets(const Database& index) {
  std::vector<std::pair<int64_t, const EntityTable::TableRow*>> rows;
  index.entityTable.forEachRow([&](int64_t id, const EntityTable::TableRow& row) { rows.emplace_back(id, &row); });
  // The ids alone settle the order, however the table is walked: rows met as 7, 2, 5 give entries
  // 2, 5, 7.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  EntitySnippets snippets;
  snippets.reserve(rows.size());
  for (const auto& [id, row] : rows) {
    const syntax::Entity& entity = *row->rowValue.importer.infoValue;
    std::string name(entity.entityName.infoValue);
    snippets.push_back(Completion{entitySnippetText(row->rowKey.library, entity), name, "S", "S",
                                  "Instantiate entity " + name, CompletionKind::SnipKind});
  }
  return snippets;
}

}  // namespace corvane::services
