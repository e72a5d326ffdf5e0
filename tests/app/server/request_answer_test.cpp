/*
 * Feeds JSON-RPC request values to the answering code and compares what comes back with expected
 * JSON or exact text. Table holds small registrations whose handlers return a plain value, an RPC
 * error, ready text or a piece-by-piece result, and its helpers parse a request, answer it and
 * join the pieces. Most tests compare parsed values through `answer`; those on id spelling, member
 * order and piece count drive the text or `RequestAnswering` directly, calling `next` until
 * `done`. The builders `invalid`, `error` and `result` make the expected responses.
 */
#include "app/server/request_answer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <memory>
#include <stdexcept>

#include "app/jsonrpc/json_text.h"
#include "services/json/json_kind.h"
#include "services/json/lone_surrogates.h"

namespace {

using namespace corvane::app::server;
using nlohmann::json;

// Returning nullopt accepts the value; a returned message becomes the "data" of the wrong-type
// error. The decoded slot stays untouched, so handlers using this check read the JSON itself.
std::optional<std::string> textMismatch(const json& value, std::any&) {
  if (value.is_string()) return std::nullopt;
  return corvane::services::jsonTypeMismatch("Text", value);
}

// Accepts the same values as textMismatch but says "String", so an expected message also shows
// which parameter's check refused the value.
std::optional<std::string> pathMismatch(const json& value, std::any&) {
  if (value.is_string()) return std::nullopt;
  return corvane::services::jsonTypeMismatch("String", value);
}

std::optional<std::string> objectMismatch(const json& value, std::any&) {
  if (value.is_object()) return std::nullopt;
  return std::string("not a location");
}

// A check that decodes its value whole (its member "n"), counting how often it runs.
int decodings = 0;
// The counter goes up before the value is looked at, so a refused value counts too. `decoded` is
// set only on success, as an int, which is the type the handler of "located" casts back to.
std::optional<std::string> countedDecoding(const json& value, std::any& decoded) {
  ++decodings;
  if (!value.is_object() || !value.contains("n")) return std::string("not a location");
  decoded = value.at("n").get<int>();
  return std::nullopt;
}

// A table shaped like the server's: no parameters, two in order, and one name registered twice.
struct Table {
  int calls = 0;
  // Some handlers capture `this` to count their calls, so a Table is used where it was made:
  // handlers in a copy would go on counting in the original.
  std::vector<MethodRegistration> registrations{
      {"info", {}, [this](const BoundParams&) -> MethodOutcome { ++calls; return json{{"pid", 1}}; }},
      {"lint", {{"contents", textMismatch}, {"filepath", pathMismatch}},
       [this](const BoundParams& p) -> MethodOutcome {
         // Bound values come in the order of the registration, not of the request:
         // {"filepath":"a.vhd","contents":"text"} is echoed as ["text","a.vhd"].
         ++calls;
         return json::array({*p[0], *p[1]});
       }},
      {"definitions", {{"loc", objectMismatch}}, [](const BoundParams&) -> MethodOutcome { return "by location"; }},
      {"definitions", {{"ident", textMismatch}}, [](const BoundParams&) -> MethodOutcome { return "by name"; }},
      {"parse", {{"file", pathMismatch}},
       [](const BoundParams&) -> MethodOutcome { return RpcError{-32000, "no such file", std::nullopt}; }},
      {"stream", {}, [](const BoundParams&) -> MethodOutcome {
         // The position is created anew in each call, so every answer starts at the first piece,
         // and it lives on the heap because it must outlast the handler that returns the lambda.
         auto given = std::make_shared<int>(0);
         return AnswerPieces([given]() -> std::optional<AnswerText> {
           static const char* const kPieces[] = {"[1", ",2", ",3]"};
           if (*given == 3) return std::nullopt;
           return AnswerText(kPieces[(*given)++]);
         });
       }},
      {"located", {{"loc", countedDecoding}},
       [](const BoundParams& p) -> MethodOutcome { return std::any_cast<int>(p.decoded[0]); }},
      {"completions", {}, [](const BoundParams&) -> MethodOutcome {
         // The pieces are JSON only once joined: [{"kind":"S"}, then the shared text, then the
         // closing bracket. The comma belongs to the first piece.
         AnswerText pieces(R"([{"kind":"S"},)");
         pieces.appendShared(kShared);
         pieces.append("]");
         return pieces;
       }},
  };
  // Already encoded JSON: the backslash is part of the text, and the value reads as a"b. Escaping
  // it a second time would change the result.
  static constexpr std::string_view kShared = R"("a\"b")";
  // nullopt means that nothing is sent at all, which differs from an empty text or a null result.
  // The request has to be well-formed JSON, since json::parse throws otherwise.
  std::optional<std::string> text(const std::string& request) {
    std::optional<AnswerText> written = answerRequestValue(registrations, json::parse(request));
    if (!written) return std::nullopt;
    return written->joined();
  }
  // Parsing the answer drops its member order and spelling, so comparisons made through this
  // helper see values only.
  std::optional<json> answer(const std::string& request) {
    std::optional<std::string> written = text(request);
    if (!written) return std::nullopt;
    return json::parse(*written);
  }
};

