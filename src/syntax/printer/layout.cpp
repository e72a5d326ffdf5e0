#include "syntax/printer/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace corvane::syntax::printer {

namespace {

// round(W × f) in single precision, ties to even, clamped to [0, W].
int64_t ribbonWidth(int pageWidth, float ribbonFraction) {
  float product = static_cast<float>(pageWidth) * ribbonFraction;
  auto rounded = static_cast<int64_t>(std::nearbyint(product));
  return std::max<int64_t>(0, std::min<int64_t>(pageWidth, rounded));
}

}  // namespace

// A flat group followed by the rest of the document fits exactly when no
// column up to the first soft break after the group passes the limit: any
// later group holding that break either breaks there or stays flat because
// its own line fits, and in both cases the line so far has fitted. So each
// decision is a difference of two prefix sums, and the layout is linear.
std::string render(const Doc& doc, int pageWidth, float ribbonFraction) {
  const auto& tokens = doc.tokens_;
  const std::size_t count = tokens.size();
  const int64_t ribbon = ribbonWidth(pageWidth, ribbonFraction);
  const int64_t indentation = 0;  // the printers never nest

  std::vector<int64_t> widthBefore(count + 1, 0);
  for (std::size_t i = 0; i < count; ++i)
    widthBefore[i + 1] = widthBefore[i] + (tokens[i].kind == Doc::Kind::Text ? tokens[i].width : 0);
  std::vector<std::size_t> nextBreak(count + 1, count);
  for (std::size_t i = count; i-- > 0;)
    nextBreak[i] = tokens[i].kind == Doc::Kind::SoftBreak ? i : nextBreak[i + 1];

  std::string out;
  out.reserve(doc.chars_.size());
  int64_t column = 0;
  std::size_t flatUntil = 0;  // tokens before this index lie in a flat group
  for (std::size_t i = 0; i < count; ++i) {
    const Doc::Token& token = tokens[i];
    switch (token.kind) {
      case Doc::Kind::Text:
        out.append(doc.chars_, token.offset, token.length);
        column += token.width;
        break;
      case Doc::Kind::SoftBreak:
        if (i >= flatUntil) {
          out += '\n';
          out.append(static_cast<std::size_t>(indentation), ' ');
          column = indentation;
        }
        break;
      case Doc::Kind::OpenGroup:
        if (i >= flatUntil) {
          std::size_t close = i + token.offset;
          int64_t end = column + (widthBefore[nextBreak[close]] - widthBefore[i]);
          if (end <= pageWidth && end <= ribbon + indentation) flatUntil = close;
        }
        break;
      case Doc::Kind::CloseGroup:
        break;
    }
  }
  return out;
}

std::string renderFlat(const Doc& doc) {
  std::string out;
  out.reserve(doc.chars_.size());
  for (const Doc::Token& token : doc.tokens_)
    if (token.kind == Doc::Kind::Text) out.append(doc.chars_, token.offset, token.length);
  return out;
}

}  // namespace corvane::syntax::printer
