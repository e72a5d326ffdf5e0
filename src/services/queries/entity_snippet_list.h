#pragma once

// The instantiation snippets of every entity of an index snapshot as
// completion entries, made once per snapshot and shared by the completion
// requests answered from it.

#include <memory>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/queries/snapshot_derived.h"

namespace corvane::services {

// One entry per entity of the index, in the order the index numbered them.
using EntitySnippets = std::vector<Completion>;

EntitySnippets entitySnippets(const Database& index);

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
