/*
 * Reads a name backwards from the end of the text, one piece a round: a parenthesised group or a
 * selected name becomes a step, and the first name without a dot before it becomes the root. Steps
 * are gathered last first and turned round at the end, so `rec.arr(i)(j)` gives root `rec` and the
 * steps `arr`, index, index.
 */
#include "services/queries/indexed_prefix.h"

#include <algorithm>

#include "parser/lexical/char_classes.h"

namespace corvane::services {
namespace {

bool isNameByte(char c) { return parser::isWordOrNonAsciiByte(static_cast<unsigned char>(c)); }

std::size_t blanksBefore(std::string_view text, std::size_t end) {
  while (end > 0 && parser::isAsciiBlank(static_cast<unsigned char>(text[end - 1]))) --end;
  return end;
}

// Where the "(" that the ")" before `end` closes stands; none where nothing opens it. String and
// character literals between are passed over whole.
std::optional<std::size_t> openingBefore(std::string_view text, std::size_t end) {
  // The first byte read is the closing parenthesis at `end`, so the depth is at least one before
  // an opening one can lower it. In `f(g(x))` it goes 1, 2, 1, 0 and the answer is offset 1.
  std::size_t depth = 0;
  for (std::size_t at = end; at > 0; --at) {
    const char c = text[at - 1];
    if (c == '"') {
      const std::size_t open = text.rfind('"', at >= 2 ? at - 2 : std::string_view::npos);
      // A quote at offset 0 has no partner; without the `at < 2` test the search would find that
      // same quote again. A doubled quote inside a literal reads as two literals side by side,
      // which passes over the same text.
      if (open == std::string_view::npos || at < 2) return std::nullopt;
      at = open + 1;
    } else if (c == '\'' && at >= 3 && text[at - 3] == '\'') {
      // Together with the loop's own step this passes three bytes, so the parenthesis in `')'` is
      // not counted.
      at -= 2;
    } else if (c == ')') {
      ++depth;
    } else if (c == '(' && --depth == 0) {
      return at - 1;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<IndexedPrefix> indexedPrefixBefore(std::string_view before) {
  IndexedPrefix prefix;
  std::size_t end = before.size();
  while (true) {
    if (end > 0 && before[end - 1] == ')') {
      auto open = openingBefore(before, end);
      if (!open) return std::nullopt;
      prefix.steps.push_back(PrefixStep{true, {}});
      // Blanks may stand between a name and its parenthesis, as in `arr (0)`. A blank before a dot
      // is not passed and ends in the empty-name return below.
      end = blanksBefore(before, *open);
      continue;
    }
    std::size_t start = end;
    while (start > 0 && isNameByte(before[start - 1])) --start;
    // A word that begins with a digit is a number, which cannot be part of a name.
    if (start == end || parser::isAsciiDigit(static_cast<unsigned char>(before[start]))) return std::nullopt;
    const std::string_view name = before.substr(start, end - start);
    if (start > 0 && before[start - 1] == '.') {
      prefix.steps.push_back(PrefixStep{false, name});
      end = start - 1;
      continue;
    }
    prefix.root = name;
    break;
  }
  std::reverse(prefix.steps.begin(), prefix.steps.end());
  const bool indexed =
      std::any_of(prefix.steps.begin(), prefix.steps.end(), [](const PrefixStep& step) { return step.index; });
  if (!indexed) return std::nullopt;
  return prefix;
}

}  // namespace corvane::services
