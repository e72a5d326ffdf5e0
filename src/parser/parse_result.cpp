#include "parser/parse_result.h"

#include <unordered_set>

namespace corvane::parser {

std::vector<ParseError> thinRecoveredErrors(std::vector<ParseError> newestFirst) {
  // One parse has one file name, so errors on the same line are errors of the same file and line.
  std::unordered_set<uint32_t> lines;
  std::vector<ParseError> kept;
  kept.reserve(newestFirst.size());
  for (ParseError& e : newestFirst)
    if (lines.insert(e.line).second) kept.push_back(std::move(e));
  return kept;
}

}  // namespace corvane::parser
