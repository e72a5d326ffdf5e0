#pragma once

// The instantiation snippets of every entity of an index snapshot as
// completion entries, made once per snapshot and shared by the completion
// requests answered from it.

#include <memory>
#include <mutex>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"

namespace corvane::services {

// One entry per entity of the index, in the order the index numbered them.
using EntitySnippets = std::vector<Completion>;

EntitySnippets entitySnippets(const Database& index);

// The snippets of the snapshot asked about last. A request on another
// snapshot makes them afresh, once, in its place. Safe to share between threads.
class EntitySnippetCache {
 public:
  std::shared_ptr<const EntitySnippets> snippetsOf(const std::shared_ptr<const Database>& index);

 private:
  std::mutex mutex_;
  std::weak_ptr<const Database> index_;  // identifies the snapshot without keeping it alive
  std::shared_ptr<const EntitySnippets> snippets_;
};

}  // namespace corvane::services
