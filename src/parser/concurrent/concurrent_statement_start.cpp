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
// ("a => process b,", "x process ,"), and so is one that begins a line inside a list, after a "("
// or a ",": the skip goes on past it.
// The look back inside a line passes blanks only (a comment cannot stand on the line before the
// word), so that it costs little wherever a skip asks.
bool processMayBeginHere(const Parser& p) {
  auto beginsLine = [&](size_t at) {
    const size_t start = blanksStart(p.text, at);
    return start == 0 || p.text.substr(start, at - start).find('\n') != std::string_view::npos;
  };
  if (beginsLine(p.s.off)) {
    const size_t last = lastTokenEnd(p.text, p.s.off);
    return last == 0 || (p.text[last - 1] != '(' && p.text[last - 1] != ',');
  }
  const size_t end = blanksStart(p.text, p.s.off);
  const unsigned char before = static_cast<unsigned char>(p.text[end - 1]);
  if (isWordOrNonAsciiByte(before)) {
    for (std::string_view word : {"postponed", "begin", "generate", "else", "is"})
      if (wordEndsAt(p.text, end, word)) return true;
    // A label that lost its ":" or a broken one: the word begins its line or follows a ":".
    size_t wordStart = end;
    while (wordStart > 0 && isWordOrNonAsciiByte(static_cast<unsigned char>(p.text[wordStart - 1]))) --wordStart;
    if (beginsLine(wordStart)) return true;
    return p.text[blanksStart(p.text, wordStart) - 1] == ':';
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
