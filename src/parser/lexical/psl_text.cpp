#include "parser/lexical/psl_text.h"

#include <array>
#include <string_view>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/space_consumer.h"

namespace corvane::parser {
namespace {

template <size_t N>
bool isOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words)
    if (isFoldedWord(word, w)) return true;
  return false;
}

// Fails empty with an error that adds nothing to the errors it merges with.
Outcome notHere(Parser& p, const State& start) {
  p.s = start;
  p.err = Err();
  p.err.at = start;
  return EmptyError;
}

// Moves over the plain word at the current position and the white space after it when `accepts`
// takes it (the word is looked at first, so that a statement that is no PSL costs no more);
// false when no plain word stands here, it is not accepted, or a comment never closes.
template <class Accepts>
bool skipWordIf(Parser& p, Accepts&& accepts) {
  const std::string_view word = plainWordAt(p);
  if (word.empty() || !accepts(word)) return false;
  advancePlain(p.s, static_cast<uint32_t>(word.size()));
  return spaceConsumer(p) != ConsumedError;
}

auto wordIs(std::string_view lowerCase) {
  return [lowerCase](std::string_view word) { return isFoldedWord(word, lowerCase); };
}

template <size_t N>
auto wordOf(const std::array<std::string_view, N>& words) {
  return [&words](std::string_view word) { return isOneOf(word, words); };
}

// The offset of the ";" that ends the PSL text at `from`: the first one outside brackets, strings,
// character literals and comments; the text's size when none does.
uint32_t pslEnd(std::string_view t, uint32_t from) {
  int depth = 0;
  for (uint32_t i = from; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth > 0) --depth;
    } else if (c == ';' && depth == 0) {
      return i;
    } else if (c == kStringQuote) {
      const size_t end = markedTextEnd(t, i, kStringQuote);
      if (end == std::string_view::npos) return static_cast<uint32_t>(t.size());
      i = static_cast<uint32_t>(end - 1);
    } else if (isOneByteCharacterLiteralAt(t, i)) {
      i += 2;
    } else if (startsLineComment(t, i)) {
      i = static_cast<uint32_t>(lineCommentEnd(t, i));
    } else if (startsBlockComment(t, i)) {
      const size_t end = blockCommentEnd(t, i);
      if (end == std::string_view::npos) return static_cast<uint32_t>(t.size());
      i = static_cast<uint32_t>(end - 1);
    }
  }
  return static_cast<uint32_t>(t.size());
}

// From after the PSL item's first words: the rest of its text, its ";" and the white space after.
Outcome skipToSemicolon(Parser& p) {
  advance(p.s, p.text, pslEnd(p.text, p.s.off) - p.s.off);
  const Outcome r = symSemicolonTerm(p);
  return isOk(r) ? ConsumedOk : ConsumedError;
}

}  // namespace

Outcome parsePslDefaultClock(Parser& p) {
  const State start = p.s;
  if (!skipWordIf(p, wordIs("default")) || !skipWordIf(p, wordIs("clock"))) return notHere(p, start);
  return skipToSemicolon(p);
}

Outcome parsePslDeclaration(Parser& p) {
  static constexpr std::array<std::string_view, 2> kNamed = {"property", "sequence"};
  if (const Outcome r = parsePslDefaultClock(p); r != EmptyError) return r;
  const State start = p.s;
  const auto anyWord = [](std::string_view) { return true; };
  if (!skipWordIf(p, wordOf(kNamed)) || !skipWordIf(p, anyWord) || !skipWordIf(p, wordIs("is")))
    return notHere(p, start);
  return skipToSemicolon(p);
}

Outcome parsePslDirective(Parser& p) {
  static constexpr std::array<std::string_view, 4> kDirectives = {"assert", "assume", "restrict", "cover"};
  static constexpr std::array<std::string_view, 3> kTemporal = {"always", "never", "eventually"};
  const State start = p.s;
  if (!skipWordIf(p, wordOf(kDirectives))) return notHere(p, start);
  // The property may stand in parentheses: "assert (always a -> b);". Any other "(" begins a
  // VHDL assertion's condition.
  const State afterDirective = p.s;
  if (!p.atEnd() && p.peek() == '(') {
    advancePlain(p.s, 1);
    if (spaceConsumer(p) == ConsumedError) return notHere(p, start);
  }
  const bool sequence = !p.atEnd() && p.peek() == '{';
  if (!sequence && !skipWordIf(p, wordOf(kTemporal))) return notHere(p, start);
  p.s = afterDirective;
  return skipToSemicolon(p);
}

}  // namespace corvane::parser
