#pragma once

// The parse of the unit around a cursor with a word put at the cursor (unit_text), kept with the
// parse of the text it was cut from, so that the next request at the same place of that text finds
// it again without cutting the unit out anew, nor hashing and comparing megabytes to find it in
// the cache of parses. It keeps no parse alive: the cache does, and once the cache lets the parse
// go, the next request cuts and parses the unit again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "parser/parse_result.h"

namespace corvane::services {

struct UnitParseAt {
  std::shared_ptr<const parser::ParseResult> parse;  // of the unit's text, which it holds itself
  std::int64_t firstLine = 0;                        // the text's line that the unit's first line is
};

// The unit's parse noted with `of` for the cursor at byte `offset` of its text, while it lives.
std::optional<UnitParseAt> notedUnitParse(const parser::ParseResult& of, std::size_t offset);
// Notes `unit` with `of` for the cursor at `offset`, in place of the one noted before.
void noteUnitParse(const parser::ParseResult& of, std::size_t offset, const UnitParseAt& unit);

}  // namespace corvane::services
