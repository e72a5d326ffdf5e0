#include "parser/recovery/open_parentheses.h"

#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme_bounds.h"

namespace corvane::parser {
namespace {

// Just past what begins at `i` when it is a literal or a comment, else `i`.
size_t pastLiteralOrComment(std::string_view t, size_t i) {
  const HidingSpan hidden = hidingElementAt(t, i);
  if (hidden.kind == HidingElement::CharacterLiteral) {
    // After a name or a ")" a tick begins an attribute or a qualified expression.
    const unsigned char before = i > 0 ? static_cast<unsigned char>(t[i - 1]) : ' ';
    if (isWordOrNonAsciiByte(before) || before == ')') return i;
  }
  return hidden.end == std::string_view::npos ? t.size() : hidden.end;
}

}  // namespace

bool OpenParentheses::outsideAt(size_t off) {
  while (pos_ < off && pos_ < text_.size()) {
    const size_t past = pastLiteralOrComment(text_, pos_);
    if (past != pos_) {
      pos_ = past;
      continue;
    }
    if (text_[pos_] == '(') ++open_;
    if (text_[pos_] == ')' && (open_ > 0 || unopened_ == Unopened::Enclosing)) --open_;
    ++pos_;
  }
  return pos_ == off;
}

}  // namespace corvane::parser
