#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "parser/concurrent/concurrent_statement_list.h"
#include "syntax/concurrent.h"

namespace corvane::parser {

// The declarations that open a generate body: architecture declarative items, one after the other
// until none begins (that word is left, its expected items pending). A broken declaration of a
// kind that recovers is recorded and dropped by the item itself; any other failure after consuming
// fails the body. Located from where the first item is looked for to the next token after the
// last one (an empty span there without items). Needs the parser's arena.
Outcome parseGenerateDeclarativePart(Parser& p, syntax::ArchDeclarativePart& out);

// A generate statement body: the declarations, an optional "begin", the concurrent statements
// up to the list's end word (left unread) and, where it stands, the body's own closer "end"
// [alternative label] ";" (the label checked against the alternative's own, `alternative`; "end
// generate" is left). The statements are located from after "begin" (or the declarations) to the
// list's end word.
Outcome parseGenerateStatementBody(Parser& p, ConcurrentListEnd end, const OwnName& alternative,
                                   syntax::GenerateBody& out);

// The body of an if-generate branch or a case-generate alternative: its statements end at "when",
// "end", "elsif" or "else".
inline Outcome parseGenerateBranchBody(Parser& p, const OwnName& alternative, syntax::GenerateBody& out) {
  return parseGenerateStatementBody(p, ConcurrentListEnd::WhenEndElsifElse, alternative, out);
}

}  // namespace corvane::parser
