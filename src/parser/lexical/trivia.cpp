#include "parser/lexical/trivia.h"

#include "parser/kernel/utf8.h"
#include "parser/lexical/delimited.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/tokens.h"

namespace corvane::parser {
namespace {

bool startsWith(const Parser& p, std::string_view t) {
  return p.remaining() >= t.size() && p.text.compare(p.s.off, t.size(), t) == 0;
}

}  // namespace

bool isWhiteSpace(char32_t c) {
  if (c < 0x80) return (c >= 0x09 && c <= 0x0D) || c == 0x20;
  return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

uint32_t whiteSpaceRunBytes(std::string_view text, uint32_t off) {
  uint32_t i = off;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (!isWhiteSpace(b)) break;
      ++i;
      continue;
    }
    uint32_t len;
    if (!isWhiteSpace(decodeAt(text, i, len))) break;
    i += len;
  }
  return i - off;
}

Res scanTrivia(Parser& p) {
  if (uint32_t n = whiteSpaceRunBytes(p.text, p.s.off)) {
    advance(p.s, p.text.data(), n);
    p.h = Hints::one(ExpSet::of(labelItem(Label::WhiteSpace)));
    return COk;
  }
  if (startsWith(p, token(Tok::LineCommentStart).text)) {
    size_t eol = p.text.find('\n', p.s.off);
    if (eol == std::string_view::npos) eol = p.text.size();
    advance(p.s, p.text.data(), static_cast<uint32_t>(eol - p.s.off));
    p.h = Hints::one(ExpSet::of(labelItem(Label::Character)));
    return COk;
  }
  if (startsWith(p, token(Tok::BlockCommentStart).text)) return skipBlockComment(p);
  static const ExpSet kNoTrivia = [] {
    ExpSet s = ExpSet::of(token(Tok::LineCommentStart).id);
    s.add(token(Tok::BlockCommentStart).id);
    s.add(labelItem(Label::WhiteSpace));
    return s;
  }();
  return p.failChunk(2, kNoTrivia);
}

Res skipTrivia(Parser& p) {
  bool any = false;
  Hints last;
  for (;;) {
    Res r = scanTrivia(p);
    if (r == CErr) return CErr;
    if (r == EErr) break;
    any = true;
    last = p.h;
  }
  // The failed scan lies at the current position and always expects something.
  p.h = concatHints(last, Hints::one(p.err.expected));
  return okRes(any);
}

}  // namespace corvane::parser
