/*
 * Reads a port clause by handing a parser for one interface signal to parseInterfaceClause, which
 * supplies the keyword, the parentheses, the recovery between items and the final ";".
 */
#include "parser/declarations/port_clause.h"

#include "parser/declarations/default_value.h"
#include "parser/declarations/parenthesized_list.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/declarations/interface_mode.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {

Outcome parseInterfaceSignal(Parser& p, syntax::Port& out) {
  out = syntax::Port{};
  Seq seq(p);
  // The chain follows the order of the grammar and stops at the first failure. `signal a, b : in
  // word bus` gives one Port with two names; nothing in it tells that "signal" or "bus" was
  // written.
  if (!seq(optionalKw(p, Kw::Signal)) || !seq(parseIdentifierList(p, out.names)) || !seq(symbol(p, Tok::Colon)) ||
      !seq(parseMode(p, out.mode)) ||
      !seq(parseResolvableSubtypeIndication(p, SubtypeEnd::SignalInterface, out.subtype)) ||
      !seq(optionalKw(p, Kw::Bus)) || !seq(parseDefaultValue(p, out.defaultValue)))
    return seq.fail();
  return seq.ok();
}

Outcome parsePortClause(Parser& p, syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>>& out) {
  return parseInterfaceClause(p, Kw::Port, out, [](Parser& q, syntax::Spanned<syntax::Port>& port) {
    return withSpan(q, port, parseInterfaceSignal);
  });
}

}  // namespace corvane::parser
