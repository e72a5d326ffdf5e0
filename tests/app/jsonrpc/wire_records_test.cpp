/*
 * Checks that lint and server info records come back equal after encoding and decoding, and that a
 * malformed value gives a DecodeFailure with an exact message. The lint failure cases mostly edit
 * copies of one good encoded record, so each message can be traced to the key that was changed.
 */
#include "app/jsonrpc/wire_records.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/jsonrpc/json_text.h"

namespace corvane::app::jsonrpc {
namespace {

using nlohmann::json;
using services::Lint;
using services::SeverityLevel;

// Success gives the fixed word "decoded", which lets accepted values sit in the same table as
// failures.
std::string failureText(const auto& decoded) {
  if (const auto* failure = std::get_if<DecodeFailure>(&decoded)) return failure->message;
  return "decoded";
}

TEST(WireRecords, EncodeAndDecodeBack) {
  // The second lint has line -1, column 0 and an empty message: the codec passes such values
  // through without a range check.
  std::vector<Lint> lints = {{"src/top.vhd", 12, 7, "unexpected end", SeverityLevel::SeverityWarning},
                             {"b.vhd", -1, 0, "", SeverityLevel::SeverityError}};
  json encoded = lintsToJSON(lints);
  EXPECT_EQ(encoded[0]["severity"], "SeverityWarning");
  EXPECT_EQ(std::get<std::vector<Lint>>(lintsFromJSON(encoded)), lints);
  EXPECT_EQ(compactJson(lintsToJSON({})), "[]");
  EXPECT_EQ(std::get<std::vector<Lint>>(lintsFromJSON(json::array())), std::vector<Lint>{});

  ServerInfo info{0, 0, 0, 4242};
  // Comparing text also fixes the key order, which is not alphabetical: "indexedEntities" would
  // otherwise come first.
  EXPECT_EQ(compactJson(serverInfoToJSON(info)),
            R"({"indexedPackageBodys":0,"indexedPackages":0,"indexedEntities":0,"processPID":4242})");
  EXPECT_EQ(std::get<ServerInfo>(serverInfoFromJSON(serverInfoToJSON(info))), info);
}

TEST(WireRecords, InvalidPathBytesBecomeReplacementCharacters) {
  // A lone 0x80 is not valid UTF-8. It is encoded as U+FFFD, the bytes EF BF BD, so such a path
  // does not survive a round trip.
  Lint lint{"a\x80.vhd", 1, 1, "m", SeverityLevel::SeverityError};
  EXPECT_EQ(lintToJSON(lint)["file"], "a\xEF\xBF\xBD.vhd");
}

TEST(WireRecords, DecodingFailures) {
  json good = lintToJSON({"f", 1, 2, "m", SeverityLevel::SeverityError});
  auto with = [&](const char* key, json value) {
    json copy = good;
    copy[key] = std::move(value);
    return copy;
  };
  // Takes several keys so that a case can show which missing one is reported.
  auto without = [&](std::initializer_list<const char*> keys) {
    json copy = good;
    for (const char* key : keys) copy.erase(key);
    return copy;
  };
  struct Case {
    json value;
    std::string message;
  };
  // An unknown key is ignored. With "line" and "file" both gone, "file" is the one named. 2.0
  // passes as an Int, while 2.5 fails, and so does 9223372036854775808.0, which is 2^63, one above
  // the largest signed 64-bit value.
  std::vector<Case> cases = {
      {with("extra", 1), "decoded"},
      {without({"severity"}), "key \"severity\" not present"},
      {without({"line", "file"}), "key \"file\" not present"},
      {with("line", "2"), "expected Int, encountered String"},
      {with("line", nullptr), "expected Int, encountered Null"},
      {with("line", 2.0), "decoded"},
      {with("line", 2.5), "Int is either floating or will cause over or underflow: 2.5"},
      {with("line", 9223372036854775808.0), "Int is either floating or will cause over or underflow: 9.223372036854776e+18"},
      {with("file", 3), "expected String, encountered Number"},
      {with("message", true), "expected Text, encountered Boolean"},
      {with("severity", "Error"), "The key \"Error\" was not found"},
      {json("x"), "expected record (:*:), encountered String"},
  };
  for (const Case& c : cases) EXPECT_EQ(failureText(lintFromJSON(c.value)), c.message) << c.value;

  EXPECT_EQ(failureText(lintsFromJSON(good)), "expected [a], encountered Object");
  // One bad element fails the whole list, even between two good ones.
  EXPECT_EQ(failureText(lintsFromJSON(json::array({good, without({"message"}), good}))),
            "key \"message\" not present");

  json info = serverInfoToJSON({1, 2, 3, 4});
  // 4294967296 is 2^32; cut to 32 bits it would turn into 0, so it has to be refused.
  info["processPID"] = 4294967296;
  EXPECT_EQ(failureText(serverInfoFromJSON(info)), "Int32 is either floating or will cause over or underflow: 4294967296");
  EXPECT_EQ(failureText(serverInfoFromJSON(json::array())), "expected record (:*:), encountered Array");
  // Replaces the value that was too large; 0.3e1 is the floating number 3.0, accepted because it
  // is whole.
  info["processPID"] = 0.3e1;
  EXPECT_EQ(std::get<ServerInfo>(serverInfoFromJSON(info)).processPID, 3);
}

}  // namespace
}  // namespace corvane::app::jsonrpc
