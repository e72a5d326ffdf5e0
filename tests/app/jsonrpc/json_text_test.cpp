/*
 * Checks the two layouts of JSON text: compactJson, whose members follow the order memberPrecedes
 * gives from the key hashes, and indentedJson, with four spaces for each level. appendJsonString
 * is checked alone for its escapes.
 */
#include "app/jsonrpc/json_text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace corvane::app::jsonrpc {
namespace {

using nlohmann::json;

TEST(JsonText, MemberOrderFollowsTheKeyHashes) {
  // The lowest 4 bits of the hashes of these keys: 6, 6, 10 and 14; the first two differ above.
  EXPECT_EQ(memberHash("indexedPackageBodys") & 0xFF, 0x06u);
  // 0x06 and 0xF6 share the low four bits, 6, and part in the next four, 0 against F.
  EXPECT_EQ(memberHash("indexedPackages") & 0xFF, 0xF6u);
  json request = {{"id", 1}, {"method", "lint"}, {"jsonrpc", "2.0"}, {"params", {{"filepath", "p"}, {"contents", "c"}}}};
  EXPECT_EQ(compactJson(request), R"({"jsonrpc":"2.0","params":{"contents":"c","filepath":"p"},"method":"lint","id":1})");
  json location = {{"file", "f"}, {"line", 1}, {"column", 2}, {"contents", ""}};
  EXPECT_EQ(compactJson(location), R"({"contents":"","line":1,"column":2,"file":"f"})");
  EXPECT_TRUE(memberPrecedes("severity", "line"));
  EXPECT_TRUE(memberPrecedes("column", "file"));
}

TEST(JsonText, StringEscapes) {
  std::string out;
  appendJsonString(out, "q\" b\\ \n\r\t\x01\x08\x0c\x1b / \xC3\xA9 \x7f \xff");
  EXPECT_EQ(out, "\"q\\\" b\\\\ \\n\\r\\t\\u0001\\u0008\\u000c\\u001b / \xC3\xA9 \x7f \xEF\xBF\xBD\"");
}

TEST(JsonText, IndentedLayout) {
  EXPECT_EQ(indentedJson(json::array()), "[]");
  EXPECT_EQ(indentedJson(json::object()), "{}");
  // locLine is given first but printed second, and the empty object stays on one line inside the
  // array.
  json value = json::array({{{"locLine", -3}, {"locFName", "a"}}, json::array({json::object(), true, nullptr})});
  EXPECT_EQ(indentedJson(value),
            "[\n"
            "    {\n"
            "        \"locFName\": \"a\",\n"
            "        \"locLine\": -3\n"
            "    },\n"
            "    [\n"
            "        {},\n"
            "        true,\n"
            "        null\n"
            "    ]\n"
            "]");
}

}  // namespace
}  // namespace corvane::app::jsonrpc
