/*
 * Reads the expression parts of statements once the caller has consumed the opening keyword or the
 * target. The heads of compound statements stop behind their expression, whereas the return and
 * variable assignment parsers also take the closing ";", so they can serve as the whole rest of a
 * statement under recovery. In a conditional assignment the values after the first are parsed only
 * to get past them.
 */
#include "parser/statements/statement_heads.h"

#include "parser/expressions/expression.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/with_span.h"

namespace corvane::parser {
namespace {

Outcome parseLocatedExpression(Parser& p, syntax::Spanned<const syntax::Expression*>& out) {
  return withSpan(p, out, [](Parser& p, const syntax::Expression*& e) { return parseExpression(p, e); });
}

// The rest of a conditional variable assignment after its first value: "when" condition, then
// "else" value "when" condition as often as written, and an optional last "else" value. Read
// and dropped: the assignment keeps its first value. Absent (with "when" pending) when no
// "when" follows.
Outcome parseConditionalValues(Parser& p) {
  // `optional` turns a missing "when" into an empty success, so "x := 1;" goes straight on to its
  // ";".
  return optional(p, [](Parser& p) {
    const syntax::Expression* dropped = nullptr;
    Seq seq(p);
    if (!seq(reservedKw(p, Kw::When))) return seq.fail();
    if (!seq(parseExpression(p, dropped))) return seq.fail();
    // For "a when c else b when d else e", "a" and "c" are already read here. The first turn reads
    // "else b when d"; the second reads "else e", finds no "when" and stops.
    for (;;) {
      bool orElse = false;
      if (!seq(optional(p, [](Parser& p) { return reservedKw(p, Kw::Else); }, &orElse))) return seq.fail();
      if (!orElse) break;
      if (!seq(parseExpression(p, dropped))) return seq.fail();
      bool when = false;
      if (!seq(optional(p, [](Parser& p) { return reservedKw(p, Kw::When); }, &when))) return seq.fail();
      if (!when) break;
      if (!seq(parseExpression(p, dropped))) return seq.fail();
    }
    return seq.ok();
  });
}

}  // namespace

Outcome parseIfCondition(Parser& p, syntax::Spanned<const syntax::Expression*>& out) {
  return parseLocatedExpression(p, out);
}

Outcome parseCaseHead(Parser& p, syntax::Spanned<const syntax::Expression*>& out) { return parseLocatedExpression(p, out); }

Outcome parseWhileHead(Parser& p, const syntax::Expression*& out) { return parseExpression(p, out); }

Outcome parseCaseGenerateHead(Parser& p, const syntax::Expression*& out) { return parseExpression(p, out); }

Outcome parseIfGenerateHead(Parser& p, const syntax::Expression*& out) { return parseExpression(p, out); }

Outcome parseReturnStatement(Parser& p, const syntax::Expression*& out) {
  Seq seq(p);
  bool present = false;
  if (!seq(optional(p, [&](Parser& p) { return parseExpression(p, out); }, &present))) return seq.fail();
  // Without an expression nothing may have written `out`, so it is set here.
  if (!present) out = nullptr;
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

Outcome parseVariableAssignment(Parser& p, const syntax::Expression*& out) {
  Seq seq(p);
  if (!seq(parseExpression(p, out))) return seq.fail();
  // `out` already holds the first value, and the chain writes only to its own local pointer.
  if (!seq(parseConditionalValues(p))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
