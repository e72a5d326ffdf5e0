/*
 * Connects the Kw values to the matcher for reserved words. The tokens are built once from the
 * keyword texts, and the required, optional and look-first forms all find theirs by the keyword's
 * numeric value.
 */
#include "parser/lexical/keyword_parsers.h"

#include <array>

#include "parser/lexical/identifiers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/reserved.h"

namespace corvane::parser {

const Token* kwTokenTable() {
  // Made once; the static initialisation is thread-safe.
  static const std::array<Token, kKeywordTexts.size()> kTokens = [] {
    std::array<Token, kKeywordTexts.size()> tokens{};
    for (size_t i = 0; i < kKeywordTexts.size(); ++i) tokens[i] = makeToken(kKeywordTexts[i]);
    return tokens;
  }();
  return kTokens.data();
}

Outcome failKeywordStart(Parser& p, Kw k) { return p.failChunk(kwToken(k).ncp, kwToken(k).id); }

// Reached from reservedKw when the first character does not rule the keyword out, or at the end of
// the input, where the matcher makes the error.
Outcome reservedKwAfterStart(Parser& p, Kw k) { return reserved(p, kwToken(k)); }

Outcome optionalKw(Parser& p, Kw k, bool* present) {
  return optional(p, [k](Parser& q) { return reservedKw(q, k); }, present);
}

Outcome wordKw(Parser& p, Kw k, bool& present) {
  present = atKeyword(p, k);
  if (!present) return p.okEmpty();
  return reservedKw(p, k);
}

}  // namespace corvane::parser
