/*
 * Narrows a list's error at a delimiter to one character, and records it when the list is empty.
 */
#include "parser/recovery/empty_list.h"

namespace corvane::parser {

bool nameDelimiterAtEmptyElement(Parser& p, const State& start) {
  if (start.off >= p.text.size() || (p.text[start.off] != ')' && p.text[start.off] != ',')) return false;
  Unexpected& unexpected = p.err.unexpected;
  if (!p.err.isMessage && unexpected.kind == Unexpected::Chunk && unexpected.off == start.off) unexpected.ncp = 1;
  return true;
}

bool recordEmptyList(Parser& p, const State& start) {
  // Before "," the error is narrowed too but not recorded, so the list still fails.
  if (!nameDelimiterAtEmptyElement(p, start) || p.text[start.off] != ')') return false;
  p.record(p.err);
  return true;
}

}  // namespace corvane::parser
