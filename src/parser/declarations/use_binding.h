#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// "use" and an entity aspect with the map aspects behind it; committed once "use" is read.
// Reads no ";". Only the entity form binds to a target the tree keeps; "use configuration" and
// "use open" leave `out` null.
Outcome parseUseBindingIndication(Parser& p, const syntax::ConfigurationTarget*& out);

// The binding of a component configuration and the ";" behind it: "use" and an entity aspect,
// or only map aspects (a binding that adds to one made before), or nothing (null, "use"
// pending). Never fails without consuming.
Outcome parseUseBinding(Parser& p, const syntax::ConfigurationTarget*& out);

// The binding of a configuration specification: "use" and an entity aspect without ";", or
// nothing (null, "use" pending). Never fails without consuming.
Outcome parseSpecificationUseBinding(Parser& p, const syntax::ConfigurationTarget*& out);

}  // namespace corvane::parser
