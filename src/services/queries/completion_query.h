#pragma once

// The completion answer at an editor's cursor. For a plain word: where a formal
// of a generic or port map is typed, the instantiated unit's generics or ports
// whose names start with it; then the visible declarations whose names start
// with it (by name key, then in each name's order; a declaration visible
// twice, once), then the reserved words, then, where a concurrent statement
// can begin, one instantiation snippet per entity with ports of the index but
// the unit's own (sorted by name; one per text to insert). A formal and a visible
// declaration that give the same entry come once, as the formal. For a
// selected name ("rx.hdr.le"): the elements of the record type its path
// reaches; where the first name is a library's and no visible object's, the
// library's units ("ieee.") or the package's declarations ("ieee.numeric_std."),
// its named items before its operator symbols. Where a statement or a
// declaration can begin, the list is ordered for it (completion_order.h) and
// no operator symbol is offered; labels are offered only where a label is named.
// Prefixes compare without regard to letter case; every name is offered as
// declared. Nothing that cannot be resolved is an error: it gives no entries.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/denotation/scopes/query_context.h"
#include "services/index/design_index.h"
#include "services/queries/entity_snippets.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/site/typed_prefix.h"

namespace corvane::services {

// The answer in two parts: the entries made for the request, then the
// matching snippets, which stay in the snapshot's shared list.
struct CompletionAnswer {
  std::vector<Completion> entries;
  std::shared_ptr<const EntitySnippets> snippetList;  // keeps `snippets` alive
  std::vector<const Completion*> snippets;
  // How many of `entries` come before the snippets; the others follow them.
  std::size_t entriesBeforeSnippets = SIZE_MAX;

  std::size_t size() const { return entries.size() + snippets.size(); }
  std::size_t leading() const { return std::min(entriesBeforeSnippets, entries.size()); }
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (std::size_t i = 0; i < leading(); ++i) visit(entries[i]);
    for (const Completion* snippet : snippets) visit(*snippet);
    for (std::size_t i = leading(); i < entries.size(); ++i) visit(entries[i]);
  }
};

// `snippets` are those of `index`.
CompletionAnswer completionAnswerAt(const QueryContext& ide, const Database& index,
                                    std::shared_ptr<const EntitySnippets> snippets, const RequestLocation& request);


// Which visible declarations are offered where the word stands: labels only where a label is
// named, std.standard's character names only where a character literal can stand. Where
// `ownRegion` is given, it is made to tell of each entry of `out` whether the unit declares it.
struct SymbolChoice {
  bool labels = true;
  bool characterNames = true;
  std::vector<bool>* ownRegion = nullptr;
};

// The entries of the pieces, each appended to `out`.
void appendSymbolCompletions(const TypedPrefix& typed, const VisibleSymbols& visible, std::vector<Completion>& out,
                             const SymbolChoice& choice = {});
void appendKeywordCompletions(const TypedPrefix& typed, std::vector<Completion>& out);
// The snippets sorted by name, but for those of `ownEntity`.
void appendSnippetCompletions(const TypedPrefix& typed, const EntitySnippets& snippets, std::string_view ownEntity,
                              std::vector<const Completion*>& out);

}  // namespace corvane::services
