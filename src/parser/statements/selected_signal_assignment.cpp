#include "parser/statements/selected_signal_assignment.h"

#include <vector>

#include "parser/lexical/keyword_parsers.h"
#include "parser/expressions/expression.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/tokens.h"
#include "parser/statements/assignment_target.h"
#include "parser/statements/waveform.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// "others" (nullptr) or one expression.
Res parseSelectedChoice(Parser& p, const syntax::Expression*& out) {
  return alt(
      p,
      [&](Parser& p) {
        const Res r = reservedKw(p, Kw::Others);
        if (isOk(r)) out = nullptr;
        return r;
      },
      [&](Parser& p) { return parseExpression(p, out); });
}

// waveform "when" choice
Res parseSelectedAlternative(Parser& p, syntax::SelectedWaveform& out) {
  Seq seq(p);
  if (!seq(parseWaveform(p, out.waveform))) return seq.fail();
  if (!seq(reservedKw(p, Kw::When))) return seq.fail();
  if (!seq(parseSelectedChoice(p, out.choice))) return seq.fail();
  return seq.ok();
}

// head "<=" alternatives, without the ";".
Res parseSelectedAssignmentBody(Parser& p, syntax::WithSelect& out) {
  Seq seq(p);
  SelectedAssignmentHead head;
  if (!seq(parseSelectedAssignmentHead(p, head))) return seq.fail();
  if (!seq(symbol(p, Tok::LessEqual))) return seq.fail();
  std::vector<syntax::SelectedWaveform> alternatives;
  if (!seq(commaList(p, alternatives, parseSelectedAlternative))) return seq.fail();
  out = syntax::WithSelect{head.selector, head.target, p.arena->copyList(alternatives)};
  return seq.ok();
}

}  // namespace

Res parseSelectedAssignmentHead(Parser& p, SelectedAssignmentHead& out) {
  Seq seq(p);
  if (!seq(parseExpression(p, out.selector))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Select))) return seq.fail();
  if (!seq(parseAssignmentTarget(p, out.target))) return seq.fail();
  return seq.ok();
}

Res parseSelectedAssignmentItem(Parser& p, syntax::WithSelect& out) {
  Seq seq(p);
  if (!seq(parseSelectedAssignmentBody(p, out))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
