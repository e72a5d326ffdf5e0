#include "app/jsonrpc/json_value_reader.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace corvane::app::jsonrpc {
namespace {

using nlohmann::json;

// Counts the chunks pulled, to show that nothing is read after the deciding chunk.
class CountingChunks : public ChunkSource {
 public:
  explicit CountingChunks(std::vector<std::string> chunks) : chunks_(std::move(chunks)) {}
  std::optional<std::string_view> next() override {
    if (pulled == chunks_.size()) return std::nullopt;
    return chunks_[pulled++];
  }
  std::size_t pulled = 0;

 private:
  std::vector<std::string> chunks_;
};

std::vector<std::string> bytewise(const std::string& text) {
  std::vector<std::string> chunks;
  for (char c : text) chunks.emplace_back(1, c);
  return chunks;
}

bool isParseError(const ValueOutcome& outcome) { return std::holds_alternative<ValueParseError>(outcome); }

TEST(JsonValueReader, ValuesOfEveryKindAndSplit) {
  struct Case {
    std::string text;
    json value;
  };
  std::vector<Case> cases = {
      {"{\"a\":[1,-2.5e3,true,false,null,\"x\\\"\\u00e9\"],\"b\":{}}",
       json{{"a", json::array({1, -2.5e3, true, false, nullptr, "x\"\u00e9"})}, {"b", json::object()}}},
      {" \t\r\n[ ]", json::array()},
      {"\"\"", ""},
      {"null", nullptr},
      {"0", 0},
      {"-0.5E-2", -0.5e-2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readJsonValue({c.text}), ValueOutcome(c.value)) << c.text;
    EXPECT_EQ(readJsonValue(bytewise(c.text)), ValueOutcome(c.value)) << c.text;
  }
}

TEST(JsonValueReader, StopsInTheChunkThatEndsTheValue) {
  // The rest of the chunk, a second value, and later chunks are never looked at.
  CountingChunks twoValues({"{\"a\":", "1}{\"b\":2}", "garbage"});
  EXPECT_EQ(readJsonValue(twoValues), ValueOutcome(json{{"a", 1}}));
  EXPECT_EQ(twoValues.pulled, 2u);

  CountingChunks literal({"tr", "ue", "x"});
  EXPECT_EQ(readJsonValue(literal), ValueOutcome(json(true)));
  EXPECT_EQ(literal.pulled, 2u);

  // A number needs the byte after it, or the end of the input.
  CountingChunks number({"4", "2", " x"});
  EXPECT_EQ(readJsonValue(number), ValueOutcome(json(42)));
  EXPECT_EQ(number.pulled, 3u);
  EXPECT_EQ(readJsonValue({"42"}), ValueOutcome(json(42)));
  EXPECT_EQ(readJsonValue({"01"}), ValueOutcome(json(0)));
}

TEST(JsonValueReader, EmptyChunksAndNoValue) {
  EXPECT_EQ(readJsonValue(std::vector<std::string>{}), ValueOutcome(NoValue{}));
  EXPECT_EQ(readJsonValue({"", ""}), ValueOutcome(NoValue{}));
  EXPECT_EQ(readJsonValue({"", "[", "", "1]"}), ValueOutcome(json::array({1})));
}

TEST(JsonValueReader, MalformedOrCutOffInputFails) {
  for (std::string text : {" ", "\f{}", "{\"a\" 1}", "[1,]", "{\"a\":1", "\"abc", "tru", "-", "1.", "1e+",
                                  "[1 2]", "{1:2}", "\"a\nb\"", "\"\\x\"", "\"\\u12g4\"", "]", "nul1",
                                  "\"\xff\"", "{\"a\":\"\xc3(\"}"}) {
    ValueOutcome outcome = readJsonValue({text});
    ASSERT_TRUE(isParseError(outcome)) << text;
    // Said in the reader's words, whichever part of it found the fault, never the library's.
    EXPECT_EQ(std::get<ValueParseError>(outcome).message.find("json"), std::string::npos) << text;
  }
  EXPECT_EQ(std::get<ValueParseError>(readJsonValue({"[\"\xff\"]"})).message, "invalid UTF-8 in a string");
  // A lone surrogate escape is no failure: it reads as U+FFFD.
  EXPECT_EQ(readJsonValue({"[\"a\\ud800\"]"}), ValueOutcome(json::array({"a\xEF\xBF\xBD"})));
  // A bad first byte fails at once, without asking for more.
  CountingChunks bad({"x", "{}"});
  EXPECT_TRUE(isParseError(readJsonValue(bad)));
  EXPECT_EQ(bad.pulled, 1u);
}

// Strings are passed over in runs, sixteen bytes at a time, and short escapes within them: what
// stands at a run's edge, at a block's or at a chunk's, reads as it would anywhere else, and a
// fault there is told in the same words.
TEST(JsonValueReader, StringsReadTheSameWhereverARunOrAChunkEnds) {
  struct Case {
    std::string inside;   // the string's bytes between its quotes
    std::string failure;  // the error, or none for the value the full parser gives
  };
  std::vector<Case> cases;
  for (std::size_t before = 13; before < 20; ++before) {
    const std::string run(before, 'a');
    for (const char* fine : {"\\n", "\\\\", "\\\\\\\"", "\\u00e9", "\\ud800", "\xc3\xa9", "\xe2\x82\xac",
                             "\xf0\x9f\x98\x80", "\\/\\b\\f\\r\\t"})
      cases.push_back({run + fine + run, ""});
    cases.push_back({run + "\\\\", ""});  // a quote right after a backslash pair ends the string
    for (const char* broken : {"\xff", "\xc3\\n", "\xe2\x82\\\"", "\xc3("})
      cases.push_back({run + broken + run, "invalid UTF-8 in a string"});
    cases.push_back({run + "\xc3", "invalid UTF-8 in a string"});  // cut by the closing quote
    cases.push_back({run + "\x01" + run, "control character in a string"});
    cases.push_back({run + "\\n\\x" + run, "invalid escape in a string"});
    cases.push_back({run + "\\u00g0", "invalid \\u escape in a string"});
  }
  for (const Case& c : cases) {
    const std::string text = "{\"contents\":\"" + c.inside + "\",\"id\":1}";
    // A lone surrogate reads as U+FFFD, which the full parser gives for its escape.
    std::string asRead = text;
    if (std::size_t lone = asRead.find("\\ud800"); lone != std::string::npos) asRead.replace(lone, 6, "\\ufffd");
    const ValueOutcome expected =
        c.failure.empty() ? ValueOutcome(json::parse(asRead)) : ValueParseError{{"JSON value"}, c.failure};
    EXPECT_EQ(readJsonValue({text}), expected) << text;
    for (std::size_t cut = 1; cut < text.size(); ++cut)
      EXPECT_EQ(readJsonValue({text.substr(0, cut), text.substr(cut)}), expected) << text << " cut at " << cut;
  }
  // Cut off inside a long string, or right after its backslash.
  for (std::string text : {"[\"" + std::string(40, 'a'), "[\"" + std::string(40, 'a') + "\\"})
    EXPECT_EQ(readJsonValue({text}), ValueOutcome(ValueParseError{{"JSON value"}, "the input ended inside a value"}));
  // A document's text, larger than a request's text is copied at, in the chunks the socket gives.
  std::string document;
  while (document.size() <= (std::size_t{1} << 20)) document += "  q <= r.x and \\\"\xc3\xa9\\\";\\n";
  const std::string text = "{\"params\":{\"contents\":\"" + document + "\",\"line\":3},\"id\":2}";
  std::vector<std::string> chunks;
  for (std::size_t at = 0; at < text.size(); at += kChunkSize) chunks.push_back(text.substr(at, kChunkSize));
  EXPECT_EQ(readJsonValue(chunks), ValueOutcome(json::parse(text)));
}

// Valid numbers beyond a double's range read as the largest double of their sign, wherever they
// stand; too small for one, as zero; and text that only looks like them in a string stays.
TEST(JsonValueReader, NumbersBeyondADoubleReadAsTheLargestOne) {
  const double largest = std::numeric_limits<double>::max();
  struct Case {
    std::string text;
    json value;
  };
  const Case cases[] = {
      {"1e400", largest},
      {"-1E+400", -largest},
      {std::string(400, '9'), largest},
      {"[1e-400, 2, \"1e400\"]", json::array({0.0, 2, "1e400"})},
      {"{\"id\":1e999,\"s\":\"\\\"9e999\",\"n\":[-2e308]}",
       json{{"id", largest}, {"s", "\"9e999"}, {"n", json::array({-largest})}}},
  };
  for (const Case& c : cases) EXPECT_EQ(readJsonValue({c.text}), ValueOutcome(c.value)) << c.text;
}

TEST(JsonValueReader, DepthIsLimited) {
  auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_FALSE(isParseError(readJsonValue({nested(kMaxValueDepth)})));
  EXPECT_TRUE(isParseError(readJsonValue({nested(kMaxValueDepth + 1)})));
  // Far deeper input fails just as well, without recursion.
  EXPECT_TRUE(isParseError(readJsonValue({std::string(1 << 20, '[')})));
}

TEST(JsonValueReader, SizeIsLimited) {
  auto scan = [](std::initializer_list<std::string_view> chunks) {
    JsonValueScanner scanner(10);
    for (std::string_view chunk : chunks) scanner.feed(chunk);
    return scanner.status();
  };
  EXPECT_EQ(scan({"\"abc", "defgh\"", "more"}), JsonValueScanner::Status::Complete);
  EXPECT_EQ(scan({"\"abc", "defghi\""}), JsonValueScanner::Status::Failed);
  // White space before the value counts too.
  EXPECT_EQ(scan({" \"abc", "defgh\""}), JsonValueScanner::Status::Failed);
}

}  // namespace
}  // namespace corvane::app::jsonrpc
