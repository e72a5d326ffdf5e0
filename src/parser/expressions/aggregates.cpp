#include "parser/kernel/small_vector.h"
#include "parser/expressions/aggregates.h"
#include "parser/expressions/expression.h"
#include "parser/expressions/ranges.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/fixed_nodes.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::Choice;
using syntax::ElementAssociation;
using syntax::Expression;

// "others" "=>" value.
Outcome parseOthersForm(Parser& p, const Expression*& value) {
  Seq seq(p);
  if (!seq(parseOthersAssociation(p))) return seq.fail();
  if (!seq(symbol(p, Tok::Arrow))) return seq.fail();
  if (!seq(parseExpression(p, value))) return seq.fail();
  return seq.ok();
}

// Whether an expression is a simple expression, as a choice is: no relation, logical operation
// or "??" outside parentheses.
ElementAssociation association(Parser& p, const SmallVector<Choice>& choices, const Expression* value) {
  if (choices.empty()) return ElementAssociation{nullptr, value};
  return ElementAssociation{p.arena->make<syntax::List<Choice>>(p.arena->copyList(choices)), value};
}

}  // namespace

Outcome parseElementAssociation(Parser& p, ElementAssociation& out) {
  return alt(
      p,
      [&](Parser& p) {
        Seq seq(p);
        const Expression* leading = nullptr;
        if (!seq(parseExpression(p, leading))) return seq.fail();
        if (!seq(continueElementAssociation(p, leading, out))) return seq.fail();
        return seq.ok();
      },
      [&](Parser& p) {
        const Expression* value = nullptr;
        const Outcome r = parseOthersForm(p, value);
        if (isOk(r)) out = othersAssociation(value);
        return r;
      });
}

// The grammar reads a choice list right-recursively: after every "|" a whole element association
// follows, whose choices go behind the one before the "|". This loop reads the same tokens in the
// same order within one sequence, so a list of any length costs no stack, and the consumed flag,
// the errors and the hints come out as the nested reading gives them.
Outcome continueElementAssociation(Parser& p, const Expression* leading, ElementAssociation& out) {
  SmallVector<Choice> choices;
  Seq seq(p);
  const Expression* lead = leading;
  for (;;) {
    // Only a simple expression is a choice: any other is a positional value, and a "=>", "|" or
    // direction after it is refused by what follows the association.
    if (!isSimpleExpression(*lead)) {
      if (!choices.empty()) {  // after "|"
        seq(p.failChunk(1, ExpSet()));
        return seq.fail();
      }
      p.h = Hints();
      seq(EmptyOk);
      out = association(p, choices, lead);
      return seq.ok();
    }
    // The leading expression of this association is a range's left bound when a direction follows.
    const State afterLead = p.s;
    Err noDirection;
    bool isRange = false;
    syntax::RangeDirection direction{};
    if (atKeyword(p, Kw::Range)) {
      // A subtype indication as the range (`natural range 0 to 1 => ...`): the range is kept.
      syntax::Range range{};
      if (!seq(reservedKw(p, Kw::Range)) || !seq(parseDirectedRange(p, range))) return seq.fail();
      choices.push_back(syntax::RangeKey{range});
      isRange = true;
    } else if (const Outcome d = parseDirection(p, direction); d == EmptyError) {
      noDirection = p.err;
      p.s = afterLead;
      choices.push_back(syntax::ExpressionKey{lead});
    } else {
      if (!seq(d)) return seq.fail();
      const Expression* right = nullptr;
      if (!seq(parseSimpleExpression(p, right))) return seq.fail();
      choices.push_back(syntax::RangeKey{syntax::Range{direction, lead, right}});
      isRange = true;
    }

    // "|" and a further association, else "=>" and the value.
    const State afterChoice = p.s;
    const Outcome bar = choiceBar(p);
    if (isOk(bar)) {
      seq(bar);
      const State atNext = p.s;
      const Expression* next = nullptr;
      const Outcome e = parseExpression(p, next);
      if (isOk(e)) {
        seq(e);
        lead = next;
        if (!isSimpleExpression(*next)) p.s = atNext;  // refused where it begins
        continue;
      }
      if (e == ConsumedError) {
        seq(e);
        return seq.fail();
      }
      const Err noExpression = p.err;
      const State failedAt = p.s;
      p.s = atNext;
      const Expression* value = nullptr;
      const Outcome o = parseOthersForm(p, value);
      if (isOk(o)) {
        seq(o);
        choices.push_back(syntax::Others{});
        out = association(p, choices, value);
        return seq.ok();
      }
      p.mergeErr(noExpression);
      if (failedAt.off > p.s.off) p.s = failedAt;
      seq(o);
      return seq.fail();
    }
    if (bar == ConsumedError) {  // an unclosed comment after "|"
      seq(bar);
      return seq.fail();
    }
    const Err noBar = p.err;
    p.s = afterChoice;
    const Outcome arrow = symbol(p, Tok::Arrow);
    if (isOk(arrow)) {
      seq(arrow);
      const Expression* value = nullptr;
      if (!seq(parseExpression(p, value))) return seq.fail();
      out = association(p, choices, value);
      return seq.ok();
    }
    if (arrow == ConsumedError) {
      seq(arrow);
      return seq.fail();
    }
    p.mergeErr(noBar);
    p.s = afterChoice;
    if (isRange) {  // a range must be followed by "|" or "=>"
      seq(EmptyError);
      return seq.fail();
    }
    // Neither: the leading expression is the value of a positional association.
    choices.pop_back();
    if (p.quiet) p.h = Hints();
    else p.h = toHints(mergeErrors(p.err, noDirection, p.text), afterLead);
    seq(EmptyOk);
    out = association(p, choices, lead);
    return seq.ok();
  }
}

Outcome parseElementAssociations(Parser& p, SmallVector<ElementAssociation>& out) {
  return nonEmptyCommaList(p, out, parseElementAssociation);
}

Outcome parseParenChoiceList(Parser& p, SmallVector<ElementAssociation>& out) {
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  if (!seq(parseElementAssociations(p, out))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
