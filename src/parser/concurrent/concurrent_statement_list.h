#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"
#include "syntax/concurrent.h"

namespace corvane::parser {

// The words at which a list of concurrent statements ends. The word stays in the input for the
// construct around the list.
enum class ConcurrentListEnd : uint8_t {
  End,                 // "end": architecture bodies, blocks, for-generate bodies
  WhenEndElsifElse,    // "when", "end", "elsif" or "else": if-generate branches, case-generate alternatives
};

// Concurrent statements up to the list's end word. Each statement is read with recovery: a broken
// one is recorded, the input is skipped through its ";" or up to where a concurrent statement (or
// "end") can begin, and it is left out, so the list goes on behind it. Each kept statement is
// located from its first token (its label's) to the next token. Fails when a skip runs into the
// end of the input; the statement's error is then also recorded, and the end words are among the
// reported expected items when the statement had read nothing. Needs the parser's arena.
Outcome parseConcurrentStatementList(Parser& p, ConcurrentListEnd end,
                                 syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& out);

// The same list located as a whole: from where the first statement is looked for to the end word.
Outcome parseConcurrentStatementPart(Parser& p, ConcurrentListEnd end, syntax::ConcurrentStatementPart& out);

}  // namespace corvane::parser
