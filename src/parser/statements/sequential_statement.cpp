/*
 * Reads one sequential statement by trying one form after another at the same position until one
 * consumes input. The forms are lambdas that take only the parser, so a single `alt` can hold them
 * all, and those that keep a statement write it to the shared `out`. Outcome and `out` must be
 * read together: a form may succeed and still leave `out` unset, after a recovered error or for a
 * construct that is read but not kept.
 */
#include "parser/statements/sequential_statement.h"

#include "parser/expressions/procedure_call.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/plain_word.h"
#include "parser/recovery/keyword_item.h"
#include "parser/recovery/recovery.h"
#include "parser/statements/assertion.h"
#include "parser/statements/assignment_target.h"
#include "parser/statements/case_statement.h"
#include "parser/statements/if_statement.h"
#include "parser/statements/loop_control.h"
#include "parser/statements/loop_statements.h"
#include "parser/statements/report_statement.h"
#include "parser/statements/selected_signal_assignment.h"
#include "parser/statements/signal_assignment.h"
#include "parser/statements/statement_heads.h"
#include "parser/statements/wait_statement.h"

namespace corvane::parser {

using syntax::Opt;
using syntax::SequentialStatement;

namespace {

// A form's result as a statement: `Kind` around a present value; absent stays absent.
template <class Kind, class Node>
Outcome wrapped(Outcome r, const Opt<Node>& value, Opt<SequentialStatement>& out) {
  // Both tests count: recovery from a broken rest gives an ok outcome with no value to
  // dereference.
  if (isOk(r) && value) out = SequentialStatement{Kind{*value}};
  return r;
}

// A form that commits at its keyword and reads the rest, ";" included, with recovery.
template <class Kind, class Node, class Item>
Outcome keywordForm(Parser& p, Kw keyword, const StatementStop& stop, Opt<SequentialStatement>& out, Item&& item) {
  Opt<Node> value;
  // `wrapped` takes `value` by reference, so it sees what the recovery stored, although both are
  // arguments of the same call.
  return wrapped<Kind>(recoverAfterKeyword(p, keyword, stop, value, item), value, out);
}

Outcome variableAssignmentForm(Parser& p, const StatementStop& stop, Opt<SequentialStatement>& out) {
  syntax::VariableAssignment assignment{};
  bool present = false;
  const Outcome r = recoverCommitted(
      p, [&](Parser& q) { return parseVariableAssignmentHead(q, assignment.target); },
      [&](Parser& q) { return parseVariableAssignment(q, assignment.value); }, symSemicolonTerm, stop, &present);
  // A recovered rest also ends ok, but then `present` is false and `assignment` may hold a target
  // without a value.
  if (isOk(r) && present) out = SequentialStatement{syntax::SequentialVarAssign{assignment}};
  return r;
}

Outcome nullForm(Parser& p, Opt<SequentialStatement>& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Null))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  // Set only once ";" is read, so a "null" without it leaves `out` unset.
  out = SequentialStatement{syntax::SequentialNull{}};
  return seq.ok();
}

// A bare name can begin a call, so on "x <= 1;" this form would read "x" and then fail at "<=" as
// a consumed failure, which ends the choice. It must therefore stand behind the assignment forms.
Outcome procedureCallForm(Parser& p, Opt<SequentialStatement>& out) {
  Seq seq(p);
  syntax::ProcedureCall call{};
  if (!seq(parseProcedureCall(p, call))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  out = SequentialStatement{syntax::SequentialProcedureCall{call}};
  return seq.ok();
}

}  // namespace

Outcome parseSequentialStatement(Parser& p, const StatementStop& stop, const OwnName& label,
                                 Opt<SequentialStatement>& out) {
  out = {};
  // The last argument admits force and release: "s <= force '1';" comes back as an ordinary
  // assignment, while "s <= release in;" succeeds with `value` unset.
  const auto signalAssignment = [&](Parser& q) {
    Opt<syntax::ContinuousAssignment> value;
    return wrapped<syntax::SequentialSignalAssign>(parseSignalAssignmentStatement(q, stop, value, true), value, out);
  };
  const auto variableAssignment = [&](Parser& q) { return variableAssignmentForm(q, stop, out); };
  const auto ifForm = [&](Parser& q) {
    Opt<syntax::IfStatement> value;
    return wrapped<syntax::SequentialIf>(parseIfForm(q, stop, label, value), value, out);
  };
  const auto caseForm = [&](Parser& q) {
    Opt<syntax::ProcessCaseStatement> value;
    return wrapped<syntax::SequentialCase>(parseCaseForm(q, stop, label, value), value, out);
  };
  const auto null = [&](Parser& q) { return nullForm(q, out); };
  const auto returnForm = [&](Parser& q) {
    // The node is a pointer inside an `Opt`: "return;" gives a present null pointer and is kept as
    // a return without a value, while a broken return gives an absent one and is dropped.
    return keywordForm<syntax::SequentialReturn, const syntax::Expression*>(q, Kw::Return, stop, out,
                                                                           parseReturnStatement);
  };
  const auto forLoop = [&](Parser& q) {
    Opt<syntax::ForLoop> value;
    return wrapped<syntax::SequentialForLoop>(parseForLoopForm(q, stop, label, value), value, out);
  };
  const auto whileLoop = [&](Parser& q) {
    Opt<syntax::WhileLoop> value;
    return wrapped<syntax::SequentialWhileLoop>(parseWhileLoopForm(q, stop, label, value), value, out);
  };
  const auto plainLoop = [&](Parser& q) {
    Opt<syntax::Loop> value;
    return wrapped<syntax::SequentialLoop>(parsePlainLoopForm(q, stop, label, value), value, out);
  };
  const auto exitForm = [&](Parser& q) {
    return keywordForm<syntax::SequentialExit, syntax::Exit>(q, Kw::Exit, stop, out, parseExitStatement);
  };
  const auto nextForm = [&](Parser& q) {
    return keywordForm<syntax::SequentialNext, syntax::Next>(q, Kw::Next, stop, out, parseNextStatement);
  };
  const auto reportForm = [&](Parser& q) {
    return keywordForm<syntax::SequentialReport, syntax::Report>(q, Kw::Report, stop, out, parseReportStatement);
  };
  const auto assertion = [&](Parser& q) {
    Opt<syntax::Assert> value;
    return wrapped<syntax::SequentialAssert>(parseAssertion(q, stop, value), value, out);
  };
  const auto procedureCall = [&](Parser& q) { return procedureCallForm(q, out); };
  const auto waitForm = [&](Parser& q) {
    return keywordForm<syntax::SequentialWait, syntax::Wait>(q, Kw::Wait, stop, out, parseWaitStatement);
  };
  // A selected signal or variable assignment: read, and no statement is kept of it.
  const auto selectedForm = [&](Parser& q) {
    Opt<bool> read;
    return recoverAfterKeyword(q, Kw::With, stop, read, parseSequentialSelectedAssignmentItem);
  };
  // Both assignment forms begin with their target under backtracking: on a reserved word they fail
  // without consuming, at the start, so only their errors would join the choice's. A quiet pass keeps
  // no error detail: it leaves them out.
  const auto choice = [&](const auto&... assignmentForms) {
    // The keyword forms open with different words, so their order among themselves does not change
    // which one is chosen.
    return alt(p, assignmentForms..., ifForm, caseForm, null, returnForm, forLoop, whileLoop, plainLoop, exitForm,
               nextForm, reportForm, assertion, procedureCall, waitForm, selectedForm);
  };
  if (p.quiet && startsWithReservedWord(p)) return choice();
  // For "x := 1;" the signal head reads "x", misses "<=" and gives the input back; the variable
  // head then reads "x" again and finds ":=".
  return choice(signalAssignment, variableAssignment);
}

}  // namespace corvane::parser
