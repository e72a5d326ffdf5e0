#pragma once

// The completion kind of an alias without a signature: that of what its aliased name names where
// the request stands (`alias d2 is d;` of a signal is a signal's), followed through aliases of
// aliases a few steps; an object's kind where it names nothing visible.

#include "services/denotation/scopes/request_resolution.h"
#include "services/editor/completion_kind.h"
#include "syntax/declarations.h"

namespace corvane::services {

CompletionKind aliasCompletionKind(const syntax::AliasDecl& alias, const VisibleSymbols& visible);

}  // namespace corvane::services
