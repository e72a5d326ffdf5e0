#include "parser/lexical/space_consumer.h"

#include <cstring>

namespace corvane::parser {
namespace {

using Byte = unsigned char;

const Byte* findByte(const Byte* from, const Byte* end, Byte b) {
  const void* hit = std::memchr(from, b, static_cast<size_t>(end - from));
  return hit ? static_cast<const Byte*>(hit) : end;
}

uint32_t countCodePoints(const Byte* from, const Byte* end) {
  uint32_t n = 0;
  for (; from < end; ++from) n += (*from & 0xC0) != 0x80;
  return n;
}

uint32_t nextTabStop(uint32_t col) { return col + kTabWidth - ((col - 1) % kTabWidth); }

// Column after the bytes [from, end), which hold no line feed. Tabs are rare in comments,
// so the text is cut at tabs and each piece is counted in one vectorisable pass.
uint32_t advanceColumns(const Byte* from, const Byte* end, uint32_t col) {
  for (;;) {
    const Byte* tab = findByte(from, end, '\t');
    col += countCodePoints(from, tab);
    if (tab == end) return col;
    col = nextTabStop(col);
    from = tab + 1;
  }
}

// Line and column after the bytes [from, end).
void advanceLines(const Byte* from, const Byte* end, uint32_t& line, uint32_t& col) {
  for (;;) {
    const Byte* lf = findByte(from, end, '\n');
    col = advanceColumns(from, lf, col);
    if (lf == end) return;
    ++line;
    col = 1;
    from = lf + 1;
  }
}

// The end of the "*/" that closes a block comment whose body starts at `from`, or nullptr.
const Byte* blockCommentEnd(const Byte* from, const Byte* end) {
  for (;;) {
    const Byte* star = findByte(from, end, '*');
    if (end - star < 2) return nullptr;
    if (star[1] == '/') return star + 2;
    from = star + 1;
  }
}

const ExpSet& afterSpaceHint() {
  static const ExpSet kSet = [] {
    ExpSet s = ExpSet::of(internToken("--"));
    s.add(internToken("/*"));
    s.add(internLabel("white space"));
    return s;
  }();
  return kSet;
}

Res unclosedBlockComment(Parser& p) {
  static const ExpSet kExpected = [] {
    ExpSet s = ExpSet::of(internToken("*/"));
    s.add(internLabel("character"));
    return s;
  }();
  p.err = Err();
  p.err.at = p.s;
  p.err.unexpected.kind = Unexpected::EndOfInput;
  p.err.expected = kExpected;
  return CErr;
}

enum class Skipped : uint8_t { Nothing, WhiteSpace, LineComment, BlockComment };

}  // namespace

Res spaceConsumer(Parser& p) {
  const Byte* const base = reinterpret_cast<const Byte*>(p.text.data());
  const Byte* const end = base + p.text.size();
  const Byte* q = base + p.s.off;
  uint32_t line = p.s.line, col = p.s.col;
  Skipped last = Skipped::Nothing;
  for (;;) {
    // A run of white space.
    const Byte* runStart = q;
    while (q < end) {
      const Byte c = *q;
      if (c == ' ') {
        ++col;
        ++q;
      } else if (c == '\n') {
        ++line;
        col = 1;
        ++q;
      } else if (c == '\t') {
        col = nextTabStop(col);
        ++q;
      } else if (c >= 0x0B && c <= 0x0D) {
        ++col;
        ++q;
      } else if (c >= 0xC2) {
        const uint32_t n = whiteSpaceLengthAt(p.text, static_cast<uint32_t>(q - base));
        if (n == 0) break;
        ++col;
        q += n;
      } else {
        break;
      }
    }
    if (q != runStart) last = Skipped::WhiteSpace;
    if (end - q < 2) break;
    if (q[0] == '-' && q[1] == '-') {
      const Byte* lf = findByte(q + 2, end, '\n');
      col = advanceColumns(q + 2, lf, col + 2);
      q = lf;
      last = Skipped::LineComment;
    } else if (q[0] == '/' && q[1] == '*') {
      const Byte* close = blockCommentEnd(q + 2, end);
      if (!close) {
        advanceLines(q, end, line, col);
        p.s = State{static_cast<uint32_t>(end - base), line, col};
        return unclosedBlockComment(p);
      }
      advanceLines(q, close, line, col);
      q = close;
      last = Skipped::BlockComment;
    } else {
      break;
    }
  }
  p.s = State{static_cast<uint32_t>(q - base), line, col};
  switch (last) {
    case Skipped::Nothing: return p.okEmpty();
    case Skipped::BlockComment: p.h = Hints(); return COk;
    default: p.h = Hints::one(afterSpaceHint()); return COk;
  }
}

Res skipWhiteSpaceRun(Parser& p) {
  static const ItemId kWhiteSpace = internLabel("white space");
  uint32_t off = p.s.off;
  while (off < p.text.size()) {
    const uint32_t n = whiteSpaceLengthAt(p.text, off);
    if (n == 0) break;
    off += n;
  }
  if (off == p.s.off) return p.failChunk(1, ExpSet::of(kWhiteSpace));
  advance(p.s, p.text.data(), off - p.s.off);
  p.h = Hints::one(ExpSet::of(kWhiteSpace));
  return COk;
}

Res skipLineComment(Parser& p) {
  static const ItemId kStart = internToken("--");
  static const ItemId kCharacter = internLabel("character");
  const Byte* const base = reinterpret_cast<const Byte*>(p.text.data());
  const Byte* const end = base + p.text.size();
  const Byte* q = base + p.s.off;
  if (end - q < 2 || q[0] != '-' || q[1] != '-') return p.failChunk(2, ExpSet::of(kStart));
  const Byte* lf = findByte(q + 2, end, '\n');
  p.s.col = advanceColumns(q + 2, lf, p.s.col + 2);
  p.s.off = static_cast<uint32_t>(lf - base);
  p.h = Hints::one(ExpSet::of(kCharacter));
  return COk;
}

}  // namespace corvane::parser