// The id is null even where the request carried a usable one, such as 3.
json invalid(json data) {
  return {{"jsonrpc", "2.0"},
          {"id", nullptr},
          {"error", {{"code", -32600}, {"message", "Invalid JSON-RPC 2.0 request"}, {"data", std::move(data)}}}};
}

// "data" is added only when given; a null member in its place would make the comparison fail.
json error(json id, int code, const std::string& message, std::optional<json> data = std::nullopt) {
  json object = {{"code", code}, {"message", message}};
  if (data) object["data"] = *data;
  return {{"jsonrpc", "2.0"}, {"id", std::move(id)}, {"error", object}};
}

// Braced arguments follow nlohmann's rule: a list made up of pairs that start with a string,
// {{"pid", 1}}, becomes an object, while {"text", "a.vhd"} or {1, 2, 3} becomes an array.
json result(json id, json value) { return {{"jsonrpc", "2.0"}, {"id", std::move(id)}, {"result", std::move(value)}}; }

TEST(RequestAnswer, ValuesThatAreNoRequest) {
  Table table;
  struct Case {
    const char* request;
    json answer;
  };
  const Case cases[] = {
      {"42", invalid("Not a JSON object or array")},
      {"null", invalid("Not a JSON object or array")},
      {"[]", invalid("Empty batch request")},
      {R"({"jsonrpc":"1.0","method":"info","id":3})", invalid("Wrong JSON-RPC version: 1.0")},
      {R"({"jsonrpc":2,"method":"info","id":3})", invalid("expected Text, encountered Number")},
      {R"({"jsonrpc":"2.0","id":3})", invalid("key \"method\" not present")},
      // JSON-RPC 2.0 asks for the version in every request, notifications and batch elements too.
      {R"({"method":"info","id":3})", invalid("key \"jsonrpc\" not present")},
      {R"({"method":"info"})", invalid("key \"jsonrpc\" not present")},
      {R"([{"method":"info"}])", json::array({invalid("key \"jsonrpc\" not present")})},
      {R"({"jsonrpc":"2.0","method":null,"id":3})", invalid("expected Text, encountered Null")},
      {R"({"jsonrpc":"2.0","method":"info","id":true})", invalid("empty")},
      {R"({"jsonrpc":"2.0","method":"info","id":{"n":1}})", invalid("empty")},
      {R"({"jsonrpc":"2.0","method":"info","id":[1]})", invalid("empty")},
      {R"({"jsonrpc":"2.0","method":"info","params":"x","id":1})", invalid("empty")},
      {R"({"jsonrpc":"2.0","method":"foo","id":7})", error(7, -32601, "Method not found: foo")},
  };
  for (const Case& c : cases) EXPECT_EQ(table.answer(c.request), c.answer) << c.request;
  // Many of the requests above name "info", so a count of zero shows that they were refused before
  // the handler ran.
  EXPECT_EQ(table.calls, 0);
}

