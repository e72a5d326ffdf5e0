/*
 * Supplies the two lookahead tests and the constraint test with which parseResolvable decides
 * whether a second name follows a resolution function's.
 */
#include "parser/declarations/subtype_indication.h"

#include "parser/expressions/constraints.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/expressions/names.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {

bool beginsWord(const Parser& p) {
  if (p.atEnd()) return false;
  const unsigned char c = p.peek();
  // A backslash opens an extended identifier; bytes from 0x80 up count as letters.
  return isAsciiLetter(c) || c == '_' || c == '\\' || c >= 0x80;
}

// The cases widen step by step: an Element ends at ";" alone, an Object at ":=" too, an interface
// also at ")". The end of the text never counts.
bool endsSubtype(const Parser& p, SubtypeEnd end) {
  if (p.atEnd()) return false;
  if (end == SubtypeEnd::Alias) return atKeyword(p, Kw::Is);
  const unsigned char c = p.peek();
  if (c == ';') return true;
  if (end == SubtypeEnd::Element) return false;
  if (p.text.substr(p.s.off, 2) == ":=") return true;
  if (end == SubtypeEnd::Object) return false;
  return c == ')' || (end == SubtypeEnd::SignalInterface && atKeyword(p, Kw::Bus));
}

Outcome parseResolvableSubtypeIndication(Parser& p, SubtypeEnd end, syntax::Type& out) {
  return parseResolvable(p, end, out, parseSubtypeIndication,
                         [](const syntax::Type& subtype) { return subtype.constraint != nullptr; });
}

}  // namespace corvane::parser
