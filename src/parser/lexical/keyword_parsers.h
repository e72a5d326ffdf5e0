#pragma once

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/keyword_texts.h"
#include "parser/lexical/plain_word.h"

namespace corvane::parser {

// The table behind `kwToken`, built once.
const Token* kwTokenTable();

// The expected-item token of a keyword text.
inline const Token& kwToken(Kw k) {
  static const Token* const table = kwTokenTable();
  return table[static_cast<size_t>(k)];
}

// A reserved word required at this place: the keyword in any letter case, as a whole word, then
// the white space and comments after it. Fails empty expecting the keyword (or, when an
// identifier character follows its letters, with the error after them and nothing expected).
// Most attempts meet another word or a symbol. An ASCII character folds only to its own lower
// case, so a first character that is ASCII and not the keyword's fails the attempt at once.
Outcome failKeywordStart(Parser& p, Kw k);
Outcome reservedKwAfterStart(Parser& p, Kw k);
inline Outcome reservedKw(Parser& p, Kw k) {
  if (!p.atEnd()) {
    const unsigned char c = p.peek();
    if (c < 0x80 && asciiLower(c) != keywordText(k)[0]) return p.quiet ? p.failQuietly() : failKeywordStart(p, k);
  }
  return reservedKwAfterStart(p, k);
}

// The same as a plain function of the parser, for what takes a parser as a template argument
// (a header's closer, say).
template <Kw k>
Outcome reservedWord(Parser& p) {
  return reservedKw(p, k);
}

// A reserved word that may be left out without changing the tree: when it is not there, an
// empty success that leaves the keyword pending (unless its letters stood before an identifier
// character). `present` tells which.
Outcome optionalKw(Parser& p, Kw k, bool* present = nullptr);

// Whether the keyword stands at the current position as a plain word (see plainWordIs); most
// places hold another letter first and are refused at once.
inline bool atKeyword(const Parser& p, Kw k) {
  return !p.atEnd() && asciiLower(p.peek()) == keywordText(k)[0] && plainWordIs(p, keywordText(k));
}

// A keyword that older code may still use as a name, read only where it stands: when the word
// at the current position is not the keyword, an empty success that leaves nothing pending, so an
// error here reads as it did before the keyword was known. `present` tells which.
Outcome wordKw(Parser& p, Kw k, bool& present);

// The element association head "others"; the aggregate applies `othersAssociation` to the
// expression it reads after "=>".
inline Outcome parseOthersAssociation(Parser& p) { return reservedKw(p, Kw::Others); }

}  // namespace corvane::parser
