#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// One word exactly as written: a letter or "_", then the longest run of letters, marks, numbers
// and "_". Skips no white space and hands on no hints. Fails empty at the first character,
// expecting "_" and the label "letter".
Outcome readWord(Parser& p, std::string_view& word);
// Whether `text` is one word whole by the rule of `readWord`.
bool isWholeWord(std::string_view text);
// Where a word breaks the rule on underscores of basic identifiers: the byte offset of a leading
// one, of one right after another, or of a trailing one; npos when the word keeps the rule.
size_t misplacedUnderscore(std::string_view word);

// Fails for the word at `start`, which holds a misplaced underscore `at` bytes in: empty, with the
// error right after that underscore, unexpected '_', nothing expected.
[[gnu::noinline]] Outcome failMisplacedUnderscore(Parser& p, const State& start, std::string_view word, size_t at);

inline Outcome wordText(Parser& p, std::string_view& word) {
  // Operators and names are tried wherever an expression may go on, mostly before a symbol: a
  // quiet pass fails there without a call.
  if (p.quiet) {
    if (p.atEnd()) return p.failQuietly();
    const unsigned char c = p.peek();
    if (c < 0x80 && c != '_' && static_cast<unsigned char>((c | 0x20) - 'a') >= 26) return p.failQuietly();
  }
  return readWord(p, word);
}

}  // namespace corvane::parser
