#include "services/queries/aliased_word.h"

#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"

namespace corvane::services {
namespace {

bool wordByte(std::string_view code, std::size_t at) { return parser::isWordOrNonAsciiByte(parser::byteAt(code, at)); }

// `at` moved back over white space.
std::size_t spaceBefore(std::string_view code, std::size_t at) {
  while (at > 0 && (code[at - 1] == ' ' || code[at - 1] == '\t' || code[at - 1] == '\n' || code[at - 1] == '\r'))
    --at;
  return at;
}

// `at` moved back over the word that ends there.
std::size_t wordBefore(std::string_view code, std::size_t at) {
  while (at > 0 && wordByte(code, at - 1)) --at;
  return at;
}

// The selected prefix of a name in a declaration is a few words at most (`lib.pkg.`).
constexpr int kPrefixWords = 4;

}  // namespace

std::optional<std::size_t> aliasDesignatorBefore(std::string_view code, std::size_t begin) {
  std::size_t at = spaceBefore(code, begin);
  for (int words = 0; at > 0 && code[at - 1] == '.' && words < kPrefixWords; ++words) {
    const std::size_t end = spaceBefore(code, at - 1);
    const std::size_t start = wordBefore(code, end);
    if (start == end) return std::nullopt;
    at = spaceBefore(code, start);
  }
  const std::size_t isEnd = at;
  at = wordBefore(code, at);
  if (parser::nameKey(code.substr(at, isEnd - at)) != "is") return std::nullopt;
  const std::size_t designatorEnd = spaceBefore(code, at);
  const std::size_t designator = wordBefore(code, designatorEnd);
  if (designator == designatorEnd) return std::nullopt;
  const std::size_t keywordEnd = spaceBefore(code, designator);
  const std::size_t keyword = wordBefore(code, keywordEnd);
  if (parser::nameKey(code.substr(keyword, keywordEnd - keyword)) != "alias") return std::nullopt;
  return designator;
}

}  // namespace corvane::services
