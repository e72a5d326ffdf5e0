#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/lexeme.h"
#include "parser/recovery/recovery.h"
#include "parser/statements/assignment_target.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// What follows "<=" in a plain or conditional signal assignment, up to and including ";":
//   waveform [ "when" condition { "else" waveform "when" condition } [ "else" waveform ] ] ";"
// A chain ends with a condition or with "else" and a final waveform. A group "else" waveform
// "when" condition that breaks anywhere is given back silently and its "else" is then read as
// the final one; once "when" or the final "else" is read, a failure is a consumed one.
Outcome parseSignalAssignment(Parser& p, syntax::AssignmentValue& out);

// The same in a process or subprogram, where the VHDL-2008 force and release forms may stand too:
//   "force" ["in" | "out"] expression [conditional chain] ";"   kept as the plain or
//                                                              conditional form of the expression
//   "release" ("in" | "out") ";"                               read and not kept (`released`)
// Both words are identifiers in VHDL-93: "release" alone and "force" before "(", "+" or "-"
// read as names of the plain form, as does any text that neither form reads whole.
Outcome parseSequentialSignalAssignment(Parser& p, syntax::AssignmentValue& out, bool& released);

// The same without the closing ";".
Outcome parseSignalAssignmentBody(Parser& p, syntax::AssignmentValue& out);

// A whole plain or conditional signal assignment statement: the head (target "<=", tried as a
// unit, so a failure gives way to the caller's next alternative) and then the rest with
// recovery: a broken rest is recorded, the input is skipped to ";" or to where `stop` matches,
// and the value is absent (`out` unset). `sequential` admits the force and release forms; a
// release leaves `out` unset too.
template <class Stop>
Outcome parseSignalAssignmentStatement(Parser& p, Stop&& stop, syntax::Opt<syntax::ContinuousAssignment>& out,
                                   bool sequential = false) {
  out = {};
  syntax::AssignmentTarget target;
  syntax::AssignmentValue value;
  bool present = false;
  bool released = false;
  const Outcome r = recoverCommitted(
      p, [&](Parser& p) { return parseSignalAssignmentHead(p, target); },
      [&](Parser& p) {
        return sequential ? parseSequentialSignalAssignment(p, value, released) : parseSignalAssignment(p, value);
      },
      symSemicolonTerm, stop, &present);
  if (isOk(r) && present && !released) out = syntax::ContinuousAssignment{target, value};
  return r;
}

}  // namespace corvane::parser
