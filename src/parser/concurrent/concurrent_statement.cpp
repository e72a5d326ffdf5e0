/*
 * Chooses among the concurrent statement forms and wraps the node that was read, together with its
 * label, into one statement type. A statement is first tried with a label, then without; both ways
 * share the small form functions, which differ mainly in the parser they run and the wrapper they
 * build. Generates, blocks and instantiations are offered only after a label. A successful outcome
 * does not promise a statement: `out` can stay empty, so callers must test it as well.
 */
#include "parser/concurrent/concurrent_statement.h"
#include "parser/expressions/procedure_call.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/with_span.h"
#include "parser/statements/psl.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/statements/assertion.h"
#include "parser/concurrent/block_statement.h"
#include "parser/concurrent/case_generate.h"
#include "parser/recovery/committed_construct.h"
#include "parser/concurrent/component_instantiation.h"
#include "parser/concurrent/concurrent_statement_start.h"
#include "parser/concurrent/entity_instantiation.h"
#include "parser/concurrent/for_generate.h"
#include "parser/concurrent/if_generate.h"
#include "parser/concurrent/process_statement.h"
#include "parser/statements/selected_signal_assignment.h"
#include "parser/statements/signal_assignment.h"
#include "parser/statements/statement_label.h"

namespace corvane::parser {

using namespace syntax;

namespace {

using Statement = Opt<ArchConcurrentStatement>;

// Runs `form(p, node)` and wraps a present node with its label into the statement `Wrapper`.
template <class Wrapper, class Node, class LabelText, class Form>
Outcome labelledForm(Parser& p, const Spanned<LabelText>& label, Statement& out, Form&& form) {
  Opt<Node> node;
  const Outcome r = form(p, node);
  // An outcome can be good with no node, when a broken statement was recorded and skipped. `out`
  // is then left empty, but the good outcome lets the caller carry on with the next statement.
  if (isOk(r) && node) out = ArchConcurrentStatement{Wrapper{{label, *node}}};
  return r;
}

Outcome signalAssignmentForm(Parser& p, const Spanned<Opt<std::string_view>>& label, Statement& out) {
  return labelledForm<ArchContinuousAssignment, ContinuousAssignment>(
      p, label, out, [](Parser& q, Opt<ContinuousAssignment>& node) {
        // The shared assignment parser is given the point where reading may resume after an error,
        // here the start of a concurrent statement.
        return parseSignalAssignmentStatement(q, parseConcurrentStatementStart, node);
      });
}

Outcome selectedAssignmentForm(Parser& p, const Spanned<Opt<std::string_view>>& label, Statement& out) {
  return labelledForm<ArchWithSelect, WithSelect>(p, label, out, [](Parser& q, Opt<WithSelect>& node) {
    return parseSelectedSignalAssignment(q, parseConcurrentStatementStart, node);
  });
}

Outcome processForm(Parser& p, const Spanned<Opt<std::string_view>>& label, Statement& out) {
  // A process without a label gets a name made from the current offset. This has to happen before
  // the process is read, because reading moves the offset.
  const OwnName own = label.value ? OwnName(label.value) : ownNameOfUnlabelled(p, p.s.off);
  return labelledForm<ArchProcess, Process>(p, label, out, [&](Parser& q, Opt<Process>& node) {
    return parseProcessStatement(q, parseConcurrentStatementStart, own, node);
  });
}

Outcome assertionForm(Parser& p, const Spanned<Opt<std::string_view>>& label, Statement& out) {
  return labelledForm<ArchAssert, Assert>(
      p, label, out, [](Parser& q, Opt<Assert>& node) { return parseAssertion(q, parseConcurrentStatementStart, node); });
}

Outcome procedureCallForm(Parser& p, const Spanned<Opt<std::string_view>>& label, Statement& out) {
  return labelledForm<ArchProcedureCall, ProcedureCall>(p, label, out, [](Parser& q, Opt<ProcedureCall>& node) {
    // This parser takes no resume point and fills a plain value rather than an optional one, so
    // the call is kept locally and becomes a node only when the whole statement, semicolon
    // included, was read.
    ProcedureCall call{};
    const Outcome res = parseProcedureCallStatement(q, call);
    if (isOk(res)) node = call;
    return res;
  });
}

// A PSL directive, kept for its label alone.
Outcome pslDirectiveForm(Parser& p, const Spanned<Opt<std::string_view>>& label, Statement& out) {
  // The directive yields no node, so labelledForm does not fit and the wrapper is built from the
  // label directly.
  const Outcome r = parsePslDirective(p);
  if (isOk(r)) out = ArchConcurrentStatement{ArchPslDirective{label}};
  return r;
}

// "postponed" and the statement it postpones; the tree keeps the statement as if it stood alone.
Outcome postponedStatement(Parser& p, const Spanned<Opt<std::string_view>>& label, Statement& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Postponed))) return seq.fail();
  // The forms see the text after "postponed", while `label` still holds what stood before it.
  // Generates, blocks and instantiations are not offered here, so "postponed" before one of them
  // fails.
  if (!seq(alt(
          p, [&](Parser& q) { return pslDirectiveForm(q, label, out); },
          [&](Parser& q) { return signalAssignmentForm(q, label, out); },
          [&](Parser& q) { return selectedAssignmentForm(q, label, out); },
          [&](Parser& q) { return processForm(q, label, out); }, [&](Parser& q) { return procedureCallForm(q, label, out); },
          [&](Parser& q) { return assertionForm(q, label, out); })))
    return seq.fail();
  return seq.ok();
}

