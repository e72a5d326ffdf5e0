#pragma once

#include <vector>

#include "parser/kernel/parser.h"

namespace corvane::parser::testing {

// The errors the parser recovered from so far, oldest first, as they would be reported.
inline std::vector<ParseError> recoveredErrors(const Parser& p) {
  std::vector<ParseError> out;
  for (const Err& e : p.recovered) out.push_back(materialize(e, p.text));
  return out;
}

}  // namespace corvane::parser::testing
