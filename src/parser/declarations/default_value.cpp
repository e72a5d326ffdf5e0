#include "parser/declarations/default_value.h"

#include "parser/declarations/subtype_indication.h"
#include "parser/expressions/expression.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// delimiter construct, or nothing: without the delimiter nothing is consumed and the delimiter is
// a hint; once it is read the construct is required.
template <class Construct>
Outcome parseDelimiterClause(Parser& p, Tok delimiter, Construct&& construct) {
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(tokenLexeme(p, token(delimiter)))) return seq.fail();
    if (!seq(construct(p))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Outcome parseDefaultValue(Parser& p, const syntax::Expression*& out) {
  out = nullptr;
  return parseDelimiterClause(p, Tok::ColonEqual, [&](Parser& p) {
    const syntax::Expression* value = nullptr;
    const Outcome r = parseExpression(p, value);
    if (isOk(r)) out = value;
    return r;
  });
}

Outcome parseAliasSubtypeIndication(Parser& p, const syntax::Type*& out) {
  out = nullptr;
  return parseDelimiterClause(p, Tok::Colon, [&](Parser& p) {
    syntax::Type subtype;
    const Outcome r = parseResolvableSubtypeIndication(p, SubtypeEnd::Alias, subtype);
    if (isOk(r)) out = p.arena->make<syntax::Type>(subtype);
    return r;
  });
}

}  // namespace corvane::parser
