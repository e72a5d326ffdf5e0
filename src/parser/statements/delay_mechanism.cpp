/*
 * Tries the inertial form, then "transport", then an empty branch that makes absence a success.
 */
#include "parser/statements/delay_mechanism.h"

#include "parser/expressions/expression.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"

namespace corvane::parser {
namespace {

// ["reject" time] "inertial"
Outcome parseInertialDelay(Parser& p) {
  Seq seq(p);
  // "reject" and its time are optional as a pair: without the word, "inertial" is tried at the
  // same place, but a broken time after it fails the whole.
  const Outcome reject = optional(p, [](Parser& p) {
    Seq inner(p);
    if (!inner(reservedKw(p, Kw::Reject))) return inner.fail();
    const syntax::Expression* dropped = nullptr;
    if (!inner(parseExpression(p, dropped))) return inner.fail();
    return inner.ok();
  });
  if (!seq(reject)) return seq.fail();
  if (!seq(reservedKw(p, Kw::Inertial))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseDelayMechanism(Parser& p, syntax::Opt<syntax::DelayMechanism>& out) {
  // Cleared first because the empty branch sets nothing, and a reused `out` would keep its old
  // value.
  out = {};
  return alt(
      p,
      [&](Parser& p) {
        // "reject 2 ns transport" fails here after consuming, so the transport branch is not
        // tried.
        const Outcome r = parseInertialDelay(p);
        if (isOk(r)) out = syntax::DelayMechanism::Inertial;
        return r;
      },
      [&](Parser& p) {
        const Outcome r = reservedKw(p, Kw::Transport);
        if (isOk(r)) out = syntax::DelayMechanism::Transport;
        return r;
      },
      [](Parser& p) { return p.okEmpty(); });
}

}  // namespace corvane::parser
