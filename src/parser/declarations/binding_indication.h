#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// The binding indication of configuration specifications and component configurations, the
// entity form only: "entity" library "." entity ["(" architecture ")"] [port map aspect].
// There is no generic map aspect, and "configuration" or "open" are not read. Fails empty only
// where "entity" does not stand; reads no ";". Needs the parser's arena.
Res parseBindingIndication(Parser& p, syntax::ConfigurationTarget& out);

}  // namespace corvane::parser
