#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// "for" ("all" | "others" | labels) [":" component] ["use" binding indication], without the
// closing ";" (the declarative item reads it). Fails empty only where "for" does not stand.
// Needs the parser's arena.
Outcome parseConfigurationSpecification(Parser& p, syntax::ConfigurationSpecification& out);

}  // namespace corvane::parser
