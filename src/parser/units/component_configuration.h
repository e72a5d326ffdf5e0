#pragma once

#include <vector>

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One configuration item of a block configuration, with its closing "end" "for" ";":
//   "for" instances ":" component [binding ";"] [block configuration] "end" "for" ";"
//   "for" label ["(" generate specification ")"] {use clause} {item} "end" "for" ";"
// Instances are "all", "others" or labels. A component configuration is kept in `out`, and so
// is the label form that holds at most a "use" binding (a component configuration without its
// component name); a nested block configuration is read and not kept (`out` absent). Fails
// empty only where "for" does not stand. Needs the parser's arena.
Outcome parseConfigurationItem(Parser& p, syntax::Opt<syntax::ComponentConfiguration>& out);

// A use clause of a configuration and its ";", read and not kept.
Outcome parseUnkeptUseClause(Parser& p);

// What a block configuration holds after its block specification: use clauses (and, where
// `bindingAllowed`, "use" bindings among them), then configuration items, to "end" "for" (the
// ";" after it is the caller's). The component configurations kept among the items are
// appended to `kept` in source order. `plain` tells whether the body held nothing but at most
// one binding, which `binding` then holds (null for no binding, "configuration" or "open").
struct BlockConfigurationBody {
  bool plain = true;
  const syntax::ConfigurationTarget* binding = nullptr;
};
Outcome parseBlockConfigurationBody(Parser& p, bool bindingAllowed, std::vector<syntax::ComponentConfiguration>& kept,
                                BlockConfigurationBody& body);

}  // namespace corvane::parser
