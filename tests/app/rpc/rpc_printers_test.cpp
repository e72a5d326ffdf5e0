#include "app/rpc/rpc_printers.h"

#include <gtest/gtest.h>

namespace corvane::app::jsonrpc {
namespace {

using nlohmann::json;
using services::Lint;

TEST(RpcPrinters, NumberDisplay) {
  struct Case {
    json number;
    std::string text;
  };
  std::vector<Case> cases = {{0, "0.0"},          {0.5, "0.5"},           {1, "1.0"},        {1234567, "1234567.0"},
                             {10000000, "1.0e7"}, {0.01, "1.0e-2"},       {0.1, "0.1"},      {-1, "1.0"},
                             {123.25, "123.25"},  {12345678.5, "1.23456785e7"}, {1e300, "1.0e300"}};
  for (const Case& c : cases) EXPECT_EQ(numberDisplay(c.number), c.text) << c.number;
}

TEST(RpcPrinters, FailureAndErrorTexts) {
  EXPECT_EQ(printInfoResult(ReplyFailure{""}), "Parsing error: ");
  EXPECT_EQ(printInfoResult(ReplyFailure{"a\nb\xed\xa0\x80"}), "Parsing error: a\nb\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(printEmptyResult(RemoteError{-31999, "line\n\x0e" "H", json(nullptr)}),
            "RPC error: RpcError {errCode = -31999, errMsg = \"line\\n\\SO\\&H\", errData = Just Null}");
  EXPECT_EQ(renderRemoteError({1, "", json("x")}), "RpcError {errCode = 1, errMsg = \"\", errData = Just (String \"x\")}");
  EXPECT_EQ(jsonValueNotation(json{{"k", json::array()}}), "Object (fromList [(\"k\",Array [])])");
}

TEST(RpcPrinters, Results) {
  EXPECT_EQ(printEmptyResult(NoResult{}), "[]");
  EXPECT_EQ(printLintResult(std::vector<Lint>{}), "[]");
  EXPECT_EQ(printCompletionsResult(json::array()), "[]");
}

}  // namespace
}  // namespace corvane::app::jsonrpc