TEST(RequestAnswer, ParameterBinding) {
  Table table;
  struct Case {
    const char* params;
    json answer;
  };
  // Shared by several cases: parameters are looked for in table order, so with both absent the
  // first one, contents, is reported. Names match by exact case, so "Contents" does not count.
  const json missingContents = error(1, -32602, "Cannot find required argument: contents");
  // Surplus arguments differ by form: an unknown name such as "other" is ignored, while a third
  // positional value for two parameters is refused.
  const Case cases[] = {
      {R"(["text","a.vhd"])", result(1, {"text", "a.vhd"})},
      {R"({"filepath":"a.vhd","contents":"text","other":0})", result(1, {"text", "a.vhd"})},
      {R"({"filepath":"a.vhd"})", missingContents},
      {R"({})", missingContents},
      {R"([])", missingContents},
      {R"({"Contents":"x","filepath":"a.vhd"})", missingContents},
      {R"(["text"])", error(1, -32602, "Cannot find required argument: filepath")},
      {R"(["a","b","c"])", error(1, -32602, "Too many unnamed arguments")},
      {R"({"contents":5,"filepath":"a.vhd"})",
       error(1, -32602, "Wrong type for argument: contents", "expected Text, encountered Number")},
      {R"(["x",null])", error(1, -32602, "Wrong type for argument: filepath", "expected String, encountered Null")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table.answer(std::string(R"({"jsonrpc":"2.0","method":"lint","id":1,"params":)") + c.params + "}"),
              c.answer)
        << c.params;
  EXPECT_EQ(table.answer(R"({"jsonrpc":"2.0","method":"info","id":1})"), result(1, {{"pid", 1}}));
  // For a method without parameters, null params count as none, and unknown names are ignored here
  // too.
  for (const char* params : {"[]", "{}", R"({"x":1})", "null"})
    EXPECT_EQ(table.answer(std::string(R"({"jsonrpc":"2.0","method":"info","id":"a","params":)") + params + "}"),
              result("a", {{"pid", 1}}))
        << params;
  EXPECT_EQ(table.answer(R"({"jsonrpc":"2.0","method":"info","id":1,"params":[0]})"),
            error(1, -32602, "Too many unnamed arguments"));
}

TEST(RequestAnswer, TheFormOfATwiceRegisteredNameFollowsItsParameter) {
  Table table;
  auto definitions = [&](const char* params) {
    return table.answer(std::string(R"({"jsonrpc":"2.0","method":"definitions","id":1,"params":)") + params + "}");
  };
  EXPECT_EQ(definitions(R"({"loc":{}})"), result(1, "by location"));
  EXPECT_EQ(definitions(R"({"ident":"x"})"), result(1, "by name"));
  // By position there is no name to choose by, so the check decides: "x" is no object, the first
  // form refuses it and the second takes it.
  EXPECT_EQ(definitions(R"(["x"])"), result(1, "by name"));
  EXPECT_EQ(definitions(R"([{}])"), result(1, "by location"));
  // Neither form fits. With no name to go by, the error is that of the first registration; below,
  // the name "ident" selects the second form's error.
  EXPECT_EQ(definitions(R"({})"), error(1, -32602, "Cannot find required argument: loc"));
  EXPECT_EQ(definitions(R"({"ident":3})"),
            error(1, -32602, "Wrong type for argument: ident", "expected Text, encountered Number"));
}

// A value its check decodes is decoded once a call: the handler takes it as the check left it, and
// the only registration of a name is not checked again to be chosen.
TEST(RequestAnswer, AParameterIsDecodedOnceACall) {
  Table table;
  for (const char* params : {R"({"loc":{"n":7}})", R"([{"n":7}])"}) {
    // The counter is shared by the whole program, so it starts again for each form of the
    // parameters.
    decodings = 0;
    EXPECT_EQ(table.answer(std::string(R"({"jsonrpc":"2.0","method":"located","id":1,"params":)") + params + "}"),
              result(1, 7))
        << params;
    EXPECT_EQ(decodings, 1) << params;
  }
}

TEST(RequestAnswer, NotificationsBatchesAndIds) {
  Table table;
  EXPECT_EQ(table.answer(R"({"jsonrpc":"2.0","method":"info","id":null})"), result(nullptr, {{"pid", 1}}));
  EXPECT_EQ(table.answer(R"({"jsonrpc":"2.0","method":"info","id":2.5})"), result(2.5, {{"pid", 1}}));
  EXPECT_EQ(table.answer(R"({"jsonrpc":"2.0","method":"info"})"), std::nullopt);
  // Two requests with an id came before, so the third call is the notification's.
  EXPECT_EQ(table.calls, 3);  // a notification runs its method
  // Failures of a notification are silent as well, be it an unknown method or arguments that do
  // not bind.
  EXPECT_EQ(table.answer(R"({"jsonrpc":"2.0","method":"foo"})"), std::nullopt);
  EXPECT_EQ(table.answer(R"({"jsonrpc":"2.0","method":"lint","params":[1]})"), std::nullopt);
  EXPECT_EQ(table.answer(R"([{"jsonrpc":"2.0","method":"info","id":1},{"jsonrpc":"2.0","method":"info"},{"jsonrpc":"2.0","method":"info","id":2}])"),
            json::array({result(1, {{"pid", 1}}), result(2, {{"pid", 1}})}));
  // With nothing to answer, the batch gives no answer rather than an empty array.
  EXPECT_EQ(table.answer(R"([{"jsonrpc":"2.0","method":"info"},{"jsonrpc":"2.0","method":"info"}])"), std::nullopt);
  EXPECT_EQ(table.answer("[5]"), json::array({invalid("empty")}));
  EXPECT_EQ(table.answer(R"({"jsonrpc":"2.0","method":"parse","params":["a"],"id":4})"), error(4, -32000, "no such file"));
}

// Ids the reader holds as doubles (integers past 64 bits, numbers with an exponent) come back as
// they were written, in a request object and in each request of a batch; others as compactJson
// writes them.
TEST(RequestAnswer, IdsComeBackAsWritten) {
  Table table;
  auto answered = [&](const std::string& request) {
    std::string readable = request;  // as the server reads it: lone surrogate escapes replaced
    corvane::services::replaceLoneSurrogateEscapes(readable);
    json value = json::parse(readable);
    // The ids are taken from the request as sent, not from the repaired copy that was parsed.
    // Without a double id the texts are not collected and an empty SentIds is passed.
    RequestAnswering answering(table.registrations, value,
                               corvane::app::jsonrpc::hasDoubleId(value) ? corvane::app::jsonrpc::doubleIdTexts(request) : corvane::app::jsonrpc::SentIds{});
    AnswerText text;
    while (!answering.done()) text.append(answering.next());
    return text.joined();
  };
  struct Case {
    std::string request;
    std::vector<std::string> ids;  // as each answer carries it, in order
  };
  // 18446744073709551617 is 2^64 + 1 and is read as a double, while 18446744073709551615 still
  // fits an unsigned 64-bit integer. The "id" inside params must not be taken for the request's,
  // and a notification within a batch must not shift the ids after it.
  const Case cases[] = {
      {R"({"jsonrpc":"2.0","method":"info","id":18446744073709551617})", {"18446744073709551617"}},
      {R"({"id":123456789012345678901234567890,"jsonrpc":"2.0","method":"foo"})", {"123456789012345678901234567890"}},
      {R"({"jsonrpc":"2.0","method":"info","params":{"id":1.5},"id":1E2})", {"1E2"}},
      {R"([{"jsonrpc":"2.0","method":"info","id":1},{"jsonrpc":"2.0","method":"info"},{"jsonrpc":"2.0","method":"info","params":[],"id":-99999999999999999999}])",
       {"1", "-99999999999999999999"}},
      {R"({"jsonrpc":"2.0","method":"info","id":18446744073709551615})", {"18446744073709551615"}},
      {R"({"jsonrpc":"2.0","method":"info","id":"x"})", {"\"x\""}},
      // After a string with a lone surrogate escape, which stops a plain reading of the text.
      {R"([{"jsonrpc":"2.0","method":"info","params":["\ud800"],"id":1E2},{"jsonrpc":"2.0","method":"info","id":2e1}])", {"1E2", "2e1"}},
  };
  for (const Case& c : cases) {
    std::string answer = answered(c.request);
    std::size_t at = 0;
    for (const std::string& id : c.ids) {
      at = answer.find("\"id\":" + id, at);
      ASSERT_NE(at, std::string::npos) << answer;
      // The 5 is the length of "id": with its quotes and colon, so for 1E2 this is the character
      // at + 8. It must end the member, or an expected 1 would also match 123.
      char after = answer[at + 5 + id.size()];
      EXPECT_TRUE(after == ',' || after == '}') << answer;
      // Steps past this match, so that the next id has to be found later in the answer.
      ++at;
    }
  }
}

// The answer is written straight as text; it must read as the compact form of the same value.
TEST(RequestAnswer, AnswersAreWrittenInCompactMemberOrder) {
  Table table;
  for (const char* request : {
           R"({"jsonrpc":"2.0","method":"info","id":1})",
           R"({"jsonrpc":"2.0","method":"info","id":"x\u0001"})",
           R"({"jsonrpc":"2.0","method":"parse","params":["a"],"id":4.5})",
           R"({"jsonrpc":"2.0","method":"completions","id":null})",
           R"([{"jsonrpc":"2.0","method":"info","id":1},{"jsonrpc":"2.0","method":"info"},5,{"jsonrpc":"2.0","method":"lint","id":{}}])",
           "[]",
       }) {
    std::optional<std::string> text = table.text(request);
    ASSERT_TRUE(text) << request;
    // The text is compared with its own re-encoding, which checks order and spacing but not
    // whether the values are right.
    EXPECT_EQ(*text, corvane::app::jsonrpc::compactJson(json::parse(*text))) << request;
  }
  EXPECT_EQ(table.answer(R"({"jsonrpc":"2.0","method":"completions","id":3})"), result(3, json::parse(R"([{"kind":"S"},"a\"b"])")));
}

// A result written as it is sent comes a piece at a time, inside its response and its batch.
TEST(RequestAnswer, AResultWrittenAsItIsSentComesAPieceAtATime) {
  Table table;
  const json streamed = result(1, {1, 2, 3});
  const json info = result(2, {{"pid", 1}});
  struct Case {
    const char* request;
    std::optional<json> answer;
    int pieces;  // the head, the result's three pieces, the tail, and one piece for each other element
  } cases[] = {
      {R"({"jsonrpc":"2.0","method":"stream","id":1})", streamed, 5},
      {R"([{"jsonrpc":"2.0","method":"stream","id":1},{"jsonrpc":"2.0","method":"info","id":2}])", json::array({streamed, info}), 6},
      {R"([{"jsonrpc":"2.0","method":"info","id":2},{"jsonrpc":"2.0","method":"stream","id":1}])", json::array({info, streamed}), 6},
      {R"({"jsonrpc":"2.0","method":"stream"})", std::nullopt, 1},
  };
  for (const Case& c : cases) {
    json value = json::parse(c.request);
    RequestAnswering answering(table.registrations, value);
    std::string text;
    int pieces = 0;
    // A notification still takes one `next` call, which gives an empty text, hence its count of 1.
    // The lone stream takes 1 + 3 + 1 = 5 pieces, and the other batch element makes it 6.
    while (!answering.done()) {
      text += answering.next().joined();
      ++pieces;
    }
    EXPECT_EQ(pieces, c.pieces) << c.request;
    if (c.answer) {
      // Comparing text rather than parsed values also covers the brackets and commas where pieces
      // meet.
      EXPECT_EQ(text, corvane::app::jsonrpc::compactJson(*c.answer)) << c.request;
    } else {
      EXPECT_EQ(text, "") << c.request;
    }
  }
}

}  // namespace
