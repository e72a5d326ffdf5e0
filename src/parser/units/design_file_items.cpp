#include "parser/units/design_file_items.h"

#include "parser/kernel/token.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/recovery.h"
#include "parser/recovery/unit_start.h"
#include "parser/units/context_items.h"
#include "parser/units/design_unit.h"

namespace corvane::parser {

using namespace syntax;

Outcome parseTopItem(Parser& p, const ContextClause& context, Opt<Top>& out) {
  out = {};
  const SourcePos start = sourcePos(p.s);
  Opt<DesignUnit> unit;
  const Outcome r = recoverItem(
      p, [&](Parser& q) { return parseDesignUnit(q, unit); }, failArchTopTermConsume, unitStart);
  if (isOk(r) && unit) out = Top{context, Spanned<DesignUnit>{start, sourcePos(p.s), *unit}};
  return r;
}

Outcome parseDesignFileItems(Parser& p, std::vector<Spanned<Top>>& items, std::vector<Spanned<Top>>& cutShort) {
  Seq seq(p);
  for (bool first = true;; first = false) {
    const State at = p.s;
    if (isOk(endOfInput(p))) {
      // A design file holds at least one design unit: an empty one is an error at its end,
      // where a unit should begin.
      if (first) {
        Opt<DesignUnit> none;
        if (parseDesignUnit(p, none) == EmptyError) p.record(p.err);
        p.s = at;
      }
      break;
    }
    hintFailure(p, at);  // end of input stays expected here
    seq(EmptyOk);
    // A broken library or use clause is recorded and skipped to the next design unit, so one
    // missing ";" does not cost the units read before and after it.
    ContextClause context;
    bool contextRead = false;
    if (!seq(recoverItem(
            p, [&](Parser& q) { return withSpan(q, context, parseContextItem); }, failArchTopTermConsume,
            unitStart, &contextRead)))
      return seq.fail();
    if (!contextRead) continue;
    Opt<Top> top;
    p.unitCutShort = false;
    if (!seq(parseTopItem(p, context, top))) return seq.fail();
    if (top) (p.unitCutShort ? cutShort : items).push_back({sourcePos(at), sourcePos(p.s), *top});
    // Every unit begins with a keyword it consumes and every failure is skipped, so an iteration
    // always moves on; should one not, skip a token rather than record the same error forever.
    if (p.s.off == at.off && !seq(skipToken(p))) return seq.fail();
  }
  return seq.ok();
}

}  // namespace corvane::parser
