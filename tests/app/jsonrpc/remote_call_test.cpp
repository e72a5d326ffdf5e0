/*
 * Checks the text written for an outgoing call and the payload taken from a reply. A reply that
 * cannot be read comes back as an error value with code -31999, in the same form as an error the
 * server sent, so one table of strings covers both.
 */
#include "app/jsonrpc/remote_call.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace corvane::app::jsonrpc {
namespace {

using nlohmann::json;

// An error's data member is left out of the text, so code 5 with message "m" and null data gives
// "5 m".
std::string errorOf(const json& reply, bool notification = false) {
  auto payload = responsePayload(reply, notification);
  if (const auto* error = std::get_if<RemoteError>(&payload)) return std::to_string(error->code) + " " + error->message;
  return "result " + std::get<json>(payload).dump();
}

TEST(RemoteCall, RequestText) {
  // An empty parameter object leaves no "params" in the text.
  EXPECT_EQ(requestText("info", json::object(), false), R"({"jsonrpc":"2.0","method":"info","id":1})");
  EXPECT_EQ(requestText("kill", json::object(), true), R"({"jsonrpc":"2.0","method":"kill"})");
}

TEST(RemoteCall, ResponsePayload) {
  struct Case {
    json reply;
    std::string payload;
  };
  // A result wins over an error beside it. A null id is accepted with an error but not with a
  // result, and 1.0 counts as the whole number 1.
  std::vector<Case> cases = {
      {{{"result", 1}, {"error", 2}, {"id", 1}}, "result 1"},
      {{{"error", {{"code", 5}, {"message", "m"}, {"data", nullptr}}}, {"id", 1.0}}, "5 m"},
      {{{"error", {{"code", -32700}, {"message", "Parse error"}}}, {"id", nullptr}}, "-32700 Parse error"},
      {{{"result", 1}, {"id", nullptr}}, "-31999 Client cannot parse JSON response: expected Int, encountered Null"},
      {{{"result", 1}}, "-31999 Client cannot parse JSON response: key \"id\" not present"},
      {{{"result", 1}, {"id", "1"}}, "-31999 Client cannot parse JSON response: expected Int, encountered String"},
      {{{"result", 1}, {"id", 1.5}},
       "-31999 Client cannot parse JSON response: Int is either floating or will cause over or underflow: 1.5"},
      {{{"error", "bad"}, {"id", 1}},
       "-31999 Client cannot parse JSON response: expected JSON-RPC error object, encountered String"},
      {{{"error", {{"message", "m"}}}, {"id", 1}}, "-31999 Client cannot parse JSON response: key \"code\" not present"},
      {json::array(), "-31999 Client cannot parse JSON response: expected JSON-RPC response object, encountered Array"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.reply), c.payload) << c.reply;
  // With the notification flag set, the missing id that fails in the table above is accepted.
  EXPECT_EQ(errorOf({{"result", json::array()}}, true), "result []");
}

}  // namespace
}  // namespace corvane::app::jsonrpc
