#pragma once

#include "parser/kernel/parser.h"
#include "parser/recovery/keyword_item.h"
#include "syntax/concurrent.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The selector and target after "with": expression "select" target. Nothing in it is tried as a
// unit: once the selector has consumed input, a missing "select" or target is a consumed failure.
struct SelectedAssignmentHead {
  const syntax::Expression* selector = nullptr;
  syntax::AssignmentTarget target;
};
Outcome parseSelectedAssignmentHead(Parser& p, SelectedAssignmentHead& out);

// What follows "with", ";" included: head "<=" { waveform "when" choices "," } ";", where the
// choices are those of a case alternative ("others", expressions and ranges, separated by "|").
Outcome parseSelectedAssignmentItem(Parser& p, syntax::WithSelect& out);

// What follows "with" in a sequential statement, ";" included: the head, then "<=" and the
// alternatives of a selected signal assignment, or ":=" and expressions each with "when" and its
// choices. Nothing of it is kept; `read` is set once it is read whole.
Outcome parseSequentialSelectedAssignmentItem(Parser& p, bool& read);

// "with" and the rest of the statement. The keyword commits: a broken rest is recorded, the input
// is skipped to ";" or to where `stop` matches, and the value is absent (`out` unset). Fails
// without consuming only when "with" is not there; fails after consuming when the skip reaches
// the end of the input (the statement's error then stays recorded too).
template <class Stop>
Outcome parseSelectedSignalAssignment(Parser& p, Stop&& stop, syntax::Opt<syntax::WithSelect>& out) {
  return recoverAfterKeyword(p, Kw::With, stop, out, parseSelectedAssignmentItem);
}

}  // namespace corvane::parser
