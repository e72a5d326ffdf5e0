#pragma once

#include <cstdint>

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/closers.h"
#include "parser/recovery/enclosing_closer.h"

namespace corvane::parser {

// Whether the statement that begins here and failed is the "end" of a construct its fault broke
// apart: on its line, up to its ";", words that join to "end" ("e - nd") or one word that is
// "end" with a character more ("xend"), then the construct's word, then at most a name. The word
// is that of the construct whose statements are being read (`Parser::statementsClosedBy`), and
// "function" or "procedure" in a subprogram body's (`body`).
// Where so, the list it stands in ends here and the construct's closer is taken as read (see
// takeBrokenEnd). Never consumes.
bool markBrokenEndHere(Parser& p, bool body);

// The word after "end" of a statement that holds statements, empty for the others.
constexpr std::string_view closingWordOf(Construct c) {
  switch (c) {
    case Construct::If: return "if";
    case Construct::Case:
    case Construct::MatchingCase: return "case";
    case Construct::Loop: return "loop";
    case Construct::Process: return "process";
    default: return {};
  }
}

// While one lives, the statements read are those of the construct `c` closes, and its closer
// ends the statements opened inside them (see OpenClosers).
class ClosedBy {
 public:
  ClosedBy(Parser& p, Construct c)
      : p_(p), outer_(p.statementsClosedBy), openersSkipped_(p.openersSkipped), open_(p, closerBit(c)) {
    p.statementsClosedBy = closingWordOf(c);
  }
  ~ClosedBy() {
    p_.statementsClosedBy = outer_;
    p_.bodySkippedOpener = p_.openersSkipped != openersSkipped_;
  }
  ClosedBy(const ClosedBy&) = delete;
  ClosedBy& operator=(const ClosedBy&) = delete;

 private:
  Parser& p_;
  std::string_view outer_;
  uint64_t openersSkipped_;
  OpenClosers open_;
};

// Whether a broken "end" was marked where the parser stands (a statement list's end).
inline bool atBrokenEnd(const Parser& p) { return p.brokenEnd.at == p.s.off; }

// Reads the broken "end" marked here as a construct's closer (its error is recorded already):
// through its ";" for the closers of if, case, loop and process statements, up to it for a
// subprogram body, whose declaration reads the ";".
Outcome takeBrokenEnd(Parser& p, bool throughSemicolon = true);

}  // namespace corvane::parser
