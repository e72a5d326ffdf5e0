#include "services/denotation/scopes/statement_chain.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace corvane::services {
namespace {

using Statement = syntax::Spanned<syntax::ArchConcurrentStatement>;

std::vector<Statement> spanned(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& spans) {
  std::vector<Statement> statements(spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    statements[i].start.offset = spans[i].first;
    statements[i].end.offset = spans[i].second;
  }
  return statements;
}

syntax::List<Statement> listOf(const std::vector<Statement>& statements, std::uint32_t count) {
  return {statements.data(), count};
}

// Only a list whose statements stand one after the other lets a place that the last statement
// begun before it does not hold be held by none.
TEST(StatementChain, AListStandsInTurnWhereEachStatementEndsBeforeTheNextBegins) {
  struct Case {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    bool inTurn;
  } cases[] = {
      {{}, true},
      {{{0, 10}}, true},
      {{{0, 10}, {10, 20}, {25, 30}}, true},  // gaps, where a dropped statement stood
      {{{0, 10}, {10, 10}, {10, 20}}, true},  // an empty span
      {{{0, 15}, {10, 20}}, false},           // one reaching over the next one's start
      {{{0, 40}, {10, 20}, {20, 30}}, false},  // one around the next ones
      {{{0, 10}, {20, 15}, {30, 40}}, false},  // a span that ends before it begins
      {{{30, 40}}, true},
      {{{20, 10}}, false},
  };
  for (const Case& c : cases) {
    const std::vector<Statement> statements = spanned(c.spans);
    const parser::ParseResult parse;
    const auto list = listOf(statements, static_cast<std::uint32_t>(statements.size()));
    EXPECT_EQ(statementsStandInTurn(parse, list), c.inTurn) << c.spans.size();
    EXPECT_EQ(statementsStandInTurn(parse, list), c.inTurn) << "read again";
  }
}

// One statement given alone out of a longer list is read by itself, not taken for that list.
TEST(StatementChain, TheFirstStatementAloneIsNotTheListItBegins) {
  const std::vector<Statement> statements = spanned({{0, 15}, {10, 20}});
  const parser::ParseResult parse;
  EXPECT_FALSE(statementsStandInTurn(parse, listOf(statements, 2)));
  EXPECT_TRUE(statementsStandInTurn(parse, listOf(statements, 1)));
  const parser::ParseResult other;
  EXPECT_TRUE(statementsStandInTurn(other, listOf(statements, 1)));
  EXPECT_FALSE(statementsStandInTurn(other, listOf(statements, 2)));
}

}  // namespace
}  // namespace corvane::services
