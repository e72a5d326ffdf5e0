#include "app/lsp/content_changes.h"

#include <gtest/gtest.h>

#include "app/lsp/session.h"

namespace corvane::app::lsp {
namespace {

using nlohmann::json;

json change(int line, int character, int endLine, int endCharacter, const std::string& text) {
  return {{"range", {{"start", {{"line", line}, {"character", character}}},
                     {"end", {{"line", endLine}, {"character", endCharacter}}}}},
          {"text", text}};
}

TEST(ContentChanges, EachChangeAppliesInTurnToTheTextTheOnesBeforeLeft) {
  // U+1F600 takes two UTF-16 units; "é" one.
  const std::string kText = "ab\xF0\x9F\x98\x80" "cd\r\n\xC3\xA9x\nlast";
  struct Case {
    const char* what;
    json changes;
    std::string expected;
  };
  const Case cases[] = {
      {"a whole text", json::array({{{"text", "new"}}}), "new"},
      {"a null range is a whole text", json::array({{{"range", nullptr}, {"text", "new"}}}), "new"},
      {"an insertion after the pair", json::array({change(0, 4, 0, 4, "+")}), "ab\xF0\x9F\x98\x80+cd\r\n\xC3\xA9x\nlast"},
      {"a replacement across lines", json::array({change(0, 5, 1, 1, "")}), "ab\xF0\x9F\x98\x80" "cx\nlast"},
      {"past the line's end stops before its line break", json::array({change(0, 99, 0, 99, "!")}),
       "ab\xF0\x9F\x98\x80" "cd!\r\n\xC3\xA9x\nlast"},
      {"past the last line is the end", json::array({change(9, 0, 9, 0, "\nmore")}), kText + "\nmore"},
      {"an end before the start inserts", json::array({change(2, 2, 2, 0, "X")}), "ab\xF0\x9F\x98\x80" "cd\r\n\xC3\xA9x\nlaXst"},
      {"in order, each on the text before it",
       json::array({{{"text", "one\ntwo"}}, change(1, 0, 1, 3, "2"), change(0, 3, 0, 3, "!")}), "one!\n2"},
  };
  for (const Case& c : cases) {
    json changes = c.changes;
    EXPECT_EQ(changedText(kText, changes), c.expected) << c.what;
  }
}

TEST(ContentChanges, AChangeWithoutItsTextOrWithABrokenRangeIsRefused) {
  const json broken[] = {
      json::array({json::object()}),
      json::array({{{"range", {{"start", {{"line", 0}}}}}, {"text", "x"}}}),
      json::array({3}),
  };
  for (json changes : broken) EXPECT_THROW(changedText("text", changes), InvalidParams) << changes;
}

}  // namespace
}  // namespace corvane::app::lsp
