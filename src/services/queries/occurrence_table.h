#pragma once

// What the words of one parse spelled with a name denote, found once for the parse and the tables
// its names were resolved against, and kept with the parse: a later request on that name reads
// them instead of resolving each word again. A parse keeps the words of its most recently asked
// names only, so that what it holds stays bounded however many names are asked.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/model/tables_change.h"
#include "services/project/project_parse_result.h"

namespace corvane::services {

// The words of one text spelled with one name, in text order, each with its denotation.
struct SpelledWords {
  struct Word {
    uint32_t begin;
    uint32_t end;
    int32_t denotation;  // into `denotations`; -1 for none
  };
  std::vector<Word> words;
  std::vector<Loc> denotations;  // each place once

  // Adds the word, denoting `denotation` (none when empty).
  void add(std::size_t begin, std::size_t end, const std::optional<Loc>& denotation);
  // Adds the words of `later`, which follow these in the text.
  void append(const SpelledWords& later);
  std::size_t heldBytes() const;
};

// The words of `parse` spelled with `key` and their denotations against the tables `index` and
// `scopes`: kept with the parse when they were found against these very tables, else made by
// `make` (once, whoever else asks meanwhile) and kept. Without tables (null), made and not kept.
std::shared_ptr<const SpelledWords> spelledWordsOf(const parser::ParseResult& parse, const std::string& key,
                                                   const std::shared_ptr<const void>& index,
                                                   const std::shared_ptr<const void>& scopes,
                                                   const std::function<SpelledWords()>& make);

}  // namespace corvane::services
