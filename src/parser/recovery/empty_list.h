#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// For a parenthesised list whose first element failed without consuming at `start`, its error in
// `p.err`: where ")" or "," stands there, the error names that one character, not a piece as
// long as the longest word expected. Whether one of the two stands there.
bool nameDelimiterAtEmptyElement(Parser& p, const State& start);

// The same, and where ")" stands the list is empty: the error is recorded and the answer is
// true.
bool recordEmptyList(Parser& p, const State& start);

// Runs `list` (`Outcome(Parser&)`), the list after a "(". Where it fails without consuming before
// ")", the error is recorded and the list reads as empty (its value as it was, nothing
// consumed), so that the construct around it goes on and loses nothing: an empty list is never
// legal, so the record is never wrong.
template <class List>
Outcome listOrRecordedEmpty(Parser& p, List&& list) {
  const State start = p.s;
  const Outcome r = list(p);
  if (r != EmptyError || !recordEmptyList(p, start)) return r;
  p.s = start;
  return p.okEmpty();
}

}  // namespace corvane::parser
