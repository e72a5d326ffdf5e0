#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "parser/parse_fixture.h"
#include "parser/statements/sequential_statement_list.h"
#include "parser/statements/statement_shape.h"

namespace corvane::parser::testing {

// One run of a statement list over a text: the outcome, the statements, the errors recorded on
// the way and the input left.
struct ListRun {
  Outcome result = EmptyError;
  std::string statements;
  std::vector<std::string> errors;
  std::string rest;
  std::string error;  // the failure's error, when the list failed
};

inline ListRun runStatements(std::string_view text, StatementListEnd end = StatementListEnd::End) {
  Input in(text);
  syntax::StatementList list;
  ListRun run;
  run.result = parseSequentialStatements(in.p, end, list);
  if (isOk(run.result)) {
    run.statements = shape(list);
  } else {
    run.error = errorAt(in.p);
  }
  run.errors = recordedErrorLines(in.p);
  run.rest = in.rest();
  return run;
}

// A statement list case: the text, the statements read, how many errors were recorded and the
// input left (the terminator).
struct ListCase {
  std::string_view text;
  std::string_view statements;
  size_t errors;
  std::string_view rest;
};

inline void expectList(const ListCase& c, StatementListEnd end = StatementListEnd::End) {
  const ListRun run = runStatements(c.text, end);
  EXPECT_TRUE(isOk(run.result)) << c.text << "\n  " << run.error;
  EXPECT_EQ(run.statements, c.statements) << c.text;
  EXPECT_EQ(run.errors.size(), c.errors) << c.text << (run.errors.empty() ? "" : "\n  first: " + run.errors[0]);
  EXPECT_EQ(run.rest, c.rest) << c.text;
}

}  // namespace corvane::parser::testing
