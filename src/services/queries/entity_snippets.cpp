#include "services/queries/entity_snippets.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "parser/lexical/name_key.h"
#include "services/queries/instantiation_snippet_text.h"

namespace corvane::services {

EntitySnippets::EntitySnippets(std::vector<Completion> entries) : entries_(std::move(entries)) {
  // A typed word holds no line end, so the first line of a text is all that it can start.
  keys_.reserve(entries_.size());
  for (const Completion& entry : entries_) {
    std::string_view text = entry.insertionText;
    keys_.push_back(parser::nameKey(text.substr(0, text.find('\n'))));
  }
  // An entity declared alike in two files gives the same text twice: only its first entry is offered.
  std::unordered_set<std::string_view> texts;
  texts.reserve(entries_.size());
  offered_.reserve(entries_.size());
  for (std::uint32_t at = 0; at < entries_.size(); ++at)
    if (texts.insert(entries_[at].insertionText).second) offered_.push_back(at);
  byText_ = offered_;
  std::stable_sort(byText_.begin(), byText_.end(), [&](std::uint32_t a, std::uint32_t b) { return keys_[a] < keys_[b]; });
}

std::pair<const std::uint32_t*, const std::uint32_t*> EntitySnippets::byTextRun(const TypedPrefix& typed) const {
  std::string_view prefix = typed.key();
  // The keys that start with the prefix sort together: from the first not below it to the first
  // whose start is above it.
  auto start = [&](std::uint32_t at) { return std::string_view(keys_[at]).substr(0, prefix.size()); };
  auto first = std::partition_point(byText_.begin(), byText_.end(), [&](std::uint32_t at) { return start(at) < prefix; });
  auto last = std::partition_point(first, byText_.end(), [&](std::uint32_t at) { return start(at) == prefix; });
  return {byText_.data() + (first - byText_.begin()), byText_.data() + (last - byText_.begin())};
}

std::vector<const Completion*> EntitySnippets::matchingByName(const TypedPrefix& typed,
                                                              std::string_view withoutEntity) const {
  const auto [first, last] = byTextRun(typed);
  const std::string left = parser::nameKey(withoutEntity);
  std::vector<std::pair<std::string, const Completion*>> named;
  named.reserve(static_cast<std::size_t>(last - first));
  for (const std::uint32_t* at = first; at != last; ++at) {
    std::string name = parser::nameKey(entries_[*at].menuText);
    if (left.empty() || name != left) named.emplace_back(std::move(name), &entries_[*at]);
  }
  // The labels sort `fifo_ctl_inst` before `fifo_inst`; the names put `fifo` first.
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const Completion*> found;
  found.reserve(named.size());
  for (const auto& entry : named) found.push_back(entry.second);
  return found;
}

std::vector<const Completion*> EntitySnippets::matching(const TypedPrefix& typed) const {
  std::vector<const Completion*> found;
  const auto [first, last] = byTextRun(typed);
  std::size_t count = static_cast<std::size_t>(last - first);
  found.reserve(count);
  // Back in entry order: a wide run is cheaper to find again by one pass over the entries than to sort.
  if (count * 8 >= offered_.size()) {
    for (std::uint32_t at : offered_)
      if (typed.matchesKey(keys_[at])) found.push_back(&entries_[at]);
    return found;
  }
  std::vector<std::uint32_t> positions(first, last);
  std::sort(positions.begin(), positions.end());
  for (std::uint32_t at : positions) found.push_back(&entries_[at]);
  return found;
}

namespace {

// An entity without ports is a testbench's top, which nothing instantiates.
bool instantiable(const EntityTable::TableRow& row) {
  const auto& ports = row.rowValue.importer.value->entityPorts.value;
  return ports && !ports->empty();
}

Completion entitySnippet(const EntityTable::TableRow& row) {
  const syntax::Entity& entity = *row.rowValue.importer.value;
  std::string name(entity.entityName.value);
  return Completion{entitySnippetText(row.rowKey.library, entity), name, "S", "S", "Instantiate entity " + name,
                    CompletionKind::SnipKind};
}

}  // namespace

namespace {

constexpr std::size_t kFresh = static_cast<std::size_t>(-1);

// A row of the index, with the position of its entry in the previous snippets, or kFresh.
struct OrderedRow {
  RowOrder order;
  const EntityTable::TableRow* row;
  std::size_t previousAt;
};

bool rowBefore(const OrderedRow& a, const OrderedRow& b) { return RowOrderLess()(a.order, b.order); }

}  // namespace

EntitySnippets entitySnippets(const Database& index, const EntitySnippets* previous) {
  std::unordered_map<const void*, std::size_t> made;
  if (previous) {
    made.reserve(previous->rows_.size());
    for (std::size_t at = 0; at < previous->rows_.size(); ++at) made.emplace(previous->rows_[at].second, at);
  }
  // The rows that `previous` holds too are in its order already: only the others are sorted, and
  // put in their places among them (comparing ranks is what makes a whole sort slow).
  std::vector<std::size_t> kept;  // positions in `previous`
  std::vector<OrderedRow> fresh;
  index.entityTable.forEachOrderedRow([&](const RowOrder& order, const EntityTable::TableRow& row) {
    if (!instantiable(row)) return;
    if (auto found = made.find(&row); found != made.end())
      kept.push_back(found->second);
    else
      fresh.push_back({order, &row, kFresh});
  });
  std::sort(kept.begin(), kept.end());
  std::sort(fresh.begin(), fresh.end(), rowBefore);
  std::vector<OrderedRow> rows;
  rows.reserve(kept.size() + fresh.size());
  for (std::size_t at : kept)
    rows.push_back(
        {previous->rows_[at].first, static_cast<const EntityTable::TableRow*>(previous->rows_[at].second), at});
  std::vector<OrderedRow> ordered;
  ordered.reserve(rows.size() + fresh.size());
  auto from = rows.begin();
  for (const OrderedRow& row : fresh) {
    auto until = std::upper_bound(from, rows.end(), row, rowBefore);
    ordered.insert(ordered.end(), from, until);
    ordered.push_back(row);
    from = until;
  }
  ordered.insert(ordered.end(), from, rows.end());

  std::vector<Completion> snippets;
  snippets.reserve(ordered.size());
  for (const OrderedRow& row : ordered)
    snippets.push_back(row.previousAt == kFresh ? entitySnippet(*row.row) : previous->entries_[row.previousAt]);
  EntitySnippets list(std::move(snippets));
  list.rows_.reserve(ordered.size());
  for (OrderedRow& row : ordered) list.rows_.emplace_back(std::move(row.order), row.row);
  return list;
}

std::shared_ptr<const EntitySnippets> EntitySnippetCache::snippetsOf(const std::shared_ptr<const Database>& index) {
  std::lock_guard lock(mutex_);
  if (!snippets_ || index_ != index) {
    snippets_ = std::make_shared<const EntitySnippets>(entitySnippets(*index, snippets_.get()));
    index_ = index;
  }
  return snippets_;
}

std::vector<Completion> fileEntitySnippets(const Database& index, const std::string& file) {
  std::vector<Completion> snippets;
  for (const EntityTable::TableRow* row : index.entityTable.rowsOfFile(file))
    if (instantiable(*row)) snippets.push_back(entitySnippet(*row));
  return snippets;
}

}  // namespace corvane::services
