/*
 * Tests for a closer by really reading "end", then rewinding the parser to where it stood.
 */
#include "parser/recovery/open_constructs.h"

#include "parser/lexical/keyword_parsers.h"

namespace corvane::parser {

std::optional<uint32_t> wordAfterEndOfOneOf(Parser& p, uint16_t closers) {
  if (!atKeyword(p, Kw::End)) return std::nullopt;
  const State at = p.s;
  const Err err = p.err;
  const Hints hints = p.h;
  std::optional<uint32_t> word;
  if (isOk(reservedKw(p, Kw::End)))
    for (const ClosingWord& c : kClosingWords)
      if ((closers & closerBit(c.construct)) != 0 && atKeyword(p, c.word)) word = p.s.off;
  // Reached when the read of "end" fails too, so position, error and hints return to their saved
  // values either way.
  p.s = at;
  p.err = err;
  p.h = hints;
  return word;
}

}  // namespace corvane::parser
