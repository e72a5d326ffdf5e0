#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The PSL that VHDL embeds is read past, to its ";", and nothing of it is kept.

// A PSL declaration in a declarative part: "default clock", "property" or "sequence", up to and
// with its ";". Fails empty, leaving every error as it was, when none begins here.
Outcome parsePslDeclaration(Parser& p);

// "default clock is ...;", which may also stand among concurrent statements. Fails empty, leaving
// every error as it was, when none begins here.
Outcome parsePslDefaultClock(Parser& p);

// A PSL directive among concurrent statements: "assert", "assume", "restrict" or "cover" followed
// by "always", "never", "eventually!" or "{" (or one of these after a "("), up to and with its
// ";"; also after "postponed". Fails empty, leaving every
// error as it was, when none begins here (a VHDL assertion, say).
Outcome parsePslDirective(Parser& p);

}  // namespace corvane::parser
