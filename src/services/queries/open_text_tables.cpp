#include "services/queries/open_text_tables.h"

#include <algorithm>

#include "services/denotation/scopes/scope_locations.h"
#include "services/index/held_parse.h"
#include "services/index/index_watcher.h"
#include "services/index/startup_rows.h"
#include "services/queries/entity_snippets.h"
#include "services/queries/parse_occurrences.h"

namespace corvane::services {

namespace {

// From how many bytes a text's change is found beside its rows.
constexpr std::size_t kChangeBesideRowsBytes = std::size_t{8} << 20;

std::shared_ptr<const QueryTables> tablesOf(const std::shared_ptr<const Database>& index,
                                            const std::shared_ptr<const ScopeTables>& scopes,
                                            std::shared_ptr<const TablesChange> change) {
  return std::make_shared<const QueryTables>(QueryTables{index, scopes, index, std::move(change)});
}
}  // namespace

std::shared_ptr<const QueryTables> OpenTextTables::modelTables() const {
  return modelSnapshot();
}

// The change is taken after the tables, so that it tells at least what they reflect, and again
// where they were replaced meanwhile: a change recorded from later tables may no longer tell what
// they reflect.
std::shared_ptr<const QueryTables> OpenTextTables::modelSnapshot() const {
  for (;;) {
    std::shared_ptr<const Database> index = model_->index.load();
    std::shared_ptr<const ScopeTables> scopes = model_->scopes.load();
    std::shared_ptr<const TablesChange> change = model_->changes.load();
    if (model_->index.load() == index && model_->scopes.load() == scopes)
      return tablesOf(index, scopes, std::move(change));
  }
}

std::shared_ptr<const QueryTables> OpenTextTables::withUnitsOf(const QueryTables& tables, const OpenFileParse& file,
                                                              const std::string& key) const {
  auto index = std::make_shared<const Database>(indexReparsedFile(*tables.index, file.library, key, file.parse, model_->ranking));
  // No change is recorded from other tables: nothing made for those is read as made for these.
  return std::make_shared<const QueryTables>(QueryTables{index, tables.scopes, index, nullptr});
}

std::shared_ptr<const QueryTables> OpenTextTables::tablesWith(const OpenFileParses& files) {
  const std::shared_ptr<const QueryTables> model = modelSnapshot();
  const std::shared_ptr<const Database>& baseIndex = model->index;
  const std::shared_ptr<const ScopeTables>& baseScopes = model->scopes;
  std::map<std::string, const OpenFileParse*> wanted;
  for (const auto& [key, file] : files)
    if (file.parse && file.parse->succeeded()) wanted.emplace(key, &file);

  std::lock_guard lock(mutex_);
  // Over the tables made last while the model is the same and no file has gone back to its disk
  // rows; from the model's otherwise.
  bool incremental = made_ && baseIndex == baseIndex_ && baseScopes == baseScopes_;
  for (auto it = applied_.begin(); incremental && it != applied_.end(); ++it) incremental = wanted.count(it->first) > 0;
  if (!incremental) {
    made_ = model;
    baseIndex_ = baseIndex;
    baseScopes_ = baseScopes;
    applied_.clear();
  }
  // Each file as applied last: the tables made last stand, not copied (the scope tables of a large
  // document's rows take milliseconds to copy, on every request).
  if (std::all_of(wanted.begin(), wanted.end(), [&](const auto& entry) {
        auto applied = applied_.find(entry.first);
        return applied != applied_.end() && applied->second == entry.second->parse;
      }))
    return made_;
  Database index = *made_->index;
  ScopeTables scopes = *made_->scopes;
  auto textParses = std::move(scopes.textParses);
  TablesChange change = made_->change ? *made_->change : TablesChange::none(TablesIdentity{made_->index, made_->scopes});
  bool changed = false;
  bool sameSnippets = true;
  for (const auto& [fileKey, openFile] : wanted) {
    // Plain names, which the steps below capture: not every compiler lets a lambda capture a
    // structured binding.
    const std::string& key = fileKey;
    const OpenFileParse* file = openFile;
    auto applied = applied_.find(key);
    if (applied != applied_.end() && applied->second == file->parse) continue;
    changed = true;
    std::vector<Completion> before = fileEntitySnippets(index, key);
    const ParseResultPtr held = heldParseOf(index, key);
    auto recorded = [&] { return change.add(held, file->parse); };
    // As the file watcher applies a changed file: its rows dropped, the new ones put in the place of its rank.
    auto rows = [&] {
      index = indexReparsedFile(index, file->library, key, file->parse, model_->ranking);
      FileRankPtr rank = model_->ranking.rankOfParsed(file->library, key, *file->parse);
      scopes = buildScopeTables(defaultScopeConfig, scopeDeleteFile(key, scopes), key, *file->parse, rank);
      return true;
    };
    // What a very large text changes reads all of its words, as its rows do: side by side. A
    // smaller one's are read in less than the thread would cost in memory.
    const bool large = file->parse->text && file->parse->text->size() >= kChangeBesideRowsBytes;
    bool edited = false;
    if (large) {
      edited = std::get<0>(buildTogether(recorded, rows));
    } else {
      edited = recorded();
      rows();
    }
    // A parse of the same text reads the table of what the words of the one before denote.
    if (!edited)
      shareOccurrences(*file->parse, held);
    else
      change.edited = true;
    // The rows its queries read from now on: made from it under its own name, they are those it
    // would make again for itself.
    textParses.erase(key);
    if (key == file->parse->fileName) {
      textParses.emplace(key, file->parse);
      letGoOpenTextRows(*file->parse);
    }
    sameSnippets = sameSnippets && fileEntitySnippets(index, key) == before;
    applied_[key] = file->parse;
  }
  if (!changed) return made_;
  scopes.textParses = std::move(textParses);
  auto madeIndex = std::make_shared<const Database>(std::move(index));
  std::shared_ptr<const Database> snippetIndex = sameSnippets ? made_->snippetIndex : madeIndex;
  made_ = std::make_shared<const QueryTables>(
      QueryTables{std::move(madeIndex), std::make_shared<const ScopeTables>(std::move(scopes)),
                  std::move(snippetIndex), std::make_shared<const TablesChange>(std::move(change))});
  return made_;
}

}  // namespace corvane::services
