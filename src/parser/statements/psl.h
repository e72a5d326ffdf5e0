#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The PSL that VHDL embeds, read to PSL's grammar and kept nowhere in the tree (the concurrent
// statements keep a directive for its label): properties built
// from conditions (VHDL expressions), braced sequences, repetitions, the temporal operators and
// clocks; inside braces a sequence's items alone (conditions, sequences, repetitions). Each form fails empty, leaving every error as it was, where its first words do not
// stand; once they are read, a fault is a failure after consuming where it stands.

// "default clock is" a condition ";".
Outcome parsePslDefaultClock(Parser& p);

// "default clock", or "sequence" or "property" with a name, optional parameters in parentheses,
// "is", the sequence or property and ";": in declarative parts and among concurrent statements.
Outcome parsePslDeclaration(Parser& p);

// A directive among concurrent statements: "assert", "assume", "restrict" or "cover" followed by
// "always", "never", "eventually" or "{" (or one of these after a "("), or "cover" followed by a
// name (a sequence's), then the property,
// optional "report" and "severity" clauses and ";"; also after "postponed". A VHDL assertion
// fails empty here.
Outcome parsePslDirective(Parser& p);

}  // namespace corvane::parser
