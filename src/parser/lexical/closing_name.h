#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/end_name.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The name or label of a construct, as the tree keeps it (a view into the parsed text), that the
// name after its "end" must repeat; absent for a statement without a label, after whose "end" no
// name may stand.
using OwnName = syntax::Opt<std::string_view>;

// Checks the name read after a construct's "end", which begins at `at` and which the tree would
// keep as `closing`. A name unlike the construct's own (letter case aside, but for extended
// identifiers, which match only as written) is recorded as an error at it that expects the
// construct's name as written; a name after a construct that has none is recorded as one that
// expects ";". The name stays read, so the construct and what follows it read on as before. No
// name is checked once the recovering item that holds the construct recorded an error: its
// recovery may have skipped to a closer that is not the construct's own.
void checkClosingName(Parser& p, const State& at, std::string_view closing, const OwnName& own);

// The own name of a construct without a label that begins at `at`: none, so that no name may
// follow its "end"; unknown (a view of no text, never compared) where a recovery skip stopped
// right there, since the skip may have passed over the construct's label.
inline OwnName ownNameOfUnlabelled(const Parser& p, uint32_t at) {
  return at == p.skipStoppedAt ? OwnName(std::string_view()) : OwnName();
}

// The optional name after "end" and the construct's keywords, checked against `own` as above;
// `written`, when given, keeps it for the tree.
Outcome parseClosingNameOf(Parser& p, const OwnName& own, syntax::EndName* written = nullptr);

}  // namespace corvane::parser
