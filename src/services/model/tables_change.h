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

// What changed texts may move in other files: the rows of the files `files` (as their parses name
// them) are those of other texts. Another file's word may denote otherwise only where it is
// spelled like a name those texts may declare, before or after (`keys`: the hashes of those names'
// keys), where it denoted a declaration of theirs, where one of those texts declares a type
// (`types`), where it names an operation that a type declares without writing it, or where its
// file names a unit that came, went or changed kind, or extends a unit whose sight changed (see
// movesSightOf).
struct ChangedTexts {
  std::vector<std::string> files;  // sorted
  std::vector<uint32_t> keys;      // sorted, each once
  bool types = false;
  // Whether one of those texts declares a context or instantiates a package: what other files see
  // through them changes without a word of theirs, so no word is carried over such a change.
  bool reshapes = false;
  // The key hashes of the names of the primary units that came, went or changed kind, sorted.
  std::vector<uint32_t> movedUnits;
  // The keys of the units whose sight changed (their clauses, or a text the parser read only in
  // part), as the units that extend them name them, sorted.
  std::vector<std::string> resighted;

  // Adds the change of a file's rows from those of the parse `before` (none where the file had no
  // rows of a parse) to those of `after` (none where the file's rows went). False where both are
  // of one text, which changes nothing.
  bool add(const ParseResultPtr& before, const ParseResultPtr& after);
  void add(const ChangedTexts& other);

  // Whether the words of `parse` may all see otherwise: it spells the name of a unit that came,
  // went or changed kind, or it has a unit that extends one whose sight changed (an architecture
  // of the entity, the package's body, a configuration of the entity).
  bool movesSightOf(const parser::ParseResult& parse) const;
};

// What a table found against tables of a change keeps of it: whether a later change holds it.
struct ChangeOrigin {
  TablesIdentity from;
  uint64_t updates = 0;
  bool edited = false;
};

// How tables differ from the tables `from`: what the changed texts since may move.
struct TablesChange : ChangedTexts {
  TablesIdentity from;
  // How many of the model's updates it counts, from the start-up build; `edited`: it also records
  // an editor's texts. A change of more updates of the model, unedited, holds all that one of
  // fewer holds, down to its `floor`: the updates that every table found against a change of at
  // least `floor` updates reflects are no longer recorded (see rebased).
  uint64_t updates = 0;
  bool edited = false;
  uint64_t floor = 0;
  // Each of the model's updates it records, in order.
  struct Step {
    uint64_t number = 0;
    std::string key;     // the changed file's
    const void* after = nullptr;  // the parse its rows came from, told apart by address; none where they went
    bool applied = false;  // the tables that every reader takes from now on reflect it
    ChangedTexts texts;
  };
  std::vector<Step> steps;

  // No change from the tables `from`.
  static TablesChange none(TablesIdentity from) {
    TablesChange change;
    change.from = std::move(from);
    return change;
  }

  ChangeOrigin origin() const { return ChangeOrigin{from, updates, edited}; }

  // Records an update of the model: the file `key`'s rows change from those of `before` to those
  // of `after` (see ChangedTexts::add). False where that changes nothing.
  bool record(const std::string& key, const ParseResultPtr& before, const ParseResultPtr& after);
  // Marks the update of `key`'s rows to those of `after` (none where they went) as reflected by
  // the model's tables.
  void markApplied(const std::string& key, const parser::ParseResult* after);
  // The same change for the tables found against a change of at least `floor` updates, all taken
  // after `reflected` was: the updates that `reflected` marks as applied, which they all reflect,
  // are left out.
  TablesChange rebased(const TablesChange& reflected, uint64_t floor) const;
};

}  // namespace corvane::services
