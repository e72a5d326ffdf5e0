#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// The entity form of a binding indication's entity aspect and the map aspects behind it:
// "entity" library "." entity ["(" architecture ")"] [generic map aspect] [port map aspect].
// The generic map is read and not kept. Fails empty only where "entity" does not stand; reads
// no ";". Needs the parser's arena.
Outcome parseBindingIndication(Parser& p, syntax::ConfigurationTarget& out);

// The map aspects that may close any binding indication: [generic map aspect] [port map
// aspect], the generic map read and not kept; `portMap` stays null without a port map. Never
// fails without consuming.
Outcome parseBindingMapAspects(Parser& p, const syntax::PortMap*& portMap);

// The entity aspects that bind to nothing the tree keeps, with their map aspects (read, not
// kept): "configuration" name, or "open". Fails empty where neither word stands.
Outcome parseUnkeptEntityAspect(Parser& p);

}  // namespace corvane::parser
