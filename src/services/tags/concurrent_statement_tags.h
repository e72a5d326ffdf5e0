#pragma once

// The tags of an architecture's statement part: processes with their variables, and component
// and entity instantiations, also inside blocks, for-generate bodies and the first branch of
// if-generate statements, and the signals of every block and generate body (elsif, else and
// case-generate branches too), each in the scope of the architecture.

#include <string_view>

#include "services/tags/tag_file.h"
#include "syntax/concurrent.h"

namespace corvane::services {

// Whether an instantiation of the unit gets its tag: instantiation tags are on and the
// instance-ignore pattern, when there is one, does not match the unit's name.
bool instantiationTagWanted(const TagKindConfig& kinds, std::string_view unitName);

// "of entity ", then the library, ".", the entity, "(", the architecture and ")"; an absent
// library or architecture leaves its place empty.
std::string entitySignature(syntax::Opt<std::string_view> library, std::string_view entity,
                            syntax::Opt<std::string_view> architecture);

// The tags of one statement and everything nested in it; `architectureScope` is the scope text
// of the enclosing architecture.
void concurrentStatementTags(TagFile& file, std::string_view architectureScope,
                             const syntax::Spanned<syntax::ArchConcurrentStatement>& statement);

void statementListTags(TagFile& file, std::string_view architectureScope,
                       syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>> statements);

}  // namespace corvane::services
