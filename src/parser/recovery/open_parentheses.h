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
  // What a ")" that closes none of the "(" counted does: it stands for the ")" of what encloses
  // the place counted from (`Enclosing`: the count goes below zero), or it is a stray one, which
  // counts for nothing (`Stray`).
  enum class Unopened : bool { Enclosing, Stray };
  OpenParentheses(std::string_view text, size_t from, Unopened unopened = Unopened::Enclosing)
      : text_(text), pos_(from), unopened_(unopened) {}
  // Whether `off` lies outside every literal and comment with as many ")" as "(" before it.
  // `off` is never before a place asked about earlier.
  bool balancedAt(size_t off) { return outsideAt(off) && open_ == 0; }
  // Whether `off` lies outside every literal and comment, be the parentheses before it
  // balanced or not. The same order of asking holds.
  bool outsideAt(size_t off);

 private:
  std::string_view text_;
  size_t pos_;
  Unopened unopened_;
  int64_t open_ = 0;
};

}  // namespace corvane::parser
