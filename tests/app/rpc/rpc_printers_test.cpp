#include "app/rpc/rpc_printers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace corvane::app::jsonrpc {
namespace {

using nlohmann::json;
using services::Lint;

// No reply, or an error told in words: the message, then the data in parentheses, a text as it is
// and any other value as JSON; characters that would garble the line named.
TEST(RpcPrinters, FailureAndErrorTexts) {
  EXPECT_EQ(printInfoResult(ReplyFailure{""}), "Parsing error: ");
  EXPECT_EQ(printInfoResult(ReplyFailure{"a\nb\xed\xa0\x80"}), "Parsing error: a\nb\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  struct Case {
    RemoteError error;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{-32000, "counter.vhd: no such file in /p (a relative path is taken from the server's folder)", std::nullopt},
       "RPC error: counter.vhd: no such file in /p (a relative path is taken from the server's folder)"},
      {{-32601, "Method not found: lnt", json(nullptr)}, "RPC error: Method not found: lnt"},
      {{-32602, "Wrong type for argument: file", json("expected String, encountered Number")},
       "RPC error: Wrong type for argument: file (expected String, encountered Number)"},
      {{-31999, "Unexpected result", json{{"k", json::array({1, 2.5})}}}, "RPC error: Unexpected result ({\"k\":[1,2.5]})"},
      {{-31999, "line\n\x1b", std::nullopt}, "RPC error: line<newline><escape>"},
  };
  for (const Case& c : cases) EXPECT_EQ(printEmptyResult(c.error), c.text) << c.error.message;
}

TEST(RpcPrinters, Results) {
  EXPECT_EQ(printEmptyResult(NoResult{}), "[]");
  EXPECT_EQ(printLintResult(std::vector<Lint>{}), "[]");
  EXPECT_EQ(printCompletionsResult(json::array()), "[]");
}

}  // namespace
}  // namespace corvane::app::jsonrpc
