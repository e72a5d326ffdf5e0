#include "parser/lexical/folded_token.h"

#include <string>

#include "parser/kernel/utf8.h"
#include "parser/lexical/tokens.h"
#include "parser/lexical/unicode.h"

namespace corvane::parser {

bool chunkMatchesFolded(std::string_view chunk, std::string_view folded) {
  bool ascii = true;
  for (unsigned char c : chunk) ascii &= c < 0x80;
  if (ascii) {
    // ASCII folds to ASCII, letter for letter.
    if (chunk.size() != folded.size()) return false;
    for (size_t i = 0; i < chunk.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(chunk[i]);
      if (c >= 'A' && c <= 'Z') c += 32;
      if (c != static_cast<unsigned char>(folded[i])) return false;
    }
    return true;
  }
  return caseFold(chunk) == folded;
}

Res matchTokenFolded(Parser& p, const Token& t, std::string_view foldedText, std::string_view* matched) {
  if (t.ncp == 0) {
    if (matched) *matched = {};
    return p.okEmpty();
  }
  if (p.atEnd()) return p.failChunk(t.ncp, ExpSet::of(t.id));
  uint32_t n = bytesOfCodePoints(p.text, p.s.off, t.ncp);
  std::string_view chunk = p.text.substr(p.s.off, n);
  if (!chunkMatchesFolded(chunk, foldedText)) return p.failChunk(t.ncp, ExpSet::of(t.id));
  if (matched) *matched = chunk;
  advance(p.s, p.text.data(), n);
  p.h = Hints();
  return COk;
}

Res matchConditionOperator(Parser& p) {
  // "??" has no case; its folding is itself.
  return matchTokenFolded(p, token(Tok::QuestionQuestion), "??");
}

}  // namespace corvane::parser
