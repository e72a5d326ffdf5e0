#include "parser/lexical/punctuation.h"

#include <array>

namespace corvane::parser {
const Token* tokenTable() {
  // Made once; the static initialisation is thread-safe.
  static const std::array<Token, kTokenTexts.size()> tokens = [] {
    std::array<Token, kTokenTexts.size()> all{};
    for (size_t i = 0; i < kTokenTexts.size(); ++i) all[i] = makeToken(kTokenTexts[i]);
    return all;
  }();
  return tokens.data();
}

}  // namespace corvane::parser
