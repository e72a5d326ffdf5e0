#include "parser/statements/signal_assignment.h"

#include <span>
#include <string_view>
#include <vector>

#include "parser/expressions/expression.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/plain_word.h"
#include "parser/statements/waveform.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using Pairs = std::vector<syntax::ConditionalWaveform>;

// "else" waveform "when" condition
Outcome parseElseWhenGroup(Parser& p, syntax::ConditionalWaveform& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Else))) return seq.fail();
  if (!seq(parseWaveformElements(p, out.waveform))) return seq.fail();
  if (!seq(reservedKw(p, Kw::When))) return seq.fail();
  if (!seq(parseExpression(p, out.condition))) return seq.fail();
  return seq.ok();
}

// "when" condition, then as many "else" waveform "when" condition groups as parse whole; the
// first waveform is already read. A group that breaks is given back and ends the chain; only a
// missing "else" is left as a hint. (A loop rather than the grammar's nesting of groups, so long
// chains cannot exhaust the stack; the result and the errors are the same.)
Outcome parseWhenElseChain(Parser& p, const syntax::WaveForm& first, Pairs& pairs) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::When))) return seq.fail();
  syntax::ConditionalWaveform pair{first, nullptr};
  if (!seq(parseExpression(p, pair.condition))) return seq.fail();
  pairs.push_back(pair);
  for (;;) {
    syntax::ConditionalWaveform next{};
    const State before = p.s;
    if (attempt(p, [&](Parser& p) { return parseElseWhenGroup(p, next); }) == EmptyError) {
      hintFailure(p, before);
      seq(EmptyOk);
      break;
    }
    seq(ConsumedOk);
    pairs.push_back(next);
  }
  return seq.ok();
}

// ["else" waveform]; never fails without consuming.
Outcome parseFinalElseWaveform(Parser& p, const syntax::WaveForm*& out) {
  out = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(reservedKw(p, Kw::Else))) return seq.fail();
    syntax::WaveForm waveform;
    if (!seq(parseWaveformElements(p, waveform))) return seq.fail();
    out = p.arena->make<syntax::WaveForm>(waveform);
    return seq.ok();
  });
}

// The conditional chain after the first waveform, or nothing (the plain form, "when" a hint).
Outcome parseConditionalWaveforms(Parser& p, const syntax::WaveForm& first, syntax::AssignmentValue& out) {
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

constexpr Kw kForceModes[] = {Kw::In, Kw::Out};

// The word read as a keyword (it is no reserved word of VHDL-93), then "in" or "out", optional
// or not; `mode` tells whether one was read.
Outcome parseForceHead(Parser& p, bool modeRequired, bool& mode) {
  Seq seq(p);
  std::string_view word;
  if (!seq(parseIdentifier(p, word))) return seq.fail();
  size_t chosen = 0;
  auto modeWord = [&](Parser& q) { return keywordChoice(q, kForceModes, chosen); };
  if (!seq(modeRequired ? modeWord(p) : optional(p, modeWord, &mode))) return seq.fail();
  if (modeRequired) mode = true;
  return seq.ok();
}

// Whether a force without a mode may go on with "(", "+" or "-": where "force" is a name,
// "force(1)" and "force - 1" are expressions, so that reading comes first.
enum class AfterForce : uint8_t { NoSign, AnyExpression };

// "force" ["in" | "out"] expression [conditional chain] ";", the value kept as the waveform of
// one element. Without a mode, an expression that begins with "(", "+" or "-" is read only as
// `after` allows.
Outcome parseForceAssignment(Parser& p, AfterForce after, syntax::AssignmentValue& out) {
  Seq seq(p);
  bool mode = false;
  if (!seq(parseForceHead(p, false, mode))) return seq.fail();
  if (!mode && after == AfterForce::NoSign && !p.atEnd() && (p.peek() == '(' || p.peek() == '+' || p.peek() == '-'))
    return ConsumedError;  // the caller gives the input back
  syntax::WaveFormElement element{};
  if (!seq(parseExpression(p, element.elementValue))) return seq.fail();
  const syntax::WaveForm first{{}, p.arena->copyList(std::span<const syntax::WaveFormElement>(&element, 1))};
  if (!seq(parseConditionalWaveforms(p, first, out)) || !seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

// "release" ("in" | "out") ";". Without a mode "release" is left to the plain form, where it
// reads as a name.
Outcome parseReleaseAssignment(Parser& p) {
  Seq seq(p);
  bool mode = false;
  if (!seq(parseForceHead(p, true, mode)) || !seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseSequentialSignalAssignment(Parser& p, syntax::AssignmentValue& out, bool& released) {
  released = false;
  // Tried whole, so that where they do not read the plain form reads as it always has.
  if (plainWordIs(p, "force")) {
    if (attempt(p, [&](Parser& q) { return parseForceAssignment(q, AfterForce::NoSign, out); }) == ConsumedOk)
      return ConsumedOk;
    // The plain form first; where it fails, "force" is the keyword before an aggregate or a signed
    // value (`force (s'range => '0')`), and the plain form's error stands when that fails too.
    const State start = p.s;
    const Outcome plain = parseSignalAssignment(p, out);
    if (plain != ConsumedError) return plain;
    const State failedAt = p.s;
    const Err plainError = p.err;
    p.s = start;
    if (attempt(p, [&](Parser& q) { return parseForceAssignment(q, AfterForce::AnyExpression, out); }) == ConsumedOk)
      return ConsumedOk;
    // The farther error of the two stands.
    if (p.err.at.off > plainError.at.off) {
      p.s = p.err.at;
      return ConsumedError;
    }
    p.s = failedAt;
    p.err = plainError;
    return plain;
  } else if (plainWordIs(p, "release")) {
    if (attempt(p, parseReleaseAssignment) == ConsumedOk) {
      released = true;
      return ConsumedOk;
    }
  }
  return parseSignalAssignment(p, out);
}

Outcome parseSignalAssignmentBody(Parser& p, syntax::AssignmentValue& out) {
  Seq seq(p);
  syntax::WaveForm first;
  if (!seq(parseWaveform(p, first))) return seq.fail();
  if (!seq(parseConditionalWaveforms(p, first, out))) return seq.fail();
  return seq.ok();
}

Outcome parseSignalAssignment(Parser& p, syntax::AssignmentValue& out) {
  Seq seq(p);
  if (!seq(parseSignalAssignmentBody(p, out))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
