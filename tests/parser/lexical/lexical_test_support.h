#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "parser/kernel/parser.h"
#include "parser/kernel/render.h"
#include "parser/kernel/token.h"

namespace corvane::parser::testing {

// The error of the last failure as the one-line message users see.
inline std::string errorLine(const Parser& p) { return parseErrorLine(materialize(p.err, p.text)); }

// The newest hint set, rendered and sorted like an error's expected items; "" without hints.
inline std::string firstHint(const Parser& p) {
  if (p.h.empty()) return "";
  std::vector<std::string> texts;
  p.h.first.forEach([&](ItemId id) { texts.push_back(errorItemText(ErrorItem{itemInfo(id).kind, itemInfo(id).text})); });
  std::sort(texts.begin(), texts.end());
  std::string out;
  for (const std::string& t : texts) out += (out.empty() ? "" : ", ") + t;
  return out;
}

// A token made once per text, for tests that try many texts.
inline const Token& tokenOf(std::string_view text) {
  static thread_local std::vector<std::unique_ptr<Token>> cache;
  for (auto& t : cache)
    if (t->text == text) return *t;
  cache.push_back(std::make_unique<Token>(makeToken(text)));
  return *cache.back();
}

// What a parser that expects nothing would report right after a success: the unexpected
// next character and the hints the success handed on.
inline std::string hintsLine(Parser& p) {
  const State at = p.s;
  const Hints h = p.h;
  p.failChunk(1, ExpSet());
  addHints(p.err, h);
  p.s = at;
  return errorLine(p);
}

// A parser positioned at `off` bytes into `text`, as if the first `off` ASCII bytes were read.
inline Parser parserAt(std::string_view text, uint32_t off) {
  Parser p(text);
  advance(p.s, text, off);
  return p;
}

}  // namespace corvane::parser::testing
