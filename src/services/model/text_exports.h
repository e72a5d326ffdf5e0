#pragma once

// What of a text the words of other files may come to denote otherwise when it changes: the names
// it may declare, its design units, and what its units let the units that extend them see (an
// entity's architectures, a package's body, the configurations of an entity).

#include <cstdint>
#include <string>
#include <vector>

#include "parser/parse_result.h"

namespace corvane::services {

struct TextExports {
  // The key hashes of the words that may name a declaration of the text, at any depth, sorted and
  // each once: read from the words and marks alone, so that a name a broken text still writes
  // counts. A few words that declare nothing are among them.
  std::vector<uint32_t> declared;
  // Its primary units (entities, packages, configurations, contexts, package instances), each as
  // its kind and name's key, sorted: a use clause or selected name of another file that names one
  // denotes otherwise once it comes, goes or changes kind.
  std::vector<std::string> primaries;
  // The keys of the units that others extend (an entity, of itself and of its architectures; a
  // package), sorted and each once.
  std::vector<std::string> extended;
  // A hash of what the text's units see: its library, use and context clauses, wherever they
  // stand, and its units' headers.
  uint64_t sight = 0;
  // The parser recovered from errors or cut a unit short: what it read of the clauses may not be
  // what the text writes.
  bool sightUnsure = false;
};

TextExports textExportsOf(const parser::ParseResult& parse);

}  // namespace corvane::services
