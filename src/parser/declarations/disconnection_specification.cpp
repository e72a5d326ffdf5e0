/*
 * Checks the syntax of a disconnection specification step by step and yields only an outcome,
 * since everything read goes into locals that are dropped on return.
 */
#include "parser/declarations/disconnection_specification.h"

#include <vector>

#include "parser/expressions/expression.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lists.h"
#include "parser/expressions/names.h"
#include "parser/lexical/symbol_lexemes.h"
#include "syntax/names.h"

namespace corvane::parser {

Outcome parseDisconnectionSpecification(Parser& p) {
  // The parsers called below need somewhere to write; nothing reads these afterwards.
  std::vector<std::string_view> names;
  syntax::Name typeMark;
  const syntax::Expression* after = nullptr;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Disconnect))) return seq.fail();
  // One alternative must match. After "others" or "all" the vector stays empty; "a, b" goes
  // through the comma list.
  if (!seq(alt(
          p, [](Parser& q) { return reservedKw(q, Kw::Others); }, [](Parser& q) { return reservedKw(q, Kw::All); },
          [&](Parser& q) { return commaList(q, names, parseIdentifier); })))
    return seq.fail();
  if (!seq(symbol(p, Tok::Colon))) return seq.fail();
  if (!seq(parseSimpleName(p, typeMark))) return seq.fail();
  if (!seq(reservedKw(p, Kw::After))) return seq.fail();
  if (!seq(parseExpression(p, after))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
