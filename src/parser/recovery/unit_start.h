#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Where the skip of a broken design unit or context clause stops: where `designUnitStop`
// matches or "context" or "configuration" stands, but for the words that begin no unit there: a
// unit's word after "end" ("end architecture;") and the "entity" or "configuration" of an
// instance ("u: entity work.e").
Outcome unitStart(Parser& p);

}  // namespace corvane::parser