// The statements without a label: their label span is empty at the statement's start.
Outcome parseUnlabelledConcurrentStatement(Parser& p, Statement& out) {
  const SourcePos at = sourcePos(p.s);
  const Spanned<Opt<std::string_view>> noLabel{at, at, {}};
  // atKeyword only looks; the word itself is read by postponedStatement. Once it is seen, the
  // other forms are no longer tried.
  if (atKeyword(p, Kw::Postponed)) return postponedStatement(p, noLabel, out);
  // A PSL declaration is accepted without being given `out`, so it succeeds and leaves no
  // statement behind.
  return alt(
      p, [&](Parser& q) { return pslDirectiveForm(q, noLabel, out); }, parsePslDeclaration,
      [&](Parser& q) { return signalAssignmentForm(q, noLabel, out); },
      [&](Parser& q) { return selectedAssignmentForm(q, noLabel, out); },
      [&](Parser& q) { return processForm(q, noLabel, out); },
      [&](Parser& q) { return procedureCallForm(q, noLabel, out); },
      [&](Parser& q) { return assertionForm(q, noLabel, out); });
}

}  // namespace

Outcome parseProcedureCallStatement(Parser& p, ProcedureCall& out) {
  Seq seq(p);
  if (!seq(parseProcedureCall(p, out))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

Outcome parseConcurrentStatement(Parser& p, Statement& out) {
  // Generates and blocks hold concurrent statements of their own, so this function can be entered
  // again from within itself. The guard limits that depth, and it has to live until the function
  // returns to cover the nested reads.
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  out = {};
  // Built on the first call and reused afterwards.
  static const ItemId kStatementLabel = labelItem(Label::ArchitectureBodyStatement);
  // Either form can open with an identifier: in "s1 : a <= b;" it is the label, in "a <= b;" the
  // target. The label is therefore tried first, and the text is read as an unlabelled statement
  // when no label is found.
  return alt(
      p,
      [&](Parser& q) {
        Spanned<std::string_view> label;
        Seq seq(q);
        if (!seq(parseLocatedStatementLabel(q, label))) return seq.fail();
        if (!seq(parseLabelledConcurrentStatement(q, label, out))) return seq.fail();
        return seq.ok();
      },
      [&](Parser& q) { return parser::label(q, kStatementLabel, [&](Parser& r) { return parseUnlabelledConcurrentStatement(r, out); }); });
}

Outcome parseLabelledConcurrentStatement(Parser& p, const Spanned<std::string_view>& label, Statement& out) {
  out = {};
  // The same label and span in optional form, for the statements that may also stand without one,
  // such as processes and assignments. Generates, blocks and instantiations take `label` itself.
  const Spanned<Opt<std::string_view>> optionalLabel{label.start, label.end, Opt<std::string_view>(label.value)};
  static const ItemId kStatementLabel = labelItem(Label::ArchitectureBodyStatement);
  // A labelled construct whose "end" may repeat the label.
  const auto withLabel = [&](auto form) {
    // `form` is copied because it is a parameter of withLabel, which has returned by the time the
    // inner function runs; `label` outlives the whole parse and can be referenced. The generic
    // `node` lets one adapter serve the different node types.
    return [&label, form](Parser& r, auto& node) { return form(r, OwnName(label.value), node); };
  };
  return parser::label(p, kStatementLabel, [&](Parser& q) {
    // These two keywords settle the form by themselves, so they are checked before the
    // alternatives.
    if (atKeyword(q, Kw::Postponed)) return postponedStatement(q, optionalLabel, out);
    if (atKeyword(q, Kw::Configuration)) {
      return labelledForm<ArchConfigurationInstantiation, ConfigurationInstantiation>(
          q, label, out, [](Parser& r, Opt<ConfigurationInstantiation>& node) {
            return recoverAfterKeywordThrough(r, Kw::Configuration, symSemicolonTerm, parseConcurrentStatementStart,
                                              node, parseConfigurationInstantiationStatement);
          });
    }
    // The order matters: an instantiation commits as soon as it has read a unit name, so signal
    // assignments come before it. Otherwise "s1 : a <= b;" would take "a" as the unit and break at
    // "<=". Procedure calls have no entry of their own, because "s1 : add (a);" is read by the
    // instantiation parser, which returns it as a call with an optional label.
    return alt(
        q, [&](Parser& r) { return pslDirectiveForm(r, optionalLabel, out); },
        [&](Parser& r) {
          return labelledForm<ArchGenerate, ForGenerate>(r, label, out, withLabel(parseForGenerateStatement));
        },
        [&](Parser& r) {
          return labelledForm<ArchIfGenerate, IfGenerate>(r, label, out, withLabel(parseIfGenerateStatement));
        },
        [&](Parser& r) {
          return labelledForm<ArchCaseGenerate, CaseGenerate>(r, label, out, withLabel(parseCaseGenerateStatement));
        },
        [&](Parser& r) { return labelledForm<ArchBlock, Block>(r, label, out, withLabel(parseBlockStatement)); },
        [&](Parser& r) { return signalAssignmentForm(r, optionalLabel, out); },
        [&](Parser& r) { return parseComponentInstantiationStatement(r, label, out); },
        [&](Parser& r) {
          return labelledForm<ArchEntityInstantiation, EntityInstantiation>(
              r, label, out, [](Parser& s, Opt<EntityInstantiation>& node) {
                return recoverAfterKeywordThrough(s, Kw::Entity, symSemicolonTerm, parseConcurrentStatementStart, node,
                                                  parseEntityInstantiationStatement);
              });
        },
        [&](Parser& r) { return selectedAssignmentForm(r, optionalLabel, out); },
        [&](Parser& r) { return processForm(r, optionalLabel, out); },
        [&](Parser& r) { return assertionForm(r, optionalLabel, out); });
  });
}

}  // namespace corvane::parser
