#include "parser/units/design_file_items.h"

#include "parser/kernel/token.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/located.h"
#include "parser/lexical/recovery.h"
#include "parser/units/context_items.h"
#include "parser/units/design_unit.h"

namespace corvane::parser {

using namespace syntax;

Res parseTopItem(Parser& p, const ContextClause& context, Opt<Top>& out) {
  out = {};
  const SourcePos start = sourcePos(p.s);
  Opt<DesignUnit> unit;
  const Res r = recoverItem(
      p, [&](Parser& q) { return parseDesignUnit(q, unit); }, failArchTopTermConsume, designUnitStop);
  if (isOk(r) && unit) out = Top{context, Info<DesignUnit>{start, sourcePos(p.s), *unit}};
  return r;
}

Res parseDesignFileItems(Parser& p, std::vector<Info<Top>>& items) {
  Seq seq(p);
  for (;;) {
    const State at = p.s;
    if (isOk(endOfInput(p))) break;
    p.h = toHints(p.err, at);  // end of input stays expected here
    seq(EOk);
    ContextClause context;
    if (!seq(withInfo(p, context, parseContextItem))) return seq.fail();
    Opt<Top> top;
    if (!seq(parseTopItem(p, context, top))) return seq.fail();
    if (top) items.push_back({sourcePos(at), sourcePos(p.s), *top});
    // Every unit begins with a keyword it consumes and every failure is skipped, so an iteration
    // always moves on; should one not, skip a token rather than record the same error forever.
    if (p.s.off == at.off && !seq(skipToken(p))) return seq.fail();
  }
  return seq.ok();
}

}  // namespace corvane::parser
