// Requests answered from every open document's unsaved text, through the loop in this process.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/lsp/loop_under_test.h"
#include "services/temp_dir.h"

namespace corvane::app::lsp {
namespace {

using nlohmann::json;

const char* kCounter =
    "entity counter is\n"
    "  port (clk : in bit; q : out bit);\n"
    "end entity;\n"
    "entity wrap is\n"
    "end entity;\n"
    "architecture rtl of wrap is\n"
    "  signal s : bit;\n"
    "begin\n"
    "  u0: entity work.counter port map (clk => s, q => open);\n"
    "end architecture;\n";

const char* kBody =
    "architecture rtl of counter is\n"
    "begin\n"
    "  q <= clk;\n"
    "  coun;\n"
    "end architecture;\n";

json position(const std::string& uri, int line, int character) {
  return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
}

// A change that names no range replaces the whole text, so `text` is the full new document and not
// a difference.
json changed(const std::string& uri, int version, const std::string& text) {
  return {{"textDocument", {{"uri", uri}, {"version", version}}}, {"contentChanges", {{{"text", text}}}}};
}

using Places = std::vector<std::pair<std::string, int>>;

// A definition may come back as one location object and not a list; it is wrapped in an array so
// that both shapes take the same loop. Columns are dropped.
Places placesOf(const json& result) {
  Places places;
  for (const json& location : result.is_array() ? result : json::array({result}))
    places.emplace_back(location.at("uri"), location.at("range").at("start").at("line"));
  return places;
}

TEST(DocumentTables, AnotherDocumentsUnsavedLinesAnswerDefinitionsReferencesAndSnippets) {
  testing::TempDir dir;
  std::string root = dir.mkdir("proj");
  dir.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n");
  dir.write("proj/counter.vhd", kCounter);
  dir.write("proj/body.vhd", kBody);
  LoopUnderTest loop(root);
  ASSERT_TRUE(loop.ask(1, "initialize", {{"rootPath", root}, {"capabilities", json::object()}}).contains("result"));
  std::string counter = loop.uri("counter.vhd");
  std::string body = loop.uri("body.vhd");
  loop.notify("textDocument/didOpen", opened(counter, kCounter));
  loop.notify("textDocument/didOpen", opened(body, kBody));
  // Three lines more above everything, and a port more, none of it saved.
  std::string edited = std::string("-- a\n-- b\n-- c\n") + kCounter;
  // The 11 is the length of `q : out bit`, so the closing parenthesis stays. `fresh` exists in no
  // saved file: when the completion offers it, the port list came from the open text.
  edited.replace(edited.find("q : out bit"), 11, "q : out bit; fresh : in bit");
  loop.notify("textDocument/didChange", changed(counter, 2, edited));

  // Id 1 went to `initialize`; `ask` finds its answer by id, so each request takes a new one.
  int id = 1;
  auto ask = [&](const char* method, int line, int character) {
    return placesOf(loop.ask(++id, method, position(body, line, character))["result"]);
  };
  EXPECT_EQ(ask("textDocument/definition", 0, 22), (Places{{counter, 3}}));  // the entity of "of counter"
  EXPECT_EQ(ask("textDocument/definition", 2, 8), (Places{{counter, 4}}));   // its port
  // The instantiation, and the architecture's own "of counter".
  EXPECT_EQ(ask("textDocument/references", 0, 22), (Places{{counter, 11}, {body, 0}}));
  json items = loop.ask(++id, "textDocument/completion", position(body, 3, 6))["result"];
  ASSERT_EQ(items.size(), 1u) << items;
  EXPECT_NE(items[0].at("insertText").get<std::string>().find("fresh => _val"), std::string::npos) << items;

  // Closed unsaved, the document is the file on disk again.
  loop.notify("textDocument/didClose", {{"textDocument", {{"uri", counter}}}});
  // Three lines fewer than before: the port goes from 4 back to 1 and the instantiation from 11 to
  // 8, while `body` stays open.
  EXPECT_EQ(ask("textDocument/definition", 2, 8), (Places{{counter, 1}}));
  EXPECT_EQ(ask("textDocument/references", 0, 22), (Places{{counter, 8}, {body, 0}}));
  EXPECT_EQ(loop.end(), 0);
}

}  // namespace
}  // namespace corvane::app::lsp
