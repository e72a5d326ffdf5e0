#include "parser/lexical/recovered_errors.h"

#include <unordered_set>

namespace corvane::parser {

std::vector<ParseError> thinRecoveredErrors(const std::vector<ParseError>& oldestFirst) {
  std::vector<ParseError> kept;
  std::unordered_set<uint32_t> lines;
  for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend(); ++it)
    if (lines.insert(it->line).second) kept.push_back(*it);
  return kept;
}

}  // namespace corvane::parser
