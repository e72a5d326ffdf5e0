#include "app/jsonrpc/plain_json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::app::jsonrpc {
namespace {

using nlohmann::json;

// The value with the kind of every number spelled out: json's == takes 0 and 0u for the same.
std::string typed(const json& value) {
  std::string out;
  switch (value.type()) {
    case json::value_t::object:
      out = "{";
      for (const auto& [key, member] : value.items()) out += key + ":" + typed(member) + ",";
      return out + "}";
    case json::value_t::array:
      out = "[";
      for (const json& element : value) out += typed(element) + ",";
      return out + "]";
    case json::value_t::number_unsigned: return "u" + value.dump();
    case json::value_t::number_integer: return "i" + value.dump();
    case json::value_t::number_float: return "f" + value.dump();
    default: return value.dump();
  }
}

TEST(PlainJson, BuildsWhatTheFullParserBuilds) {
  std::vector<std::string> texts = {
      R"({"jsonrpc":"2.0","method":"lint","params":{"contents":"entity e is\nend;\r\n\t-- \"q\" \\ \/ \b\f","filepath":"a.vhd"},"id":7})",
      " \t\r\n[ 0 , -0, -5, 123456789012345678, -123456789012345678, true, false, null, [], {}, [[]], \"\" ] \n",
      R"({"a":1,"a":[2],"b":{"a":{"c":null}}})",  // the last of two equal keys holds
      R"(["\u00e9\u20ac\u0000\u001F\uFFFF", "é€😀"])",
      "\"x\"", "42", "null", "{}",
  };
  // Long strings are passed over eight bytes at a time: an escape or a quote at every place of a word.
  for (std::size_t before = 0; before < 17; ++before)
    for (const char* special : {"\\n", "\\\"", "\\\\", "\\\\\\\"", "\",\"", "\u00e9"})
      texts.push_back("[\"" + std::string(before, 'a') + special + std::string(17 - before, 'b') + "\"]");
  texts.push_back(std::string(512, '[') + std::string(512, ']'));
  for (const std::string& text : texts) {
    std::optional<json> plain = buildPlainJson(text);
    ASSERT_TRUE(plain) << text;
    EXPECT_EQ(typed(*plain), typed(json::parse(text))) << text;
  }
}

// A long string is decoded over the text it is read from, whose bytes become its value: the
// value is the full parser's all the same, wherever the string stands and whatever follows it.
TEST(PlainJson, ALongStringTakesTheTextsOwnBytes) {
  const std::vector<std::string> texts = {
      R"("a\n\"b\u00e9")",
      R"({"method":"didChange","params":{"contentChanges":[{"text":"x\ty"},{"text":"second"}],"v":[1,{"k":"z"}]}})",
      R"([[], ["\\\/é"], {"a": {"b": ["", "tail"]}}, "after"])",
      R"({"a":"first","a":"the last of two equal keys"})",
      R"({"p":{"text":"long"},"p":5})",
      R"({"p":["long"],"q":{"r":1,"r":2},"p":{"q":1}})",
      R"({"p":["long"],"q":{"r":1,"r":2}})",
  };
  for (const std::string& text : texts) {
    std::string taken = text;
    std::optional<json> plain = buildPlainJsonTaking(taken, 1);
    ASSERT_TRUE(plain) << text;
    EXPECT_EQ(typed(*plain), typed(json::parse(text))) << text;
  }
  // A document's text in a change: its value is the message's own bytes, not a copy of them.
  std::string text;
  for (int line = 0; line < 70000; ++line) text += "constant c : integer := 1;\\n";
  std::string body = R"({"params":{"contentChanges":[{"text":")" + text + R"("}],"textDocument":{"version":2}}})";
  const char* bytes = body.data();
  std::optional<json> change = buildPlainJsonTaking(body);
  ASSERT_TRUE(change);
  const std::string& value = (*change)["params"]["contentChanges"][0]["text"].get_ref<const std::string&>();
  EXPECT_EQ(value.data(), bytes);
  EXPECT_EQ(value.size(), text.size() - 70000);
  EXPECT_EQ((*change)["params"]["textDocument"]["version"], 2);
  // A text left to the full parser keeps its bytes for it.
  for (std::string other : {std::string(R"(["long enough", 1.5])"), std::string(R"(["long enough", "\ud83d\ude00"])")}) {
    const std::string before = other;
    EXPECT_FALSE(buildPlainJsonTaking(other, 1));
    EXPECT_EQ(other, before);
  }
}

TEST(PlainJson, LeavesEveryOtherTextToTheFullParser) {
  std::vector<std::string> texts = {
      // Valid, but read by the full parser: fractions, exponents, long numbers, surrogate pairs.
      "[1.5]", "[1e3]", "[-2E-1]", "[1234567890123456789]", R"(["\ud83d\ude00"])",
      // Not JSON, or refused by the full parser.
      "", " ", "[", "[1,]", "[,1]", "[1 2]", R"({"a" 1})", R"({"a":1,})", R"({1:2})", "{}x", "[01]", "[-]", "[+1]",
      "[tru]", "[nul]", "[True]", R"(["\x"])", R"(["\u12g4"])", R"(["\u12"])", R"(["\ud800"])", R"(["\udc00"])",
      "[\"a\x01\"]", "[\"\xff\"]", "[\"\xc3\"]", "[\"\xed\xa0\x80\"]", "[\"abc", "[\"abc\\", "\xEF\xBB\xBF{}",
      std::string("[1]\0", 4),
      // Nested deeper than a request may be.
      std::string(513, '[') + std::string(513, ']'),
  };
  // A control character or a broken character at every place of a long string's words.
  for (std::size_t before = 0; before < 17; ++before)
    for (const char* bad : {"\x01", "\x1f", "\xff", "\xc3(", "\xc3\\n", "\xe2\x82\\\""})
      texts.push_back("[\"" + std::string(before, 'a') + bad + std::string(17 - before, 'b') + "\"]");
  for (const std::string& text : texts) EXPECT_FALSE(buildPlainJson(text)) << text;
}

}  // namespace
}  // namespace corvane::app::jsonrpc
