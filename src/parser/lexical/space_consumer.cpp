#include "parser/lexical/space_consumer.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "parser/lexical/delimited.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/punctuation.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

using Byte = unsigned char;
using enum TriviaByte;

const Byte* findByte(const Byte* from, const Byte* end, Byte b) {
  const void* hit = std::memchr(from, b, static_cast<size_t>(end - from));
  return hit ? static_cast<const Byte*>(hit) : end;
}

// The end of the run of spaces at `from`. Indentation makes up much of a source file, so the run
// is passed eight bytes at a time.
const Byte* skipSpaces(const Byte* from, const Byte* end) {
  constexpr uint64_t kSpaces = 0x2020202020202020;
  while (end - from >= 8) {
    uint64_t word;
    std::memcpy(&word, from, sizeof word);
    const uint64_t differing = word ^ kSpaces;
    if (differing != 0) {
      const int sameBits = std::endian::native == std::endian::little ? std::countr_zero(differing)
                                                                         : std::countl_zero(differing);
      return from + sameBits / 8;
    }
    from += 8;
  }
  while (from < end && *from == ' ') ++from;
  return from;
}

// Column after the bytes [from, end), which hold no line end. Tabs are rare in comments,
// so the text is cut at tabs and each piece is counted in one vectorisable pass.
uint32_t advanceColumns(const Byte* from, const Byte* end, uint32_t col) {
  for (;;) {
    const Byte* tab = findByte(from, end, '\t');
    col += text::codePointCount({reinterpret_cast<const char*>(from), static_cast<size_t>(tab - from)});
    if (tab == end) return col;
    col = nextTabStop(col);
    from = tab + 1;
  }
}

const ExpSet& afterSpaceHint() {
  static const ExpSet kSet = [] {
    ExpSet s = ExpSet::of(token(Tok::LineCommentStart).id);
    s.add(token(Tok::BlockCommentStart).id);
    s.add(labelItem(Label::WhiteSpace));
    return s;
  }();
  return kSet;
}

// The hint after white space or a line comment (a quiet pass hands on none: no need to look it up).
void hintAfterSpace(Parser& p) {
  if (p.quiet) p.h = Hints();
  else p.h = Hints::one(afterSpaceHint());
}

enum class Skipped : uint8_t { Nothing, WhiteSpace, LineComment, BlockComment };

}  // namespace

Outcome skipSpaceAfterToken(Parser& p) {
  const Byte* const base = reinterpret_cast<const Byte*>(p.text.data());
  const Byte* const end = base + p.text.size();
  const Byte* q = base + p.s.off;
  if (q == end || kTriviaByteClass[*q] == Other) return p.okEmpty();
  // Next most often one blank stands before the next token.
  if (*q == ' ' && end - q >= 2 && kTriviaByteClass[q[1]] == Other) {
    ++p.s.off;
    ++p.s.col;
    hintAfterSpace(p);
    return ConsumedOk;
  }
  uint32_t line = p.s.line, col = p.s.col;
  Skipped last = Skipped::Nothing;
  for (;;) {
    const Byte* runStart = q;
    for (; q < end; ++q) {
      const TriviaByte k = kTriviaByteClass[*q];
      if (k == Blank) {
        if (*q == ' ') {
          const Byte* const spacesEnd = skipSpaces(q, end);
          col += static_cast<uint32_t>(spacesEnd - q);
          q = spacesEnd - 1;
        } else {
          ++col;
        }
      } else if (k == LineFeed) {
        ++line;
        col = 1;
      } else if (k == CarriageReturn) {
        // Alone it ends a line; before a line feed it is one more column of its line.
        if (end - q >= 2 && q[1] == '\n') {
          ++col;
        } else {
          ++line;
          col = 1;
        }
      } else if (k == Tab) {
        col = nextTabStop(col);
      } else if (k == MaybeWhiteSpace) {
        const uint32_t n = whiteSpaceLengthAt(p.text, static_cast<uint32_t>(q - base));
        if (n == 0) break;
        ++col;
        q += n - 1;
      } else {
        break;
      }
    }
    if (q != runStart) last = Skipped::WhiteSpace;
    if (end - q < 2) break;
    if (startsLineComment(p.text, q - base)) {
      const Byte* lineEnd = base + lineCommentEnd(p.text, q + 2 - base);
      col = advanceColumns(q + 2, lineEnd, col + 2);
      q = lineEnd;
      last = Skipped::LineComment;
    } else if (startsBlockComment(p.text, q - base)) {
      // Rare in VHDL: the block-comment parser itself, from the position reached.
      p.s = State{static_cast<uint32_t>(q - base), line, col};
      if (skipBlockComment(p) == ConsumedError) return ConsumedError;
      q = base + p.s.off;
      line = p.s.line;
      col = p.s.col;
      last = Skipped::BlockComment;
    } else {
      break;
    }
  }
  p.s = State{static_cast<uint32_t>(q - base), line, col};
  switch (last) {
    case Skipped::Nothing: return p.okEmpty();
    case Skipped::BlockComment: p.h = Hints(); return ConsumedOk;
    default: hintAfterSpace(p); return ConsumedOk;
  }
}

Outcome skipWhiteSpaceRun(Parser& p) {
  const ItemId whiteSpace = labelItem(Label::WhiteSpace);
  uint32_t off = p.s.off;
  while (off < p.text.size()) {
    const uint32_t n = whiteSpaceLengthAt(p.text, off);
    if (n == 0) break;
    off += n;
  }
  if (off == p.s.off) return p.failChunk(1, whiteSpace);
  advance(p.s, p.text, off - p.s.off);
  p.hintOne(ExpSet::of(whiteSpace));
  return ConsumedOk;
}

Outcome skipLineComment(Parser& p) {
  const Byte* const base = reinterpret_cast<const Byte*>(p.text.data());
  const Byte* q = base + p.s.off;
  if (!startsLineComment(p.text, p.s.off)) return p.failChunk(2, token(Tok::LineCommentStart).id);
  const Byte* lineEnd = base + lineCommentEnd(p.text, p.s.off + 2);
  p.s.col = advanceColumns(q + 2, lineEnd, p.s.col + 2);
  p.s.off = static_cast<uint32_t>(lineEnd - base);
  p.hintOne(ExpSet::of(labelItem(Label::Character)));
  return ConsumedOk;
}

}  // namespace corvane::parser
