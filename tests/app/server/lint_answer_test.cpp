#include "app/server/lint_answer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/jsonrpc/json_text.h"
#include "app/jsonrpc/wire_records.h"
#include "parser/design_file.h"
#include "services/lint/parse_error_lint.h"

namespace {

using namespace corvane::app::server;

// The answer is the compact JSON array of the findings, made a few findings at a time: a flood's
// answer comes in many pieces, never whole.
TEST(LintAnswer, TheFindingsAsAJsonArrayInPieces) {
  std::string flood = "package p is\n";
  for (int i = 0; i < 1500; ++i) flood += "1;\n";
  struct Case {
    std::string text;
    bool fancy;
    int leastPieces;
  } cases[] = {
      {"entity e is end;\n", false, 1},
      {"entity e is\n  port (a : in bit;;);\nend;\nentity", false, 1},
      {flood, false, 3},
      {flood, true, 4},
  };
  for (const Case& c : cases) {
    auto result = corvane::parser::runDesignFileParser("a.vhd", c.text);
    AnswerPieces pieces = lintAnswerPieces(result, c.fancy, "dir/a.vhd");
    std::string text;
    int count = 0;
    while (std::optional<AnswerText> piece = pieces()) {
      text += piece->joined();
      ++count;
    }
    const std::string whole = corvane::app::jsonrpc::compactJson(
        corvane::app::jsonrpc::lintsToJSON(corvane::services::reportedFindings(c.fancy, *result, "dir/a.vhd")));
    EXPECT_EQ(text, whole) << c.text.substr(0, 40);
    EXPECT_GE(count, c.leastPieces) << c.text.substr(0, 40);
    EXPECT_FALSE(pieces()) << "nothing after the end";
  }
}

}  // namespace
