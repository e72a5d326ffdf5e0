#pragma once

// The instantiation snippets of every entity with ports of an index snapshot as
// completion entries, made once per snapshot and shared by the completion
// requests answered from it.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/denotation/site/typed_prefix.h"

namespace corvane::services {

class EntitySnippets {
 public:
  // One entry per entity, in the order the index numbered them.
  explicit EntitySnippets(std::vector<Completion> entries);

  const std::vector<Completion>& entries() const { return entries_; }
  // The entries whose inserted text the typed text starts, regardless of case, in their order; of
  // entries with the same text, the first only.
  std::vector<const Completion*> matching(const TypedPrefix& typed) const;
  // The same sorted by their entities' names, leaving out the snippets of the entity named
  // `withoutEntity` (a unit does not instantiate its own entity).
  std::vector<const Completion*> matchingByName(const TypedPrefix& typed, std::string_view withoutEntity) const;

 private:
  std::vector<Completion> entries_;
  // The name key of each entry's first line of inserted text.
  std::vector<std::string> keys_;
  // The positions of the entries whose text no earlier entry has, in order.
  std::vector<std::uint32_t> offered_;
  // The same ordered by their keys: a prefix's candidates are one run of
  // it, found without looking at every entry.
  std::vector<std::uint32_t> byText_;
  // The index row each entry was made from, when entitySnippets made them.
  std::vector<std::pair<RowOrder, const void*>> rows_;

  // The run of `byText_` whose keys the typed text starts.
  std::pair<const std::uint32_t*, const std::uint32_t*> byTextRun(const TypedPrefix& typed) const;

  friend EntitySnippets entitySnippets(const Database& index, const EntitySnippets* previous);
};

// The snippets of every entity of the index. The entries of rows that `previous` was made from
// too are taken from it: its index must still hold them, so that no other row stands where they were.
EntitySnippets entitySnippets(const Database& index, const EntitySnippets* previous = nullptr);
// The snippets of the entities that the file `file` (a key) gives the index, in their order.
std::vector<Completion> fileEntitySnippets(const Database& index, const std::string& file);

// The snippets of the index snapshot asked about last, each made anew only for the entities that
// the one asked about before lacked. Safe to share between threads.
class EntitySnippetCache {
 public:
  std::shared_ptr<const EntitySnippets> snippetsOf(const std::shared_ptr<const Database>& index);

 private:
  std::mutex mutex_;
  // Held, not watched: its rows, which the snippets' entries stand for, stay where they are.
  std::shared_ptr<const Database> index_;
  std::shared_ptr<const EntitySnippets> snippets_;
};

}  // namespace corvane::services
