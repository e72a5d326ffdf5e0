#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"
#include "parser/lexical/lexeme.h"
#include "parser/recovery/recovery.h"

namespace corvane::parser {

// The statements that follow a declarative part that "begin" ends.
enum class StatementsAfter : uint8_t {
  None,        // no statement part follows (or "begin" is not the part's end)
  Sequential,  // a process or a subprogram body
  Concurrent,  // an architecture or a block
};

// Whether what stands here begins a statement of `kind` and can begin no declaration: a reserved
// word that begins only statements, a name followed by an assignment's symbol, a call's "(", a
// "." or ";", or a label followed by such a word. No declaration begins with a name, and a
// misspelt declaration word is followed by a name, which none of these is. Used where a
// declarative item failed at its first token: the part lacks its "begin" there. Never consumes.
bool statementBeginsHere(Parser& p, StatementsAfter kind);

// Whether a labelled instance ("u : entity", "u : component", "u : configuration") begins here:
// where a process's declarations stand, the process is a fault's own. Never consumes.
bool instanceBeginsHere(Parser& p);

// Whether, from here on, the word "end" stands before any "begin". Leaves the state where the
// skip that looked ended.
bool endComesBeforeBegin(Parser& p);

// Whether, from here on, the word "begin" stands before any "end". Leaves the state where the
// skip that looked ended.
bool beginComesBeforeEnd(Parser& p);

// Whether a process or a block, labelled or not, begins here. Never consumes.
bool bodyWithBeginHere(Parser& p);

// Whether a statement of `kind` begins here, or a word that ends or divides one stands here
// ("end"; "elsif", "else" or "when" among sequential statements; "begin" where `withBegin`).
// Never consumes.
bool statementsGoOnHere(Parser& p, StatementsAfter kind, bool withBegin);

// Whether statements of `kind` stand here, where a declarative item failed at its first token:
// one begins here, and where the skip of the broken item (to its ";" or to `stop`, as the part
// skips) ends, another goes on (see statementsGoOnHere); and but for a process or a block, which
// has a "begin" of its own, an "end" comes before any "begin". A broken declaration reads on as a
// declaration after its skip, and statements where items belong are followed by the "begin".
// Never consumes, and leaves the error and hints as they were.
template <class Stop>
bool statementsBeginHere(Parser& p, StatementsAfter kind, Stop&& stop) {
  if (!statementBeginsHere(p, kind)) return false;
  const State at = p.s;
  const Err err = p.err;
  const Hints hints = p.h;
  const uint32_t stoppedAt = p.skipStoppedAt;
  const bool withBegin = bodyWithBeginHere(p);
  bool begins = isOk(skipToResync(p, symSemicolonTerm, stop)) && statementsGoOnHere(p, kind, withBegin);
  p.s = at;
  // Statements without a "begin" of their own reach an "end" before any "begin": one that stands
  // first is the part's own, after statements where items belong.
  if (begins && !withBegin) begins = endComesBeforeBegin(p);
  p.s = at;
  p.err = err;
  p.h = hints;
  p.skipStoppedAt = stoppedAt;
  return begins;
}

// Where a declarative part ended without its "begin", at a statement that stands where "begin"
// was expected (its error is recorded): the "begin" is taken as read there.
void assumeBeginAt(Parser& p, uint32_t off);

// The "begin" after a declarative part, or nothing where the part took it as read.
Outcome beginOfStatements(Parser& p);

}  // namespace corvane::parser
