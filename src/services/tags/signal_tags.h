#pragma once

// The tags of the signals declared in the declarative part of an architecture, a block or a
// generate body: one per signal, with the printed subtype indication of its declaration as
// signature.

#include <string>
#include <string_view>

#include "services/tags/tag_file.h"
#include "syntax/concurrent.h"

namespace corvane::services {

// ": ", the resolution function and a space when there is one, the type mark, and a space and the
// constraint when there is one; always on one line.
std::string signalSignature(const syntax::ResolvedType& subtype);

void architectureSignalTags(TagFile& file, std::string_view architectureScope,
                            syntax::List<syntax::Spanned<syntax::ArchDecl>> items);

}  // namespace corvane::services
