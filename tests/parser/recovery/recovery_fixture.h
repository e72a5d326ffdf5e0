/*
 * Builds small lexemes for recovery tests, each a function that takes a parser and returns an
 * outcome. Both kinds draw their tokens from one cache per thread. On success they also skip the
 * trivia after the lexeme and clear the parser's hints, so the next lexeme starts at its own first
 * character and later errors name nothing left over from this one.
 */
#pragma once

// Toy lexemes for testing recovery and keyword choices without the real grammar.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parser/lexical/lexical_test_support.h"
#include "parser/kernel/token.h"
#include "parser/lexical/trivia.h"
#include "parser/recovered_errors.h"

namespace corvane::parser::testing {

inline const Token& tok(std::string_view t) {
  static thread_local std::vector<std::unique_ptr<Token>> cache;
  for (auto& c : cache)
    if (c->text == t) return *c;
  // Tokens are held by pointer so that references handed out earlier stay valid when the vector
  // grows.
  cache.push_back(std::make_unique<Token>(makeToken(t)));
  return *cache.back();
}

inline std::string recordedLine(const Parser& p, size_t i) { return parseErrorLine(recoveredErrors(p).at(i)); }

// A symbol followed by trivia.
inline auto sym(std::string_view t) {
  return [t](Parser& p) {
    Outcome r = matchToken(p, tok(t));
    if (r != ConsumedOk) return r;
    if (skipTrivia(p) == ConsumedError) return ConsumedError;
    p.h = Hints();
    return ConsumedOk;
  };
}

// An ASCII keyword: case-insensitive, not followed by a letter, digit or "_", then trivia.
inline auto kw(std::string_view k) {
  return [k](Parser& p) {
    const Token& t = tok(k);
    size_t n = k.size();
    bool match = p.remaining() >= n;
    for (size_t i = 0; match && i < n; ++i) {
      char c = p.text[p.s.off + i];
      // Only the input is folded, so `k` has to be given in lower case.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      match = c == k[i];
    }
    if (!match) return p.failChunk(t.ncp, ExpSet::of(t.id));
    if (p.remaining() > n) {
      char c = p.text[p.s.off + n];
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
        State at = p.s;
        // The failure is raised just past the keyword and the position then put back: for "end" at
        // "ends" the error lies at offset 3, yet the outcome is empty.
        p.s.off += static_cast<uint32_t>(n);
        p.s.col += static_cast<uint32_t>(n);
        p.failChunk(1, ExpSet());
        p.s = at;
        return EmptyError;
      }
    }
    advancePlain(p.s, static_cast<uint32_t>(n));
    if (skipTrivia(p) == ConsumedError) return ConsumedError;
    p.h = Hints();
    return ConsumedOk;
  };
}

}  // namespace corvane::parser::testing
