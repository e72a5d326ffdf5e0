#include "app/lsp/content_changes.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "app/lsp/protocol_records.h"
#include "app/lsp/text_positions.h"

namespace corvane::app::lsp {
namespace {

using nlohmann::json;

json change(int line, int character, int endLine, int endCharacter, const std::string& text) {
  return {{"range", {{"start", {{"line", line}, {"character", character}}},
                     {"end", {{"line", endLine}, {"character", endCharacter}}}}},
          {"text", text}};
}

// The changes as the notification's parameters hold them, read, then applied.
std::string changedText(const std::string& text, json& changes) {
  std::vector<ContentChange> read = contentChangesParam(changes);
  return lsp::changedText(text, read);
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
      {"a whole text after edits starts over",
       json::array({change(0, 0, 0, 0, "x"), {{"text", "one"}}, change(0, 3, 0, 3, "!")}), "one!"},
  };
  for (const Case& c : cases) {
    json changes = c.changes;
    EXPECT_EQ(changedText(kText, changes), c.expected) << c.what;
  }
}

// The changes applied one by one to the whole text, each placed by the text's positions: what a
// run of changes must come to, in whatever order they come.
std::string appliedOneByOne(std::string text, const json& changes) {
  for (const json& change : changes) {
    const json& range = change["range"];
    TextLines lines(text);
    const std::size_t start = lines.offsetOf({range["start"]["line"], range["start"]["character"]});
    const std::size_t end = std::max(start, lines.offsetOf({range["end"]["line"], range["end"]["character"]}));
    text.replace(start, end - start, change["text"].get<std::string>());
  }
  return text;
}

TEST(ContentChanges, ARunOfChangesComesToWhatTheyComeToOneByOne) {
  // Carriage returns that a change parts from their line feed or joins to one, changes at the
  // ends of the text and of lines, and runs in the text's order, its reverse and neither.
  const std::string kText = "one\r\ntwo\rthree\n\nfour\r\n\xC3\xA9\xF0\x9F\x98\x80x\n";
  const json runs[] = {
      json::array({change(0, 3, 0, 4, "|"), change(1, 0, 1, 0, "\n"), change(3, 0, 3, 0, "\r")}),
      json::array({change(5, 3, 5, 3, "!"), change(4, 2, 4, 2, "\r"), change(2, 0, 2, 0, "\n"), change(0, 0, 0, 1, "")}),
      json::array({change(1, 3, 2, 0, ""), change(0, 0, 0, 0, "\n"), change(9, 0, 9, 0, "end")}),
      json::array({change(0, 5, 0, 5, "\r"), change(1, 0, 1, 0, "\n\r"), change(0, 0, 6, 0, "x\r"), change(1, 0, 1, 0, "\n")}),
      json::array({change(2, 1, 2, 3, "-"), change(5, 1, 5, 2, "+"), change(0, 1, 0, 1, "*"), change(4, 9, 4, 9, "?")}),
  };
  for (const json& run : runs) {
    json changes = run;
    EXPECT_EQ(changedText(kText, changes), appliedOneByOne(kText, run)) << run;
  }
}

TEST(ContentChanges, ManyChangesCostTheTextAndTheChangesOnce) {
  constexpr int kLines = 20000;
  std::string text;
  for (int line = 0; line < kLines; ++line) text += "  signal s" + std::to_string(line) + " : bit;\n";
  // One change on every line, from the first down and from the last up, as editors send them.
  for (bool downwards : {true, false}) {
    json changes = json::array();
    for (int i = 0; i < kLines; ++i) {
      const int line = downwards ? i : kLines - 1 - i;
      changes.push_back(change(line, 2, line, 8, "constant"));
    }
    const std::uint64_t before = changeWorkOnThisThread();
    const std::string changed = changedText(text, changes);
    const std::uint64_t work = changeWorkOnThisThread() - before;
    EXPECT_EQ(changed.find("signal"), std::string::npos);
    EXPECT_LE(work, 4 * (text.size() + changed.size())) << (downwards ? "downwards" : "upwards");
  }
}

// A whole new text is taken as it comes: no work on it, whatever came before it; the edits after it
// cost it once.
TEST(ContentChanges, AWholeNewTextIsTakenNotCopied) {
  const std::string large(1 << 20, 'x');
  struct Case {
    const char* what;
    json changes;
    std::size_t expected;
    std::uint64_t most;
  };
  const Case cases[] = {
      {"alone", json::array({{{"text", large}}}), large.size(), 0},
      {"after an edit", json::array({change(0, 0, 0, 0, "y"), {{"text", large}}}), large.size(), 64},
      {"before an edit", json::array({{{"text", large}}, change(0, 0, 0, 0, "y")}), large.size() + 1,
       4 * (large.size() + 1)},
  };
  for (const Case& c : cases) {
    json changes = c.changes;
    const std::uint64_t before = changeWorkOnThisThread();
    EXPECT_EQ(changedText("short", changes).size(), c.expected) << c.what;
    EXPECT_LE(changeWorkOnThisThread() - before, c.most) << c.what;
  }
}

TEST(ContentChanges, ChangesInRandomOrderComeToWhatTheyComeToOneByOne) {
  // Line breaks of all three kinds, pairs of UTF-16 units, and changes that join or part them, span
  // many chunks of the text, or grow a chunk past its bound.
  std::mt19937 random(73);
  const std::string kPieces[] = {"a", "\n", "\r", "\r\n", "\xC3\xA9", "\xF0\x9F\x98\x80", "word ", ""};
  auto piece = [&] { return kPieces[random() % std::size(kPieces)]; };
  std::string text;
  while (text.size() < 30000) text += piece() + piece() + "line of text";
  json changes = json::array();
  for (int i = 0; i < 400; ++i) {
    const int line = static_cast<int>(random() % 3000);
    const int span = random() % 10 == 0 ? static_cast<int>(random() % 400) : static_cast<int>(random() % 2);
    std::string inserted = piece() + piece();
    if (random() % 50 == 0) inserted = std::string(10000, 'x') + "\r";
    changes.push_back(change(line, static_cast<int>(random() % 20), line + span, static_cast<int>(random() % 20), inserted));
  }
  json applied = changes;
  EXPECT_EQ(changedText(text, applied), appliedOneByOne(text, changes));
}

TEST(ContentChanges, ManyChangesInRandomOrderCostTheChangesNotTheTextEach) {
  constexpr int kLines = 20000;
  std::string text;
  for (int line = 0; line < kLines; ++line) text += "  signal s" + std::to_string(line) + " : bit;\n";
  std::vector<int> lines(kLines);
  std::iota(lines.begin(), lines.end(), 0);
  std::shuffle(lines.begin(), lines.end(), std::mt19937(73));
  json changes = json::array();
  for (int line : lines) changes.push_back(change(line, 2, line, 8, "constant"));
  const std::uint64_t before = changeWorkOnThisThread();
  const std::string changed = changedText(text, changes);
  const std::uint64_t work = changeWorkOnThisThread() - before;
  EXPECT_EQ(changed.find("signal"), std::string::npos);
  // A walk over the chunks' counts for each change, never a read of the text.
  EXPECT_LE(work, 4 * (text.size() + changed.size()) + kLines * (text.size() / 1024));
}

TEST(ContentChanges, AChangeWithoutItsTextOrWithABrokenRangeIsRefused) {
  const json broken[] = {
      json::array({json::object()}),
      json::array({{{"range", {{"start", {{"line", 0}}}}}, {"text", "x"}}}),
      json::array({3}),
  };
  for (json changes : broken) EXPECT_THROW(contentChangesParam(changes), InvalidParams) << changes;
}

}  // namespace
}  // namespace corvane::app::lsp
