#include "parser/lexical/folded_token.h"

#include "parser/lexical/folded_match.h"
#include "parser/lexical/tokens.h"

namespace corvane::parser {

Res matchTokenFolded(Parser& p, const Token& t, std::string_view* matched) {
  uint32_t bytes = 0, codePoints = 0;
  if (!t.text.empty() && (p.atEnd() || !matchFolded(p.text, p.s.off, t.text, bytes, codePoints)))
    return p.failChunk(t.ncp, t.id);
  if (matched) *matched = p.text.substr(p.s.off, bytes);
  advance(p.s, p.text.data(), bytes);
  p.h = Hints();
  return bytes ? COk : EOk;
}

Res matchConditionOperator(Parser& p) { return matchTokenFolded(p, token(Tok::QuestionQuestion)); }

}  // namespace corvane::parser
