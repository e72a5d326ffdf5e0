#pragma once

#include <string>
#include <string_view>

#include "parser/parse_fixture.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/tree_text.h"

namespace corvane::parser::testing {

// The outcome of running one production on a text: how it ended, the value's text (after a
// success), the error line (after a failure, with its position) and the input left.
struct Outcome {
  Res res;
  std::string value;
  std::string error;
  std::string rest;
};

inline const char* resName(Res r) {
  switch (r) {
    case EErr: return "EErr";
    case CErr: return "CErr";
    case EOk: return "EOk";
    case COk: return "COk";
  }
  return "?";
}

// Runs `production(p, value)` on `text` and describes the value with `describe(value)`.
template <class T, class Production, class Describe>
Outcome run(std::string_view text, Production&& production, Describe&& describe) {
  Input in(text);
  T value{};
  Outcome o;
  o.res = production(in.p, value);
  if (isOk(o.res))
    o.value = describe(value);
  else
    o.error = errorAt(in.p);
  o.rest = in.rest();
  return o;
}

template <class T, class Production>
Outcome run(std::string_view text, Production&& production) {
  return run<T>(text, production, [](const T& v) { return str(v); });
}

// The newest recovered error, with its position.
inline std::string lastRecorded(const Parser& p) {
  if (p.recovered.empty()) return "";
  const ParseError& e = p.recovered.back();
  return std::to_string(e.line) + ":" + std::to_string(e.col) + " " + parseErrorLine(e);
}

}  // namespace corvane::parser::testing
