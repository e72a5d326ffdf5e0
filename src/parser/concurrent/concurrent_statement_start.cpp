#include "parser/concurrent/concurrent_statement_start.h"

#include <string_view>

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/statements/assignment_start.h"

namespace corvane::parser {
namespace {

// A label and the ":" after it (the character after ":" is not looked at).
Outcome parseLabelColon(Parser& p) {
  std::string_view label;
  Seq seq(p);
  if (!seq(parseIdentifier(p, label)) || !seq(symbol(p, Tok::Colon))) return seq.fail();
  return seq.ok();
}

// label ":" keyword, all or nothing.
Outcome labelledKeyword(Parser& p, Kw keyword) {
  return attempt(p, [keyword](Parser& q) {
    Seq seq(q);
    if (!seq(parseLabelColon(q)) || !seq(reservedKw(q, keyword))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Outcome parseConcurrentStatementStart(Parser& p) {
  return alt(
      p, [](Parser& q) { return reservedKw(q, Kw::End); }, [](Parser& q) { return reservedKw(q, Kw::Process); },
      [](Parser& q) { return assignmentStartAhead(q, AssignmentSymbols::SignalOnly); },
      [](Parser& q) { return reservedKw(q, Kw::With); },
      [](Parser& q) { return labelledKeyword(q, Kw::For); }, [](Parser& q) { return labelledKeyword(q, Kw::If); },
      [](Parser& q) { return labelledKeyword(q, Kw::Block); });
}

}  // namespace corvane::parser
