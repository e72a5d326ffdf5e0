#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvane::parser {

// The parentheses opened from a place of a text on and still open further on, with strings,
// extended identifiers, character literals and comments read past as the lexer reads them. Asked
// at places that never go back, it reads each part of the text once.
class OpenParentheses {
 public:
  OpenParentheses(std::string_view text, size_t from) : text_(text), pos_(from) {}
  // Whether `off` lies outside every literal and comment with as many ")" as "(" before it.
  // `off` is never before a place asked about earlier.
  bool balancedAt(size_t off) { return outsideAt(off) && open_ == 0; }
  // Whether `off` lies outside every literal and comment, be the parentheses before it
  // balanced or not. The same order of asking holds.
  bool outsideAt(size_t off);

 private:
  std::string_view text_;
  size_t pos_;
  int64_t open_ = 0;
};

}  // namespace corvane::parser
