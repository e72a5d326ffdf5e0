#pragma once

#include "parser/kernel/parser.h"
#include "parser/recovery/keyword_item.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// What follows "assert", ";" included: condition ["report" message] ["severity" level] ";", the
// clauses at most once and in this order. Fails without consuming only when no condition begins.
Outcome parseAssertionItem(Parser& p, syntax::Assert& out);

// "assert" and the rest of the assertion, in sequential, concurrent and entity statement lists.
// The keyword commits: a broken rest is recorded, the input is skipped to ";" or to where `stop`
// matches, and the value is absent (`out` unset). Fails without consuming only when "assert" is
// not there; fails after consuming when the skip reaches the end of the input.
template <class Stop>
Outcome parseAssertion(Parser& p, Stop&& stop, syntax::Opt<syntax::Assert>& out) {
  return recoverAfterKeyword(p, Kw::Assert, stop, out, parseAssertionItem);
}

}  // namespace corvane::parser
