#include "services/queries/label_place.h"

#include <algorithm>
#include <array>

#include "parser/lexical/name_key.h"
#include "parser/lexical/unicode.h"
#include "services/queries/source_text.h"

namespace corvane::services {
namespace {

// The name key of the word that ends where the code before `offset` ends, and where it begins.
struct WordBefore {
  std::string key;
  std::size_t start = 0;
};

WordBefore wordBefore(std::string_view text, std::size_t offset) {
  const std::size_t end = codeEndBefore(text, offset);
  std::size_t start = end;
  while (start > 0 && parser::isIdentChar(static_cast<unsigned char>(text[start - 1]))) --start;
  return {parser::nameKey(text.substr(start, end - start)), start};
}

// The reserved words between `end` and the label of the statements that take one there.
constexpr std::array<std::string_view, 6> kClosedKinds = {"loop", "process", "block", "generate", "if", "case"};

}  // namespace

bool labelNamedAt(std::string_view text, std::size_t wordStart) {
  const WordBefore before = wordBefore(text, std::min(wordStart, text.size()));
  if (before.key == "exit" || before.key == "next" || before.key == "end") return true;
  if (std::find(kClosedKinds.begin(), kClosedKinds.end(), before.key) == kClosedKinds.end()) return false;
  WordBefore end = wordBefore(text, before.start);
  if (end.key == "postponed") end = wordBefore(text, end.start);  // `end postponed process`
  return end.key == "end";
}

}  // namespace corvane::services
