#include "parser/lexical/lexeme.h"

#include "parser/lexical/space_consumer.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {

Outcome tokenLexeme(Parser& p, const Token& t) {
  if (matchToken(p, t) == EmptyError) return EmptyError;
  return spaceConsumer(p) == ConsumedError ? ConsumedError : ConsumedOk;
}

Outcome symSemicolonTerm(Parser& p) { return tokenLexeme(p, token(Tok::Semicolon)); }

}  // namespace corvane::parser
