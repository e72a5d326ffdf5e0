#include "parser/declarations/port_clause.h"

#include "parser/declarations/default_value.h"
#include "parser/declarations/parenthesized_list.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/identifiers.h"
#include "parser/declarations/interface_mode.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

bool beginsWord(const Parser& p) {
  if (p.atEnd()) return false;
  const unsigned char c = p.peek();
  return isAsciiLetter(c) || c == '_' || c == '\\' || c >= 0x80;
}

// Where a port's declaration may go on after its subtype: "bus", ":=", ";" or ")".
bool endsPortSubtype(const Parser& p) {
  if (p.atEnd()) return false;
  const unsigned char c = p.peek();
  return c == ';' || c == ')' || p.text.substr(p.s.off, 2) == ":=" || atKeyword(p, Kw::Bus);
}

// A port's subtype indication, maybe after the name of its resolution function (`r bit`), which
// the tree does not keep. The second name is taken only where a word begins and only where the
// port can go on after it, so that what a plain subtype leaves expected stays as it was, and a
// missing ";" before the next port's name is still reported there.
Outcome parsePortSubtype(Parser& p, syntax::Type& out) {
  Seq seq(p);
  if (!seq(parseSubtypeIndication(p, out))) return seq.fail();
  if (out.constraint || !beginsWord(p)) return seq.ok();
  const State afterFirst = p.s;
  const Hints afterFirstHints = p.h;
  syntax::Type resolved{};
  const Outcome second = parseSubtypeIndication(p, resolved);
  if (isOk(second) && endsPortSubtype(p)) {
    seq(second);
    out = resolved;
    return seq.ok();
  }
  p.s = afterFirst;
  p.h = afterFirstHints;
  return seq.ok();
}

}  // namespace

Outcome parseInterfaceSignal(Parser& p, syntax::Port& out) {
  out = syntax::Port{};
  Seq seq(p);
  if (!seq(optionalKw(p, Kw::Signal)) || !seq(parseIdentifierList(p, out.names)) || !seq(symbol(p, Tok::Colon)) ||
      !seq(parseMode(p, out.mode)) || !seq(parsePortSubtype(p, out.subtype)) || !seq(optionalKw(p, Kw::Bus)) ||
      !seq(parseDefaultValue(p, out.defaultValue)))
    return seq.fail();
  return seq.ok();
}

Outcome parsePortClause(Parser& p, syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>>& out) {
  return parseInterfaceClause(p, Kw::Port, out, [](Parser& q, syntax::Spanned<syntax::Port>& port) {
    return withSpan(q, port, parseInterfaceSignal);
  });
}

}  // namespace corvane::parser
