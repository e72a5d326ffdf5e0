#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "parser/parse_fixture.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/tree_text.h"
#include "parser/recovered_errors.h"

namespace corvane::parser::testing {

// One run of a production on a text: how it ended, the value's text (after a success), the error
// line (after a failure, with its position) and the input left.
struct ProductionRun {
  Outcome res;
  std::string value;
  std::string error;
  std::string rest;
};

inline const char* resName(Outcome r) {
  switch (r) {
    case EmptyError: return "EmptyError";
    case ConsumedError: return "ConsumedError";
    case EmptyOk: return "EmptyOk";
    case ConsumedOk: return "ConsumedOk";
  }
  return "?";
}

// Runs `production(p, value)` on `text` and describes the value with `describe(value)`.
template <class T, class Production, class Describe>
ProductionRun run(std::string_view text, Production&& production, Describe&& describe) {
  Input in(text);
  T value{};
  ProductionRun o;
  o.res = production(in.p, value);
  if (isOk(o.res))
    o.value = describe(value);
  else
    o.error = errorAt(in.p);
  o.rest = in.rest();
  return o;
}

template <class T, class Production>
ProductionRun run(std::string_view text, Production&& production) {
  return run<T>(text, production, [](const T& v) { return str(v); });
}

// One row of a table of texts for a production: how it should end, the value's text after a
// success or the error (with its position) after a failure, and the input it should leave.
struct Case {
  std::string_view text;
  Outcome res;
  std::string expected;
  std::string rest;
};

template <class T, class Production, class Describe>
void check(const Case& c, Production&& production, Describe&& describe) {
  const ProductionRun o = run<T>(c.text, production, describe);
  EXPECT_EQ(o.res, c.res) << c.text << ": " << resName(o.res) << " " << o.error;
  EXPECT_EQ(isOk(o.res) ? o.value : o.error, c.expected) << c.text;
  EXPECT_EQ(o.rest, c.rest) << c.text;
}

template <class T, class Production>
void check(const Case& c, Production&& production) {
  check<T>(c, production, [](const T& v) { return str(v); });
}

// The newest recovered error, with its position.
inline std::string lastRecorded(const Parser& p) {
  if (p.recovered.empty()) return "";
  const ParseError e = recoveredErrors(p).back();
  return std::to_string(e.line) + ":" + std::to_string(e.col) + " " + parseErrorLine(e);
}

// One row for a production that recovers by itself and yields an optional node: how it should end,
// the node's text (or "absent"), the newest recorded error (after a failure: the failure) and the
// input it should leave.
struct RecoveredCase {
  std::string_view text;
  Outcome res;
  std::string value;
  std::string recorded;
  std::string rest;
};

// Runs `production(p, out)` with `out` an optional `Node` described by `describe`.
template <class Node, class Production, class Describe>
void checkRecovering(const RecoveredCase& c, Production&& production, Describe&& describe) {
  Input in(c.text);
  syntax::Opt<Node> out;
  const Outcome r = production(in.p, out);
  EXPECT_EQ(r, c.res) << c.text << ": " << resName(r);
  EXPECT_EQ(out ? describe(*out) : std::string("absent"), c.value) << c.text;
  EXPECT_EQ(isOk(r) ? lastRecorded(in.p) : errorAt(in.p), c.recorded) << c.text;
  EXPECT_EQ(in.rest(), c.rest) << c.text;
}

}  // namespace corvane::parser::testing
