#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// "use" and a binding indication, both required; committed once "use" is read. Reads no ";".
Res parseUseBindingIndication(Parser& p, syntax::ConfigurationTarget& out);

// The binding of a component configuration: "use", a binding indication and the ";" behind it,
// or nothing (null, "use" pending). Never fails without consuming.
Res parseUseBinding(Parser& p, const syntax::ConfigurationTarget*& out);

// The binding of a configuration specification: "use" and a binding indication without ";",
// or nothing (null, "use" pending). Never fails without consuming.
Res parseSpecificationUseBinding(Parser& p, const syntax::ConfigurationTarget*& out);

}  // namespace corvane::parser
