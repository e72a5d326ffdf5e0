#pragma once

#include "parser/kernel/parser.h"
#include "syntax/concurrent.h"

namespace corvane::parser {

// A direct entity instantiation after "entity": [library "."] entity ["(" architecture ")"]
// [generic map aspect] [port map aspect], each part located (an absent part has an empty span
// where it was looked for). "library ." is tried as one backtracking unit and leaves no trace
// when it fails. A generic map holding the box "<>" is kept as no generic map.
// Needs the parser's arena.
Outcome parseEntityInstantiation(Parser& p, syntax::EntityInstantiation& out);

// The same and the ";" after it.
Outcome parseEntityInstantiationStatement(Parser& p, syntax::EntityInstantiation& out);

// What follows "configuration" in an instantiation of a configuration: [library "."] name (a name
// of more parts keeps its first as the library and its last as the name), [generic map aspect]
// [port map aspect] and ";", each part located as in an entity instantiation.
Outcome parseConfigurationInstantiationStatement(Parser& p, syntax::ConfigurationInstantiation& out);

}  // namespace corvane::parser
