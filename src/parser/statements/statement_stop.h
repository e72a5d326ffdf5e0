#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The keyword(s) at which a list of sequential statements ends; the list leaves them in the input
// for the construct around it.
enum class StatementListEnd : uint8_t {
  End,           // "end": else branches, loop bodies and processes
  EndOfBody,     // "end": the statement part of a subprogram body, which a bare "end;" may close
  EndElsifElse,  // "end", "elsif" or "else": the first and the elsif branches of an if statement
  EndOrWhen,     // "end" or "when": the statements of a case alternative
};

// The terminator itself; the lists run it as a look-ahead. Fails only without consuming.
Outcome statementListEnd(Parser& p, StatementListEnd end);

// Where the skip after a broken statement of one list stops: the list's terminator, a keyword
// that begins a statement ("if", "case", "null", "return", "for", "exit", "report", "assert",
// and "while" where it begins its line), or an assignment target followed by "<=" or ":=". Used
// as a look-ahead; fails only
// without consuming (a target not followed by either symbol gives its input back). "wait", "next",
// "loop" and procedure calls are no stop points, and neither is an "end" followed by
// ";" but in a subprogram body: no other list is closed by it, so it belongs to the statement
// that broke before it ("x <= end;").
struct StatementStop {
  StatementListEnd end;
  Outcome operator()(Parser& p) const;
  uint64_t resyncKey() const { return static_cast<uint64_t>(end); }
};

}  // namespace corvane::parser
