#pragma once

// The instantiation snippets of every entity of an index snapshot as
// completion entries, made once per snapshot and shared by the completion
// requests answered from it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/queries/snapshot_derived.h"
#include "services/queries/typed_prefix.h"

namespace corvane::services {

class EntitySnippets {
 public:
  // One entry per entity, in the order the index numbered them.
  explicit EntitySnippets(std::vector<Completion> entries);

  const std::vector<Completion>& entries() const { return entries_; }
  // The entries whose inserted text the typed text starts, regardless of case, in their order.
  std::vector<const Completion*> matching(const TypedPrefix& typed) const;

 private:
  std::vector<Completion> entries_;
  // The name key of each entry's first line of inserted text.
  std::vector<std::string> keys_;
  // The positions of the entries, ordered by their keys: a prefix's
  // candidates are one run of it, found without looking at every entry.
  std::vector<std::uint32_t> byText_;
};

EntitySnippets entitySnippets(const Database& index);
// The snippets of the entities that the file `file` (a key) gives the index, in their order.
std::vector<Completion> fileEntitySnippets(const Database& index, const std::string& file);

// The snippets of the index snapshot asked about last. Safe to share between threads.
class EntitySnippetCache {
 public:
  std::shared_ptr<const EntitySnippets> snippetsOf(const std::shared_ptr<const Database>& index) {
    return snippets_.of(index, entitySnippets);
  }

 private:
  SnapshotDerived<Database, EntitySnippets> snippets_;
};

}  // namespace corvane::services
