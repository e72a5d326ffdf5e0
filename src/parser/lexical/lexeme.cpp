#include "parser/lexical/lexeme.h"

#include "parser/lexical/space_consumer.h"

namespace corvane::parser {

Res tokenLexeme(Parser& p, const Token& t) {
  if (matchToken(p, t) == EErr) return EErr;
  return spaceConsumer(p) == CErr ? CErr : COk;
}

const Token& semicolonToken() {
  static const Token kSemicolon = makeToken(";");
  return kSemicolon;
}

const Token& commaToken() {
  static const Token kComma = makeToken(",");
  return kComma;
}

Res symSemicolonTerm(Parser& p) { return tokenLexeme(p, semicolonToken()); }

}  // namespace corvane::parser
