#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "parser/expressions/expression.h"
#include "parser/kernel/parser.h"
#include "parser/kernel/render.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/expressions/tree_dump.h"
#include "syntax/arena.h"

namespace corvane::parser::testing {

// What one production made of a text: its outcome, where it stopped, the tree (dumped), and the
// error line after a failure or the hints after a success (as an error right there would list
// them).
struct ExpressionOutcome {
  Outcome res = EmptyError;
  uint32_t end = 0;
  std::string value;
  std::string message;

  bool operator==(const ExpressionOutcome&) const = default;
};

inline std::string resName(Outcome r) {
  switch (r) {
    case ConsumedOk: return "ConsumedOk";
    case EmptyOk: return "EmptyOk";
    case ConsumedError: return "ConsumedError";
    case EmptyError: return "EmptyError";
  }
  return "?";
}

inline std::ostream& operator<<(std::ostream& os, const ExpressionOutcome& o) {
  return os << resName(o.res) << " @" << o.end << " value=[" << o.value << "] message=[" << o.message << "]";
}

// Runs `production(p, value)` on `text`; `show(value)` dumps the value after a success.
template <class T, class Production, class Show>
ExpressionOutcome runOn(std::string_view text, Production&& production, Show&& show, T value = T{}) {
  syntax::Arena arena;
  Parser p(text, &arena);
  ExpressionOutcome o;
  o.res = production(p, value);
  o.end = p.s.off;
  if (isOk(o.res)) {
    o.value = show(value);
    o.message = hintsLine(p);
  } else {
    o.message = errorLine(p);
  }
  return o;
}

inline std::string dumpExpression(const syntax::Expression* e) { return dump(*e); }

inline ExpressionOutcome expression(std::string_view text) {
  return runOn<const syntax::Expression*>(text, parseExpression, dumpExpression);
}

// One row of a table of cases: the text, the outcome, where it stopped (where the failing step
// was attempted, after a failure), and the tree after a success or the error after a failure.
struct Row {
  const char* text;
  Outcome res;
  uint32_t end;
  const char* value;
};

template <class T, class Production, class Show>
void expectRow(const Row& row, Production&& production, Show&& show, T initial = T{}) {
  ExpressionOutcome o = runOn<T>(row.text, production, show, initial);
  EXPECT_EQ(o.res, row.res) << row.text << ": " << o;
  EXPECT_EQ(o.end, row.end) << row.text << ": " << o;
  EXPECT_EQ(isOk(o.res) ? o.value : o.message, row.value) << row.text;
}

}  // namespace corvane::parser::testing
