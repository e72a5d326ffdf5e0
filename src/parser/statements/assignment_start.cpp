#include "parser/statements/assignment_start.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "parser/lexical/symbol_lexemes.h"
#include "parser/statements/assignment_target.h"

namespace corvane::parser {
namespace {

constexpr uint32_t kNeverClosed = UINT32_MAX;      // ";" or the end of the input comes first
constexpr uint32_t kUnknownClose = UINT32_MAX - 1;  // a quote, comment or the like comes first

struct Group {
  uint32_t open;
  uint32_t close;  // offset of the matching ")", or one of the two marks above
};

// The "(" groups from one place up to the next ";" (no target or expression reaches past it),
// the end of the input or the first text whose parentheses the plain scan cannot count. Kept per
// thread for the parser that asked last: the recovery skip asks at increasing places of one
// stretch, so each stretch is scanned once.
struct GroupScan {
  uint64_t parser = 0;
  uint32_t from = 0;
  uint32_t to = 0;  // the scan covered [from, to)
  std::vector<Group> groups;  // by opening offset
};

thread_local GroupScan groupScan;

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isWordByte(unsigned char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

unsigned char byteAt(std::string_view t, size_t i) { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0; }

// A character literal holding a parenthesis, ";" or a quoting character would fool the count.
bool countsAsParenthesis(std::string_view t, size_t i) {
  const unsigned char c = byteAt(t, i + 1);
  return byteAt(t, i + 2) == '\'' && (c == '(' || c == ')' || c == ';' || c == '"' || c == '%' || c == '\\');
}

void scanGroups(GroupScan& scan, std::string_view t, uint32_t from) {
  scan.groups.clear();
  if (scan.groups.capacity() > (1u << 16)) scan.groups.shrink_to_fit();
  std::vector<uint32_t> open;  // indices into `groups` of the groups still open
  uint32_t unclosed = kNeverClosed;
  size_t i = from;
  for (; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c == '(') {
      open.push_back(static_cast<uint32_t>(scan.groups.size()));
      scan.groups.push_back({static_cast<uint32_t>(i), kUnknownClose});
    } else if (c == ')') {
      if (!open.empty()) {
        scan.groups[open.back()].close = static_cast<uint32_t>(i);
        open.pop_back();
      }
    } else if (c == ';') {
      break;
    } else if (c == '"' || (c == '-' && byteAt(t, i + 1) == '-') || (c == '/' && byteAt(t, i + 1) == '*')) {
      // A string or a comment holds no parenthesis that counts; each ends where the lexer ends it (a
      // line comment at either line-end character). One that never ends takes the rest of the input
      // with it, where no group closes.
      const size_t end = c == '"'   ? t.find('"', i + 1)
                         : c == '-' ? t.find_first_of("\r\n", i + 2)
                                    : t.find("*/", i + 2);
      if (end == std::string_view::npos) {
        i = t.size();
        break;
      }
      i = c == '/' ? end + 1 : end;
    } else if (c == '%' || c == '\\' || (c == '\'' && countsAsParenthesis(t, i))) {
      unclosed = kUnknownClose;
      break;
    }
  }
  for (uint32_t g : open) scan.groups[g].close = unclosed;
  scan.from = from;
  scan.to = static_cast<uint32_t>(i);
}

// The matching ")" of the "(" at `off` (or a mark).
uint32_t closeOf(const Parser& p, uint32_t off) {
  GroupScan& scan = groupScan;
  if (scan.parser != p.id || off < scan.from || off >= scan.to) {
    scanGroups(scan, p.text, off);
    scan.parser = p.id;
  }
  const auto it = std::lower_bound(scan.groups.begin(), scan.groups.end(), off,
                                   [](const Group& g, uint32_t o) { return g.open < o; });
  return it != scan.groups.end() && it->open == off ? it->close : kUnknownClose;
}

// Whether "<=" or ":=" may follow a target ending at `off`: after blanks, either symbol, a comment
// or anything above ASCII leaves it open; everything else rules the symbols out.
bool symbolMayFollow(std::string_view t, size_t off) {
  while (off < t.size() && isBlank(static_cast<unsigned char>(t[off]))) ++off;
  if (off >= t.size()) return false;
  const unsigned char c = static_cast<unsigned char>(t[off]);
  const unsigned char next = byteAt(t, off + 1);
  return c >= 0x80 || ((c == '<' || c == ':') && next == '=') || (c == '-' && next == '-') ||
         (c == '/' && next == '*');
}

// The end of the ASCII word at `off`, or 0 when a letter above ASCII may continue it.
size_t wordEnd(std::string_view t, size_t off) {
  while (off < t.size() && isWordByte(static_cast<unsigned char>(t[off]))) ++off;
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
    while (next < t.size() && isBlank(static_cast<unsigned char>(t[next]))) ++next;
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

Res assignmentStartAhead(Parser& p, AssignmentSymbols symbols) {
  if (noAssignmentStartAt(p)) {
    p.err = Err();
    p.err.at = p.s;
    return EErr;
  }
  return attempt(p, [symbols](Parser& q) {
    Seq seq(q);
    syntax::LVar target;
    if (!seq(parseAssignmentTarget(q, target))) return seq.fail();
    auto lessEqual = [](Parser& r) { return symbol(r, Tok::LessEqual); };
    if (symbols == AssignmentSymbols::SignalOnly) {
      if (!seq(lessEqual(q))) return seq.fail();
      return seq.ok();
    }
    auto colonEqual = [](Parser& r) { return symbol(r, Tok::ColonEqual); };
    if (!seq(alt(q, lessEqual, colonEqual))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser
