#pragma once

#include <cstdint>
#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/closers.h"

namespace corvane::parser {

// Whether the statement that begins here and failed is the "end" of a construct its fault broke
// apart: on its line, up to its ";", words that join to "end" ("e - nd") or one word that is
// "end" with a character more ("xend"), then the construct's word, then at most a name. The word
// is that of the construct whose statements are being read (`OpenConstructs::innermostWord`), and
// "function" or "procedure" in a subprogram body's (`body`).
// Where so, the list it stands in ends here and the construct's closer is taken as read (see
// takeBrokenEnd). Never consumes.
bool markBrokenEndHere(Parser& p, bool body);

// The closer of the statement `own` (labelled `label`, begun on the line that holds `begun`)
// whose statements were just read: a broken "end" marked here (see takeBrokenEnd), its own "end",
// or, where "end" and the word of another open construct (a statement that holds statements, or
// the architecture, block or generate body around a process) stand here on a line indented less
// than the statement's own, nothing: a fault took its own "end" away, and that one closes the
// construct around it. The closer's failure there is recorded, and nothing is read.
Outcome closeStatement(Parser& p, Construct own, const OwnName& label, uint32_t begun);

// Where a loop or a process whose statements (or declarations) begin at `at` began, for
// closeStatement: a place on the line of its "loop" or "process", the last token before `at`.
uint32_t begunBefore(std::string_view text, uint32_t at);

// Whether a broken "end" was marked where the parser stands (a statement list's end).
inline bool atBrokenEnd(const Parser& p) { return p.brokenEnd.at == p.s.off; }

// Reads the broken "end" marked here as a construct's closer (its error is recorded already):
// through its ";" for the closers of if, case, loop and process statements, up to it for a
// subprogram body, whose declaration reads the ";".
Outcome takeBrokenEnd(Parser& p, bool throughSemicolon = true);

}  // namespace corvane::parser
