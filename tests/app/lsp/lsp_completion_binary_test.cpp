// What the lsp command offers for completion at the places an editor asks about, each text opened
// as a fresh document so that no earlier parse of it stands in for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lsp/lsp_client.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

using nlohmann::json;

const char* kConfig =
    "Libraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n  - name: lib\n    paths:\n      - \"lib/*.vhd\"\n";

// The text of the open document around the line that the cases put in.
std::string topText(const std::string& context, const std::string& statements) {
  return "library lib;\nuse work.pkg.all;\n" + context +
         "entity top is\n  port (clk : in bit);\nend entity;\n"
         "architecture rtl of top is\n  signal r : rec_t;\n  signal q : bit;\nbegin\n" +
         statements + "end architecture;\n";
}

class LspCompletion : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("proj/corvane-config.yaml", kConfig);
    dir.write("proj/pkg.vhd",
              "package pkg is\n  type rec_t is record\n    x, y : bit;\n  end record;\n"
              "  constant width : integer := 8;\nend package;\n");
    dir.write("proj/counter.vhd", "entity counter is\n  port (clk : in bit; q : out bit);\nend entity;\n");
    dir.write("proj/lib/p2.vhd", "package p2 is\n  constant depth : integer := 4;\nend package;\n");
    client = std::make_unique<LspClient>(root, std::vector<std::string>{},
                                         std::vector<std::string>{"TMPDIR=" + dir.mkdir("tmp")});
    client->initialize(root);
  }

  // The items offered at the "@" of `marked`, opened as a document of its own.
  json itemsAt(const std::string& marked) {
    std::string text = marked;
    const std::size_t at = text.find('@');
    text.erase(at, 1);
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const int character = static_cast<int>(lineStart == std::string::npos || at == 0 ? at : at - lineStart - 1);
    const std::string uri = fileUriOf(root + "/case" + std::to_string(opened++) + ".vhd");
    client->notify("textDocument/didOpen",
                   {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}});
    return client->request("textDocument/completion", {{"textDocument", {{"uri", uri}}},
                                                       {"position", {{"line", line}, {"character", character}}}})["result"];
  }

  static bool offers(const json& items, const std::string& label) {
    return std::any_of(items.begin(), items.end(), [&](const json& item) { return item.at("label") == label; });
  }
  static std::vector<std::string> labels(const json& items) {
    std::vector<std::string> out;
    for (const json& item : items) out.push_back(item.at("label"));
    return out;
  }

  TempDir dir;
  std::string root = dir.mkdir("proj");
  std::unique_ptr<LspClient> client;
  int opened = 0;
};

// Where a statement can begin, nothing typed yet: the instantiations come with the names.
TEST_F(LspCompletion, InstantiationsComeWhereAStatementCanBeginWithNothingTyped) {
  const std::string places[] = {
      topText("", "@\n  q <= r.x;\n"),                             // an empty line after begin
      topText("", "  q <= r.x;@\n"),                               // right after a statement's ";"
      topText("", "  q <= r.x;\n\n  @\n  q <= r.y;\n"),            // between statements
      topText("", "  g: for i in 0 to 1 generate\n    @\n  end generate;\n"),  // an empty generate body
  };
  const std::string snippet = "counter_inst: entity work.counter";
  for (const std::string& place : places) EXPECT_TRUE(offers(itemsAt(place), snippet)) << place;
  EXPECT_FALSE(offers(itemsAt(topText("", "  q <= @\n")), snippet));
}

// In a port map the formals come first; a local port that is the formal's twin in every field
// comes once, and the places survive a client that sorts by `sortText`.
TEST_F(LspCompletion, AMapOffersEachFormalOnceAndItsOrderSurvivesSorting) {
  json items = itemsAt(topText("", "  u: entity work.counter port map (@);\n"));
  const std::vector<std::string> offered = labels(items);
  ASSERT_GE(offered.size(), 2u);
  EXPECT_EQ(offered[0], "clk");
  EXPECT_EQ(offered[1], "q");
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "clk"), 1);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "q"), 2);  // the formal, and the local signal
  std::vector<std::string> places;
  for (const json& item : items) places.push_back(item.at("sortText"));
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << items;
  EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end()) << items;
}

// A comment in a map holding "(" or ";" misleads neither the map's reading from the tree, where the
// statement parses, nor from the text, where it is still being typed.
TEST_F(LspCompletion, CommentsInAMapHideNoFormals) {
  const std::string maps[] = {
      "  u: entity work.counter port map ( -- (see; below)\n    @q => q, -- q; (out\n    clk => clk);\n",
      "  u: entity work.counter port map ( -- (see; below)\n    clk => clk, -- x; (y\n    @\n",
      "  u: entity work.counter /* ( */ port map (clk => clk, /* ; ( */ @\n",
  };
  for (const std::string& map : maps) {
    const std::vector<std::string> offered = labels(itemsAt(topText("", map)));
    ASSERT_GE(offered.size(), 2u) << map;
    EXPECT_EQ(offered[0], "clk") << map;
    EXPECT_EQ(offered[1], "q") << map;
  }
}

// After a dotted name: a library's units, a package's declarations, a record's elements, also
// where the text around does not parse.
TEST_F(LspCompletion, ADottedNameOffersWhatItsPrefixHolds) {
  struct Case {
    std::string text;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {topText("", "  q <= work.@\n"), {"counter", "pkg", "top"}},
      {topText("", "  q <= WORK.pkg.@\n"), {"rec_t", "width"}},
      {topText("", "  q <= work.pkg.w@\n"), {"width"}},
      {topText("use lib.@\n", ""), {"p2"}},
      {topText("use lib.p2.@\n", ""), {"depth"}},
      {topText("", "  q <= nosuch.@\n"), {}},
      {topText("", "  q <= r.@\n  g: if true generate\n  end generate;\n"), {"x", "y"}},
      {topText("", "  q <= r.@\n  b: block\n  begin\n  end block;\n"), {"x", "y"}},
  };
  for (const Case& c : cases) EXPECT_EQ(labels(itemsAt(c.text)), c.labels) << c.text;
  json unit = itemsAt(topText("use lib.@\n", ""));
  ASSERT_EQ(unit.size(), 1u);
  EXPECT_EQ(unit[0].at("kind"), 9) << unit;  // Module
  EXPECT_EQ(unit[0].at("detail"), "PACKAGE") << unit;
}

}  // namespace
}  // namespace corvane::testing
