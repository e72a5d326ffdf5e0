/*
 * Reads the right-hand side of a signal assignment from the outside in: the options that stand
 * once in front, then a comma list whose elements are each a value and an optional time. The list
 * can also be entered directly, for waveforms that have no options of their own.
 */
#include "parser/kernel/small_vector.h"
#include "parser/statements/waveform.h"

#include <vector>

#include "parser/expressions/expression.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lists.h"
#include "parser/statements/delay_mechanism.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// ["after" time]; never fails without consuming. A physical literal's unit belongs to the time
// expression, so a name after it is where the statement's ";" was wanted.
Outcome parseAfterClause(Parser& p, const syntax::Expression*& time) {
  // Null stays the mark of an element without "after".
  time = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(reservedKw(p, Kw::After))) return seq.fail();
    if (!seq(parseExpression(p, time))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Outcome parseWaveformElement(Parser& p, syntax::WaveFormElement& out) {
  Seq seq(p);
  if (!seq(parseExpression(p, out.elementValue))) return seq.fail();
  if (!seq(parseAfterClause(p, out.afterTime))) return seq.fail();
  return seq.ok();
}

Outcome parseWaveform(Parser& p, syntax::WaveForm& out) {
  Seq seq(p);
  // The word is read and nothing in `out` records it.
  if (!seq(optional(p, [](Parser& p) { return reservedKw(p, Kw::Guarded); }))) return seq.fail();
  if (!seq(parseDelayMechanism(p, out.delayMechanism))) return seq.fail();
  if (!seq(parseWaveformElements(p, out))) return seq.fail();
  return seq.ok();
}

Outcome parseWaveformElements(Parser& p, syntax::WaveForm& out) {
  SmallVector<syntax::WaveFormElement> elements;
  // "'1' after 5 ns, '0'" gives two elements, the second with a null time.
  const Outcome r = nonEmptyCommaList(p, elements, parseWaveformElement);
  // Copied on success only: after a failure `out.elements` is what it was before the call.
  if (isOk(r)) out.elements = p.arena->copyList(elements);
  return r;
}

}  // namespace corvane::parser
