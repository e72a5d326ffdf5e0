#include "parser/recovery/assignment_start_check.h"

#include <cstdint>
#include <string_view>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/recovery/group_closes.h"

namespace corvane::parser {
namespace {

constexpr uint32_t kNeverClosed = GroupCloses::kNeverClosed;
constexpr uint32_t kUnknownClose = GroupCloses::kUnknownClose;

// Kept per thread for the parser that asked last: the recovery skip asks at increasing places of
// one stretch, so each stretch is read once.
struct LastGroupCloses {
  uint64_t parser = 0;
  GroupCloses closes;
};

thread_local LastGroupCloses lastGroupCloses;

// The matching ")" of the "(" at `off` (or a mark).
uint32_t closeOf(const Parser& p, uint32_t off) {
  LastGroupCloses& last = lastGroupCloses;
  if (last.parser != p.id || !last.closes.covers(off)) {
    last.closes.reset(p.text, off);
    last.parser = p.id;
  }
  return last.closes.closeOf(off);
}

// Whether "<=" or ":=" may follow a target ending at `off`: after blanks, either symbol, a comment
// or anything above ASCII leaves it open; everything else rules the symbols out.
bool symbolMayFollow(std::string_view t, size_t off) {
  while (off < t.size() && isAsciiBlank(static_cast<unsigned char>(t[off]))) ++off;
  if (off >= t.size()) return false;
  return static_cast<unsigned char>(t[off]) >= 0x80 || tokenAt(t, off, Tok::LessEqual) ||
         tokenAt(t, off, Tok::ColonEqual) || startsLineComment(t, off) || startsBlockComment(t, off);
}

// The end of the ASCII word at `off`, or 0 when a letter above ASCII may continue it.
size_t wordEnd(std::string_view t, size_t off) {
  while (off < t.size() && isAsciiWordByte(static_cast<unsigned char>(t[off]))) ++off;
  return byteAt(t, off) >= 0x80 ? 0 : off;
}

}  // namespace

bool noAssignmentStartAt(const Parser& p) {
  const std::string_view t = p.text;
  size_t off = p.s.off;
  const unsigned char first = byteAt(t, off);
  if (first == '(') {  // an aggregate target: the group and nothing after it
    const uint32_t close = closeOf(p, static_cast<uint32_t>(off));
    if (close == kUnknownClose) return false;
    return close == kNeverClosed || !symbolMayFollow(t, close + 1);
  }
  if (!isAsciiLetter(first)) return false;
  // A name: a word, then groups and "." words.
  off = wordEnd(t, off);
  for (;;) {
    if (off == 0) return false;
    size_t next = off;
    while (next < t.size() && isAsciiBlank(static_cast<unsigned char>(t[next]))) ++next;
    const unsigned char c = byteAt(t, next);
    if (c == '(') {
      const uint32_t close = closeOf(p, static_cast<uint32_t>(next));
      if (close == kUnknownClose) return false;
      if (close == kNeverClosed) return true;
      off = close + 1;
    } else if (c == '.') {
      if (!isAsciiLetter(byteAt(t, next + 1))) return false;
      off = wordEnd(t, next + 1);
    } else {
      return !symbolMayFollow(t, off);
    }
  }
}

}  // namespace corvane::parser
