#pragma once

// Where the name under an editor's cursor is used: the name is resolved to its declaration, and
// every place of the editor's text where a name of that spelling resolves to the same declaration
// is a use (not every same-spelled word: a process's `i` is no use of another process's `i`). A
// design unit is also used where the scope tables record an instantiation or a use-clause item of
// its name in another file; a package's declaration also where it resolves so in the other files
// that the tables record using the package and in the package's and its body's files, read from
// disk; an entity's generics, ports and declarations also in the entity's file, in the files of
// its architectures (by the design index) and in those that the tables record instantiating it,
// where its maps name them as formals (of all these files, only those that hold a word of its
// spelling are parsed). Where the name resolves to
// nothing, the recorded places of the word alone are the answer. The declaration's own name is no
// use of it; a subprogram's body and end names are, and so are the uses of the non-object aliases
// that name it (`alias push_string is push [msg_t, string];`), whose own references they are too.

#include <cstddef>
#include <vector>

#include "parser/parse_result.h"
#include "services/editor/editor_records.h"
#include "services/queries/open_text_tables.h"
#include "services/denotation/scopes/query_context.h"

namespace corvane::services {

// The work a references query did: the places written with the name's spelling, and of those
// how many were resolved (the words of a name that a parse keeps resolved are neither).
struct ReferenceWork {
  std::size_t spelled = 0;
  std::size_t resolved = 0;
  std::size_t read = 0;  // bytes of text read for their words

  ReferenceWork& operator+=(const ReferenceWork& other) {
    spelled += other.spelled;
    resolved += other.resolved;
    read += other.read;
    return *this;
  }
};

// With `withDeclaration`, the declaration comes first (a subprogram's outermost one).
std::vector<Loc> referencesAt(const QueryContext& ide, const QueryTables& tables, const RequestLocation& request,
                              ReferenceWork* work = nullptr, bool withDeclaration = false);

// Makes, and keeps with a parse that the index holds, what a references request reads of it: its
// scope rows and the keys of its words.
void makeReferenceTables(const parser::ParseResult& parse);
// Makes, and keeps with such a parse, the keys of its words alone: what a references request reads
// of every file the index holds, where it reads the rest of a few.
void makeWordKeys(const parser::ParseResult& parse);

}  // namespace corvane::services
