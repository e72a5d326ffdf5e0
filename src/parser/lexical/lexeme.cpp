#include "parser/lexical/lexeme.h"

#include "parser/lexical/space_consumer.h"
#include "parser/lexical/tokens.h"

namespace corvane::parser {

Res tokenLexeme(Parser& p, const Token& t) {
  if (matchToken(p, t) == EErr) return EErr;
  return spaceConsumer(p) == CErr ? CErr : COk;
}

Res symSemicolonTerm(Parser& p) { return tokenLexeme(p, token(Tok::Semicolon)); }

}  // namespace corvane::parser
