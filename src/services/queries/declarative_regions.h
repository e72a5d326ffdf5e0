#pragma once

// The declarative regions inside a design unit that enclose a cursor, each with the names it
// declares: processes, blocks (with their ports and generics), the bodies of generates (the branch
// that holds the line), subprogram bodies (with their parameters) and protected type bodies, at any
// depth. The unit's own declarative part is not among them: the resolution adds it.

#include <cstddef>
#include <string_view>
#include <vector>

#include "services/queries/visible_names.h"
#include "syntax/design_units.h"

namespace corvane::services {

// The regions that hold the byte offset `cursor` of the parsed `text`, outermost first; the
// parameters' places are counted on the text's lines, `file` is the name the symbols carry.
std::vector<PackageSymbols> enclosingRegions(std::string_view file, std::string_view text, std::size_t cursor,
                                             const syntax::DesignUnit& unit);

}  // namespace corvane::services
