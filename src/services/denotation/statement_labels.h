#pragma once

// The labels that a statement part declares: those of its processes, instantiations, blocks and
// generates. The statements inside a block or a generate are the labels of that region, not of the
// part around it. Made once for a parse and kept with it, as a region's declarations are: an
// architecture may hold tens of thousands of statements.

#include <memory>

#include "parser/parse_result.h"
#include "services/denotation/visible_names.h"
#include "syntax/design_units.h"

namespace corvane::services {

std::shared_ptr<const PackageSymbols> keptLabels(
    const parser::ParseResult& parse, const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& statements);

}  // namespace corvane::services
