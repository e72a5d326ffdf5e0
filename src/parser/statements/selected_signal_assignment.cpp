#include "parser/statements/selected_signal_assignment.h"

#include <variant>
#include <vector>

#include "parser/lexical/keyword_parsers.h"
#include "parser/expressions/expression.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/punctuation.h"
#include "parser/statements/assignment_target.h"
#include "parser/statements/choices.h"
#include "parser/statements/waveform.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// The choice the tree keeps of a selected waveform: nullptr for "others", the expression of the
// choice, or the left bound of a range.
const syntax::Expression* keptChoice(const syntax::CaseMatch& match) {
  if (const auto* expression = std::get_if<syntax::CaseExpr>(&match)) return expression->value;
  if (const auto* range = std::get_if<syntax::CaseRange>(&match)) return range->range.left;
  return nullptr;
}

// One or more choices separated by "|", each "others", an expression or a range, as in a case
// alternative; the tree keeps the first (see keptChoice), the rest are read and not kept.
Outcome parseSelectedChoices(Parser& p, const syntax::Expression*& out) {
  Seq seq(p);
  syntax::CaseMatch first;
  if (!seq(parseCaseMatch(p, first))) return seq.fail();
  out = keptChoice(first);
  if (!seq(many(p, [](Parser& q) {
        Seq more(q);
        syntax::CaseMatch dropped;
        if (!more(choiceBar(q)) || !more(parseCaseMatch(q, dropped))) return more.fail();
        return more.ok();
      })))
    return seq.fail();
  return seq.ok();
}

// waveform "when" choice; only the first waveform may begin with "guarded" or a delay mechanism.
Outcome parseSelectedAlternative(Parser& p, bool first, syntax::SelectedWaveform& out) {
  Seq seq(p);
  if (!seq(first ? parseWaveform(p, out.waveform) : parseWaveformElements(p, out.waveform))) return seq.fail();
  if (!seq(reservedKw(p, Kw::When))) return seq.fail();
  if (!seq(parseSelectedChoices(p, out.choice))) return seq.fail();
  return seq.ok();
}

// The alternatives after "<=", separated by ",".
Outcome parseSelectedAlternatives(Parser& p, std::vector<syntax::SelectedWaveform>& out) {
  return nonEmptyCommaList(p, out, [&out](Parser& q, syntax::SelectedWaveform& alternative) {
    return parseSelectedAlternative(q, out.empty(), alternative);
  });
}

// head "<=" alternatives, without the ";".
Outcome parseSelectedAssignmentBody(Parser& p, syntax::WithSelect& out) {
  Seq seq(p);
  SelectedAssignmentHead head;
  if (!seq(parseSelectedAssignmentHead(p, head))) return seq.fail();
  if (!seq(symbol(p, Tok::LessEqual))) return seq.fail();
  std::vector<syntax::SelectedWaveform> alternatives;
  if (!seq(parseSelectedAlternatives(p, alternatives))) return seq.fail();
  out = syntax::WithSelect{head.selector, head.target, p.arena->copyList(alternatives)};
  return seq.ok();
}

// expression "when" choices
Outcome parseSelectedExpression(Parser& p, const syntax::Expression*& out) {
  Seq seq(p);
  const syntax::Expression* choice = nullptr;
  if (!seq(parseExpression(p, out)) || !seq(reservedKw(p, Kw::When)) || !seq(parseSelectedChoices(p, choice)))
    return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseSequentialSelectedAssignmentItem(Parser& p, bool& read) {
  Seq seq(p);
  SelectedAssignmentHead head;
  if (!seq(parseSelectedAssignmentHead(p, head))) return seq.fail();
  bool variable = false;
  if (!seq(alt(
          p,
          [&](Parser& q) {
            const Outcome r = symbol(q, Tok::ColonEqual);
            variable = isOk(r);
            return r;
          },
          [](Parser& q) { return symbol(q, Tok::LessEqual); })))
    return seq.fail();
  if (variable) {
    std::vector<const syntax::Expression*> values;
    if (!seq(nonEmptyCommaList(p, values, parseSelectedExpression))) return seq.fail();
  } else {
    std::vector<syntax::SelectedWaveform> alternatives;
    if (!seq(parseSelectedAlternatives(p, alternatives))) return seq.fail();
  }
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  read = true;
  return seq.ok();
}

Outcome parseSelectedAssignmentHead(Parser& p, SelectedAssignmentHead& out) {
  Seq seq(p);
  if (!seq(parseExpression(p, out.selector))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Select))) return seq.fail();
  if (!seq(parseAssignmentTarget(p, out.target))) return seq.fail();
  return seq.ok();
}

Outcome parseSelectedAssignmentItem(Parser& p, syntax::WithSelect& out) {
  Seq seq(p);
  if (!seq(parseSelectedAssignmentBody(p, out))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
