#pragma once

#include <string>

#include "parser/kernel/parser.h"
#include "parser/kernel/render.h"

namespace corvane::parser::testing {

// The error of the last failure, on one line.
inline std::string errorLine(const Parser& p) { return parseErrorLine(materialize(p.err, p.text)); }

// What a parser that expects nothing would report right after a success: the unexpected
// next character and the hints the success handed on.
inline std::string hintsLine(Parser& p) {
  State at = p.s;
  Hints h = p.h;
  p.failChunk(1, ExpSet());
  addHints(p.err, h);
  p.s = at;
  return errorLine(p);
}

}  // namespace corvane::parser::testing
