#include "parser/statements/signal_assignment.h"

#include <vector>

#include "parser/expressions/expression.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/statements/waveform.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using Pairs = std::vector<syntax::ConditionalWaveform>;

// "else" waveform "when" condition
Res parseElseWhenGroup(Parser& p, syntax::ConditionalWaveform& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Else))) return seq.fail();
  if (!seq(parseWaveform(p, out.waveform))) return seq.fail();
  if (!seq(reservedKw(p, Kw::When))) return seq.fail();
  if (!seq(parseExpression(p, out.condition))) return seq.fail();
  return seq.ok();
}

// "when" condition, then as many "else" waveform "when" condition groups as parse whole; the
// first waveform is already read. A group that breaks is given back and ends the chain; only a
// missing "else" is left as a hint. (A loop rather than the grammar's nesting of groups, so long
// chains cannot exhaust the stack; the result and the errors are the same.)
Res parseWhenElseChain(Parser& p, const syntax::WaveForm& first, Pairs& pairs) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::When))) return seq.fail();
  syntax::ConditionalWaveform pair{first, nullptr};
  if (!seq(parseExpression(p, pair.condition))) return seq.fail();
  pairs.push_back(pair);
  for (;;) {
    syntax::ConditionalWaveform next{};
    const State before = p.s;
    if (attempt(p, [&](Parser& p) { return parseElseWhenGroup(p, next); }) == EErr) {
      hintFailure(p, before);
      seq(EOk);
      break;
    }
    seq(COk);
    pairs.push_back(next);
  }
  return seq.ok();
}

// ["else" waveform]; never fails without consuming.
Res parseFinalElseWaveform(Parser& p, const syntax::WaveForm*& out) {
  out = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(reservedKw(p, Kw::Else))) return seq.fail();
    syntax::WaveForm waveform;
    if (!seq(parseWaveform(p, waveform))) return seq.fail();
    out = p.arena->make<syntax::WaveForm>(waveform);
    return seq.ok();
  });
}

// The conditional chain after the first waveform, or nothing (the plain form, "when" a hint).
Res parseConditionalWaveforms(Parser& p, const syntax::WaveForm& first, syntax::AssignmentValue& out) {
  return alt(
      p,
      [&](Parser& p) {
        Seq seq(p);
        Pairs pairs;
        if (!seq(parseWhenElseChain(p, first, pairs))) return seq.fail();
        const syntax::WaveForm* last = nullptr;
        if (!seq(parseFinalElseWaveform(p, last))) return seq.fail();
        out = syntax::WhenElse{p.arena->copyList(pairs), last};
        return seq.ok();
      },
      [&](Parser& p) {
        out = first;
        return p.okEmpty();
      });
}

}  // namespace

Res parseSignalAssignmentBody(Parser& p, syntax::AssignmentValue& out) {
  Seq seq(p);
  syntax::WaveForm first;
  if (!seq(parseWaveform(p, first))) return seq.fail();
  if (!seq(parseConditionalWaveforms(p, first, out))) return seq.fail();
  return seq.ok();
}

Res parseSignalAssignment(Parser& p, syntax::AssignmentValue& out) {
  Seq seq(p);
  if (!seq(parseSignalAssignmentBody(p, out))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
