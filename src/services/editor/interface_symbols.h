#pragma once

// The symbol tables of an entity's interface and of the packages a use clause
// names, for the editor queries.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/editor/name_tables.h"

namespace corvane::services {

// One (name key, symbol) pair per generic constant name and generic subprogram,
// in source order; each symbol keeps the name as written and the start of its
// generic item, and where the name stands in `text`, the file's text. Package and type generics
// declare nothing here, as an incomplete type declaration declares nothing.
SymbolList genericSymbols(std::string_view file, std::string_view text,
                          const syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>>& generics);
// The same for ports.
SymbolList portSymbols(std::string_view file, std::string_view text,
                       const syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>>& ports);

// A table of the pairs; of two pairs with one key the later wins.
UnitTable symbolTableFromList(const SymbolList& pairs);

// The names a package makes visible: its declarations and its body's, the
// declaration's list kept for a name both hold. Names in any case; a package
// the index does not hold gives the empty table.
PackageSymbolTable lookupScopedNames(const Database& index, std::string_view library, std::string_view package);

// The distinct pairs, ordered by first text then second.
std::set<std::pair<std::string, std::string>> textPairSetFromList(
    const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace corvane::services
