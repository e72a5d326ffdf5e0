#include "parser/concurrent/concurrent_statement_start.h"

#include <string_view>

#include "parser/kernel/unhinted.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/recovery/missing_semicolon.h"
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

// Whether the "process" at the current position can begin a statement. One inside a line after a
// name or an operand's delimiter is a fault's own, in the text of the statement that broke
// ("a => process b,", "x process ,"): the skip goes on past it.
bool processMayBeginHere(const Parser& p) {
  if (beginsLaterLine(p.text, p.s.off)) return true;
  const size_t end = lastTokenEnd(p.text, p.s.off);
  if (end == 0) return true;
  const unsigned char before = static_cast<unsigned char>(p.text[end - 1]);
  if (isWordOrNonAsciiByte(before)) {
    for (std::string_view word : {"postponed", "begin", "generate", "else", "is"})
      if (followsWord(p.text, p.s.off, word)) return true;
    // A label that lost its ":" or a broken one: the word begins its line or follows a ":".
    size_t wordStart = end;
    while (wordStart > 0 && isWordOrNonAsciiByte(static_cast<unsigned char>(p.text[wordStart - 1]))) --wordStart;
    if (beginsLaterLine(p.text, wordStart)) return true;
    const size_t beforeWord = lastTokenEnd(p.text, wordStart);
    return beforeWord == 0 || p.text[beforeWord - 1] == ':';
  }
  return std::string_view("=>,(<+-*/&|").find(static_cast<char>(before)) == std::string_view::npos;
}

}  // namespace

Outcome parseConcurrentStatementStart(Parser& p) {
  return alt(
      p, [](Parser& q) { return reservedKw(q, Kw::End); }, [](Parser& q) {
        if (atKeyword(q, Kw::Process) && !processMayBeginHere(q)) return failWithoutTrace(q);
        return reservedKw(q, Kw::Process);
      },
      [](Parser& q) { return assignmentStartAhead(q, AssignmentSymbols::SignalOnly); },
      [](Parser& q) { return reservedKw(q, Kw::With); },
      [](Parser& q) { return labelledKeyword(q, Kw::For); }, [](Parser& q) { return labelledKeyword(q, Kw::If); },
      [](Parser& q) { return labelledKeyword(q, Kw::Block); });
}

}  // namespace corvane::parser
