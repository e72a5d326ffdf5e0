#pragma once

// The symbols of an entity's, a component's or a block's interface, for the editor queries.

#include <string_view>

#include "services/symbols/symbol.h"

namespace corvane::services {

// One (name key, symbol) pair per generic constant name, generic type, generic subprogram and
// generic package, in source order; each symbol keeps the name as written and the start of its
// generic item, and where the name stands in `text`, the file's text.
SymbolList genericSymbols(std::string_view file, std::string_view text,
                          const syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>>& generics);
// The same for ports.
SymbolList portSymbols(std::string_view file, std::string_view text,
                       const syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>>& ports);

}  // namespace corvane::services
