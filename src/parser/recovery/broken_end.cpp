#include "parser/recovery/broken_end.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/space_consumer.h"
#include "parser/recovery/enclosing_closer.h"
#include "parser/recovery/header_recovery.h"
#include "parser/recovery/missing_semicolon.h"
#include "parser/recovery/open_constructs.h"

namespace corvane::parser {
namespace {

constexpr std::array<std::string_view, 2> kBodyWords = {"function", "procedure"};

bool isClosedWord(const Parser& p, const std::string& word, bool body) {
  if (body) return word == kBodyWords[0] || word == kBodyWords[1];
  return !p.openConstructs.innermostWord.empty() && word == p.openConstructs.innermostWord;
}

// "end" with one character more somewhere in it ("xend", "exnd", "1end").
bool isEndWithOneMore(const std::string& word) {
  if (word.size() != 4) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::string_view(word).substr(0, i) == std::string_view("end").substr(0, i) &&
        std::string_view(word).substr(i + 1) == std::string_view("end").substr(i))
      return true;
  return false;
}

}  // namespace

bool markBrokenEndHere(Parser& p, bool body) {
  const std::string_view t = p.text;
  // The words up to the ";" on this line, lower case; at most a few, each short.
  constexpr size_t kMostWords = 6, kLongestWord = 32;
  std::array<std::string, kMostWords> words;
  size_t count = 0;
  size_t i = p.s.off;
  for (; i < t.size() && t[i] != ';'; ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (endsLine(t, i) || c == '"' || c == '\'' || c == '\\' || (c == '-' && i + 1 < t.size() && t[i + 1] == '-'))
      return false;
    if (!isWordOrNonAsciiByte(c)) continue;
    if (i == p.s.off || !isWordOrNonAsciiByte(static_cast<unsigned char>(t[i - 1]))) {
      if (count == kMostWords) return false;
      ++count;
    }
    if (words[count - 1].size() == kLongestWord) return false;
    words[count - 1] += static_cast<char>(asciiLower(c));
  }
  if (i >= t.size()) return false;
  // "end" broken into two words or more, or with a character more, the closed construct's word,
  // and at most its name.
  std::string joined;
  size_t k = 0;
  for (; k < count && !isClosedWord(p, words[k], body); ++k) joined += words[k];
  const bool brokenEnd = (k >= 2 && joined == "end") || (k == 1 && isEndWithOneMore(joined));
  if (!brokenEnd || k == count || count - k > 2) return false;
  State semicolon = p.s;
  advance(semicolon, t, static_cast<uint32_t>(i - p.s.off));
  p.brokenEnd = {p.s.off, semicolon};
  return true;
}

Outcome takeBrokenEnd(Parser& p, bool throughSemicolon) {
  p.s = p.brokenEnd.semicolon;
  p.brokenEnd = {};
  if (!throughSemicolon) {
    p.h = Hints();
    return ConsumedOk;
  }
  advance(p.s, p.text, 1);
  p.h = Hints();
  return spaceConsumer(p) == ConsumedError ? ConsumedError : ConsumedOk;
}

uint32_t begunBefore(std::string_view text, uint32_t at) {
  const size_t wordEnd = lastTokenEnd(text, at);
  return static_cast<uint32_t>(wordEnd > 0 ? wordEnd - 1 : 0);
}

Outcome closeStatement(Parser& p, Construct own, const OwnName& label, uint32_t begun) {
  if (atBrokenEnd(p)) return takeBrokenEnd(p);
  // An "end" indented as deep as the statement, or deeper, is of what the statement holds.
  // "end" and the word of an open statement of another kind than this one.
  const bool enclosingEnd = wordAfterEndOfOneOf(p, p.openConstructs.closers & ~closerBit(own)).has_value();
  if (!enclosingEnd || detail::indentOfLineAt(p.text, p.s.off) >= detail::indentOfLineAt(p.text, begun))
    return parseStatementCloser(p, own, label);
  const State at = p.s;
  const Outcome r = parseEndStatementOf(p, own, label);
  if (isOk(r)) return r;
  p.record(p.err);
  p.s = at;
  return p.okEmpty();
}

}  // namespace corvane::parser
