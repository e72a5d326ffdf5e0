#pragma once

#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/expressions.h"
#include "syntax/forward.h"
#include "syntax/spanned.h"
#include "syntax/list.h"
#include "syntax/names.h"
#include "syntax/opt.h"
#include "syntax/types.h"

namespace corvane::syntax {

// A statement with the label written before it. The statement has no span of
// its own: its span is that of the list item holding the Labelled value.
template <class Label, class Statement>
struct Labelled {
  Spanned<Label> label;
  Statement statement;
};

// Optional-label form: when no label is written the Spanned holds no text.
template <class Statement>
using OptionallyLabelled = Labelled<Opt<std::string_view>, Statement>;

// Required-label form (instantiations, blocks, generate statements).
template <class Statement>
using RequiredLabelled = Labelled<std::string_view, Statement>;

// Every list of sequential statements, in source order.
using StatementList = List<Spanned<OptionallyLabelled<SequentialStatement>>>;

enum class DelayMechanism : uint8_t { Transport, Inertial };

struct WaveFormElement {
  const Expression* elementValue;
  const Expression* afterTime;  // nullptr when absent
};

struct WaveForm {
  Opt<DelayMechanism> delayMechanism;
  List<WaveFormElement> elements;
};

// waveform "when" condition
struct ConditionalWaveform {
  WaveForm waveform;
  const Expression* condition;
};

struct WhenElse {
  List<ConditionalWaveform> conditionalWaveforms;
  const WaveForm* elseWaveform;  // nullptr when absent
};

// The target of a signal or variable assignment.
struct NamedTarget {
  StorageObject targetObject;
};
struct AggregateTarget {
  List<StorageObject> targetObjects;
};
struct AssignmentTarget : std::variant<NamedTarget, AggregateTarget> {
  using variant::variant;
};

// The right-hand side of a signal assignment: a conditional chain when at
// least one "when" follows the first waveform, else the single waveform.
using AssignmentValue = std::variant<WhenElse, WaveForm>;

struct ContinuousAssignment {
  AssignmentTarget target;
  AssignmentValue value;
};

struct VariableAssignment {
  AssignmentTarget target;
  const Expression* value;
};

struct ProcedureCall {
  Spanned<InstComponent> procedure;
  PortMap arguments;  // empty when no association list is written
};

struct CaseExpr {
  const Expression* value;
};
struct CaseRange {
  Range range;
};
struct CaseOthers {};
struct CaseMatch : std::variant<CaseExpr, CaseRange, CaseOthers> {
  using variant::variant;
};

struct ProcessIf {
  Spanned<const Expression*> condition;
  StatementList statements;
};

struct IfStatement {
  Spanned<ProcessIf> ifBranch;
  List<Spanned<ProcessIf>> elsifBranches;
  Opt<StatementList> elseStatements;  // present and possibly empty after "else"
};

struct ProcessCase {
  List<CaseMatch> choices;
  StatementList statements;
};

struct ProcessCaseStatement {
  Spanned<const Expression*> selector;
  List<Spanned<ProcessCase>> alternatives;
};

struct Loop {
  StatementList statements;
};

struct ForLoop {
  std::string_view parameter;
  RangeConstraint range;
  StatementList statements;
};

struct WhileLoop {
  const Expression* condition;
  StatementList statements;
};

struct Exit {
  Opt<std::string_view> loopLabel;
  const Expression* condition;  // nullptr when absent
};

struct Next {
  Opt<std::string_view> loopLabel;
  const Expression* condition;  // nullptr when absent
};

struct Report {
  const Expression* message;
  const Expression* severity;  // nullptr when absent
};

struct Assert {
  const Expression* condition;
  const Expression* report;    // nullptr when absent
  const Expression* severity;  // nullptr when absent
};

struct Wait {
  Opt<List<Name>> sensitivity;
  const Expression* condition;  // nullptr when absent
  const Expression* timeout;    // nullptr when absent
};

struct SequentialSignalAssign {
  ContinuousAssignment assignment;
};
struct SequentialVarAssign {
  VariableAssignment assignment;
};
struct SequentialIf {
  IfStatement ifStatement;
};
struct SequentialCase {
  ProcessCaseStatement caseStatement;
};
struct SequentialNull {};
struct SequentialReturn {
  const Expression* returnValue;  // nullptr for a plain "return;"
};
struct SequentialForLoop {
  ForLoop loop;
};
struct SequentialWhileLoop {
  WhileLoop loop;
};
struct SequentialLoop {
  Loop loop;
};
struct SequentialExit {
  Exit exit;
};
struct SequentialNext {
  Next next;
};
struct SequentialReport {
  Report report;
};
struct SequentialAssert {
  Assert assertion;
};
struct SequentialProcedureCall {
  ProcedureCall call;
};
struct SequentialWait {
  Wait wait;
};

struct SequentialStatement
    : std::variant<SequentialSignalAssign, SequentialVarAssign, SequentialIf, SequentialCase, SequentialNull,
                   SequentialReturn, SequentialForLoop, SequentialWhileLoop, SequentialLoop, SequentialExit,
                   SequentialNext, SequentialReport, SequentialAssert, SequentialProcedureCall,
                   SequentialWait> {
  using variant::variant;
};

static_assert(std::is_trivially_destructible_v<SequentialStatement>);
static_assert(std::is_trivially_destructible_v<Spanned<OptionallyLabelled<SequentialStatement>>>);

}  // namespace corvane::syntax
