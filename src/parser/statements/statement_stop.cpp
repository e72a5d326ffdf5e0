#include "parser/statements/statement_stop.h"

#include "parser/kernel/unhinted.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/char_classes.h"
#include "parser/recovery/missing_semicolon.h"
#include "parser/statements/assignment_start.h"

#include <string_view>

namespace corvane::parser {
Outcome statementListEnd(Parser& p, StatementListEnd end) {
  switch (end) {
    case StatementListEnd::End:
    case StatementListEnd::EndOfBody: return reservedKw(p, Kw::End);
    case StatementListEnd::EndElsifElse: return keywordEndElsifElse(p);
    case StatementListEnd::EndOrWhen: return keywordEndOrWhen(p);
  }
  return reservedKw(p, Kw::End);
}

namespace {

// The list's end, but not an "end;" where that closes nothing the list is in.
Outcome listEndStop(Parser& p, StatementListEnd end) {
  const State at = p.s;
  const bool atEnd = atKeyword(p, Kw::End);
  const Outcome r = statementListEnd(p, end);
  if (!isOk(r) || !atEnd || end == StatementListEnd::EndOfBody || p.atEnd() || p.peek() != ';') return r;
  p.s = at;
  return failWithoutTrace(p);
}

// Whether the "if" or "case" at the current position can begin a statement. One after an operator
// or a "," right after an operand (inside the line, or ending the line before: "a &" then
// "if ..."), or after a name inside the right side of an assignment on its line
// ("x <= csr.mep if c(1)"), continues the text of the statement that broke: it opens nothing, and
// the skip goes on past it. The look back reads its line and the line before only.
bool openerMayBeginHere(const Parser& p) {
  const std::string_view t = p.text;
  const size_t blanks = blanksStart(t, p.s.off);
  if (blanks == 0) return true;
  const bool beginsLine = t.substr(blanks, p.s.off - blanks).find('\n') != std::string_view::npos;
  const size_t end = beginsLine ? lastTokenEnd(t, p.s.off) : blanks;
  if (end == 0) return true;
  const unsigned char before = static_cast<unsigned char>(t[end - 1]);
  const size_t lineStart = t.rfind('\n', end - 1) == std::string_view::npos ? 0 : t.rfind('\n', end - 1) + 1;
  const std::string_view lineBefore = t.substr(lineStart, end - 1 - lineStart);
  if (std::string_view(",(+-*/&|=<").find(static_cast<char>(before)) != std::string_view::npos) {
    const size_t operand = lineBefore.find_last_not_of(" \t");
    if (operand == std::string_view::npos) return true;
    const unsigned char c = static_cast<unsigned char>(lineBefore[operand]);
    return !(isWordOrNonAsciiByte(c) || c == '"' || c == ')' || c == '\'');
  }
  if (beginsLine || !isWordOrNonAsciiByte(before)) return true;
  return lineBefore.find("<=") == std::string_view::npos && lineBefore.find(":=") == std::string_view::npos;
}

}  // namespace

Outcome StatementStop::operator()(Parser& p) const {
  return alt(
      p, [this](Parser& q) { return listEndStop(q, end); },
      [](Parser& q) {
        if ((atKeyword(q, Kw::If) || atKeyword(q, Kw::Case)) && !openerMayBeginHere(q)) return failWithoutTrace(q);
        return keywordStopSet(q, KeywordStopSet::SequentialStatementStart);
      },
      [](Parser& q) { return assignmentStartAhead(q, AssignmentSymbols::SignalOrVariable); });
}

}  // namespace corvane::parser
