#pragma once

// The labels that a statement part declares: those of its processes, instantiations, blocks,
// generates and PSL directives. The statements inside a block or a generate are the labels of that region, not of the
// part around it. Made once for a parse and kept with it, as a region's declarations are: an
// architecture may hold tens of thousands of statements.

#include <memory>

#include "parser/parse_result.h"
#include "services/denotation/scopes/visible_names.h"
#include "syntax/design_units.h"

namespace corvane::services {

std::shared_ptr<const SymbolTable> keptLabels(const parser::ParseResult& parse,
                                              const syntax::ConcurrentStatementPart& part);

// The labels of the sequential statements of a process or a subprogram body, at any depth: each is
// declared in the process's or the subprogram's region, not in the statement around it.
std::shared_ptr<const SymbolTable> keptSequentialLabels(const parser::ParseResult& parse,
                                                        const syntax::StatementList& statements);

}  // namespace corvane::services
