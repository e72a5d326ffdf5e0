#pragma once

// A parser over a text with an arena for the nodes it builds, and the texts tests compare.

#include <string>
#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/kernel/render.h"
#include "parser/lexical/lexical_test_support.h"
#include "syntax/arena.h"
#include "syntax/spanned.h"

namespace corvane::parser::testing {

struct Input {
  syntax::Arena arena;
  Parser p;
  explicit Input(std::string_view text) : p(text, &arena) {}
  std::string rest() const { return std::string(p.text.substr(p.s.off)); }
};

// "line:col-line:col" of a span.
template <class T>
std::string span(const syntax::Spanned<T>& i) {
  return std::to_string(i.start.line) + ":" + std::to_string(i.start.col) + "-" +
         std::to_string(i.end.line) + ":" + std::to_string(i.end.col);
}

inline std::string errorAt(const Parser& p) {
  return std::to_string(p.err.at.line) + ":" + std::to_string(p.err.at.col) + " " + errorLine(p);
}

}  // namespace corvane::parser::testing
