#pragma once

// Which tables a denotation was found against, and how later tables differ from them: what was
// found against the tables before still holds for the words that no changed text spells.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/project/project_parse_result.h"

namespace corvane::services {

// The tables (the index and the scope tables) a denotation was found against: a word's denotation
// holds while they are the same.
struct TablesIdentity {
  std::weak_ptr<const void> index;
  std::weak_ptr<const void> scopes;

  bool same(const std::shared_ptr<const void>& otherIndex, const std::shared_ptr<const void>& otherScopes) const;
  bool same(const TablesIdentity& other) const;
};

// How tables differ from the tables `from` they were made from: the rows of the files `files` (as
// their parses name them) are those of other texts. Another file's word may denote otherwise only
// where it is spelled like a name those texts may declare, before or after (`keys`: the hashes of
// those names' keys), where it denoted a declaration of theirs, where one of those texts declares
// a type (`types`), where it names an operation that a type declares without writing it, or where
// its file names a unit that came, went or changed kind, or extends a unit whose sight changed
// (see movesSightOf).
struct TablesChange {
  TablesIdentity from;
  std::vector<std::string> files;  // sorted
  std::vector<uint32_t> keys;      // sorted, each once
  bool types = false;
  // Whether one of those texts declares a context or instantiates a package: what other files see
  // through them changes without a word of theirs, so no word is carried over such a change.
  bool reshapes = false;
  // How many of the model's updates it records; `edited`: it also records an editor's texts. A
  // change of more updates of the model, unedited, holds all that one of fewer holds.
  uint64_t updates = 0;
  bool edited = false;
  // The key hashes of the names of the primary units that came, went or changed kind, sorted.
  std::vector<uint32_t> movedUnits;
  // The keys of the units whose sight changed (their clauses, or a text the parser read only in
  // part), as the units that extend them name them, sorted.
  std::vector<std::string> resighted;

  // No change from the tables `from`.
  static TablesChange none(TablesIdentity from) {
    TablesChange change;
    change.from = std::move(from);
    return change;
  }

  // Adds the change of a file's rows from those of the parse `before` (none where the file had no
  // rows of a parse) to those of `after` (none where the file's rows went). False where both are
  // of one text, which changes nothing.
  bool add(const ParseResultPtr& before, const ParseResultPtr& after);

  // Whether the words of `parse` may all see otherwise: it spells the name of a unit that came,
  // went or changed kind, or it has a unit that extends one whose sight changed (an architecture
  // of the entity, the package's body, a configuration of the entity).
  bool movesSightOf(const parser::ParseResult& parse) const;
};

}  // namespace corvane::services
