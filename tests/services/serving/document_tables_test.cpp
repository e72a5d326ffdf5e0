#include "services/serving/document_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/lsp/loop_under_test.h"
#include "parser/design_file.h"
#include "services/project/library_patterns.h"
#include "services/project/source_discovery.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// A package larger than a document any request parses, whose last constant is `last`.
std::shared_ptr<const std::string> largePackage(const std::string& last) {
  std::string text = "package big is\n";
  while (text.size() <= kLargeDocumentBytes) text += "  constant c" + std::to_string(text.size()) + " : integer := 1;\n";
  return std::make_shared<const std::string>(text + "  constant " + last + " : integer := 2;\nend package;\n");
}

// The project's root is the working directory, as the language server makes it: a key is then also
// the path of its file.
std::optional<std::string> pathOfName(const std::string& name) { return std::filesystem::current_path() / name; }

std::string workingDirectory() {
  std::string path(4096, '\0');
  return ::getcwd(path.data(), path.size()) ? std::string(path.c_str()) : std::string();
}

std::string enteredRoot(const testing::TempDir& dir) {
  if (::chdir(dir.path().c_str()) != 0) throw std::runtime_error("cannot enter " + dir.path());
  return std::filesystem::current_path();
}

// A project whose one library takes every file, with a parser that counts its parses and notes,
// at each, whether the parse made before it is still held somewhere.
struct LargeDocument : ::testing::Test {
  LargeDocument() : project(enteredRoot(dir)) {
    project.query.libraryPatterns = buildLibraryPatterns("", {LibraryPaths{"work", {"*.vhd"}}}, &project.keys);
    project.query.pathMapping = [keys = project.keys](const std::string& path) { return keys.keyOf(path); };
    project.query.parses = std::make_shared<RequestParses>(project.keys, [this](const std::string& key, const std::string& text) {
      earlierHeld.push_back(!earlier.expired());
      auto parse = parser::runDesignFileParser(key, text);
      earlier = parse;
      return parse;
    });
  }
  // The tests after this one run where it began.
  ~LargeDocument() override {
    if (!previous.empty() && ::chdir(previous.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << previous;
  }
  std::string previous = workingDirectory();
  testing::TempDir dir;
  ServedProject project;
  DocumentTables tables{project.model, pathOfName};
  // The document's text parsed by its lint and joined to the tables, its parse held by them alone.
  void lintAndJoin(const DocumentTexts& documents) {
    const auto& text = documents.at("big.vhd");
    ParseResultPtr parse = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), text);
    tables.prepareLarge("big.vhd", text, parse);
    tables.join(project, "big.vhd", text, std::move(parse));
  }

  std::weak_ptr<const parser::ParseResult> earlier;
  std::vector<bool> earlierHeld;  // one per parse
};

// Each text of a large document is parsed once, by its lint, and never while the parse of its text
// before is held; the requests about it, or about another document, take that parse or none.
TEST_F(LargeDocument, EachTextIsParsedOnceAndNotBesideTheOneBefore) {
  DocumentTexts documents{{"big.vhd", largePackage("first")}, {"top.vhd", std::make_shared<const std::string>("entity top is end;\n")}};
  std::optional<RequestText> text;
  tables.of(project, documents, {}, "top.vhd", &text);
  EXPECT_EQ(earlierHeld.size(), 1u) << "a request about another document parsed the large one";

  ParseResultPtr parse = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  ASSERT_TRUE(parse->succeeded());
  tables.prepareLarge("big.vhd", documents["big.vhd"], parse);
  // Asked before its rows have joined the tables, and after.
  for (bool joined : {false, true}) {
    if (joined) tables.join(project, "big.vhd", documents["big.vhd"], parse);
    text.reset();
    tables.of(project, documents, {}, "big.vhd", &text);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(&text->str(), parse->text.get()) << "the request's text is not its parse's own";
  }
  EXPECT_EQ(earlierHeld.size(), 2u);

  parse.reset();
  text.reset();
  documents["big.vhd"] = largePackage("second");
  ParseResultPtr second = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  tables.prepareLarge("big.vhd", documents["big.vhd"], second);
  tables.join(project, "big.vhd", documents["big.vhd"], second);
  ASSERT_EQ(earlierHeld.size(), 3u);
  EXPECT_FALSE(earlierHeld[2]) << "the first text's parse was held while the second was parsed";

  // Closed, the document's parse goes at once, with no request to make the tables again.
  std::weak_ptr<const parser::ParseResult> kept = second;
  second.reset();
  tables.forget("big.vhd", documents["big.vhd"]);
  project.query.parses->forgetFile(*pathOfName("big.vhd"));
  EXPECT_TRUE(kept.expired());
}

// The lint of a large text that a newer one overtook keeps nothing of its parse: neither what is
// made ahead of it for the requests, nor its join, after which the tables hold the newer text's rows.
TEST_F(LargeDocument, AnOvertakenTextKeepsNothingOfItsParse) {
  DocumentTexts documents{{"big.vhd", largePackage("first")}};
  const auto first = documents["big.vhd"];
  ParseResultPtr parse = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), first);
  ASSERT_TRUE(parse->succeeded());
  tables.prepareLarge("big.vhd", first, parse);
  ASSERT_TRUE(parse) << "the parse was not given back";
  std::weak_ptr<const parser::ParseResult> overtaken = parse;

  documents["big.vhd"] = largePackage("second");
  const auto secondText = documents["big.vhd"];
  ParseResultPtr second = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), secondText);
  tables.join(project, "big.vhd", first, std::move(parse));
  EXPECT_TRUE(overtaken.expired()) << "the join of the overtaken text keeps its parse";

  // Overtaken before anything was made ahead of it: nothing is.
  documents["big.vhd"] = largePackage("third");
  ParseResultPtr third = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  std::weak_ptr<const parser::ParseResult> overtakenBefore = second;
  tables.prepareLarge("big.vhd", secondText, second);
  tables.join(project, "big.vhd", secondText, std::move(second));
  EXPECT_TRUE(overtakenBefore.expired()) << "the overtaken text's parse is still held";

  tables.prepareLarge("big.vhd", documents["big.vhd"], third);
  tables.join(project, "big.vhd", documents["big.vhd"], third);
  std::optional<RequestText> text;
  auto answering = tables.of(project, documents, {}, "big.vhd", &text, true);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(&text->str(), third->text.get());
  EXPECT_FALSE(answering->scopes->declarationTable.rowsWithKey("third").empty());
  EXPECT_TRUE(answering->scopes->declarationTable.rowsWithKey("first").empty());
  EXPECT_TRUE(answering->scopes->declarationTable.rowsWithKey("second").empty());
}

// A request about a large text that its lint has not begun to parse reads the one parse that the
// lint then shares, made once the text before has let go: no parse of its own beside that one.
TEST_F(LargeDocument, ARequestBeforeTheLintSharesTheLintsParse) {
  DocumentTexts documents{{"big.vhd", largePackage("first")}};
  ParseResultPtr parse = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  ASSERT_TRUE(parse->succeeded());
  tables.prepareLarge("big.vhd", documents["big.vhd"], parse);
  tables.join(project, "big.vhd", documents["big.vhd"], parse);
  tables.of(project, documents, {}, "big.vhd");

  documents["big.vhd"] = largePackage("second");
  std::optional<RequestText> text;
  tables.of(project, documents, {}, "big.vhd", &text);
  ASSERT_TRUE(text.has_value());
  ParseResultPtr linted = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  ASSERT_TRUE(linted->succeeded());
  EXPECT_EQ(&text->str(), linted->text.get()) << "the request parsed the text beside its lint";
}

// A name's path, but held on the thread named by `holdOn` until `letGo` is set: the join of a large
// document's rows, which asks it, is held halfway.
struct HeldJoin {
  static inline std::thread::id holdOn;
  static inline std::promise<void> entered;
  static inline std::promise<void> letGo;
  static std::optional<std::string> pathOf(const std::string& name) {
    if (std::this_thread::get_id() == holdOn) {
      entered.set_value();
      letGo.get_future().wait();
    }
    return pathOfName(name);
  }
};

// The first request about a large document, with no tables made before, is answered while its
// rows join the tables: from the project's own, with the document's units from its parse.
TEST_F(LargeDocument, TheFirstRequestIsAnsweredWhileTheRowsJoin) {
  HeldJoin::entered = {};
  HeldJoin::letGo = {};
  DocumentTables held{project.model, &HeldJoin::pathOf};
  DocumentTexts documents{{"big.vhd", largePackage("first")}};
  ParseResultPtr parse = held.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  ASSERT_TRUE(parse->succeeded());
  held.prepareLarge("big.vhd", documents["big.vhd"], parse);
  std::thread joining([&] {
    HeldJoin::holdOn = std::this_thread::get_id();
    held.join(project, "big.vhd", documents["big.vhd"], parse);
  });
  HeldJoin::entered.get_future().wait();
  auto answered = std::async(std::launch::async, [&] {
    std::optional<RequestText> text;
    auto tables = held.of(project, documents, {}, "big.vhd", &text);
    EXPECT_TRUE(text && &text->str() == parse->text.get()) << "the request's text is not its parse's own";
    return tables;
  });
  // Only a request that waits for the join keeps it from coming back: the join goes on once let go.
  const bool atOnce = answered.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
  EXPECT_TRUE(atOnce) << "the request waited for the join";
  HeldJoin::letGo.set_value();
  joining.join();
  auto tables = answered.get();
  ASSERT_TRUE(tables);
  if (atOnce) {
    EXPECT_EQ(tables->scopes, project.model->scopes.load());
    const auto& rows = tables->index->packageTable.rowsWithKey(UnitKey{"work", "big"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(*rows.front()->rowValue.parsed->text == *documents["big.vhd"]) << "the units are not the text's";
  }
}

// A request that stands on the rows of a large document's text as it stands (references) gets
// tables with the rows of that text, from its lint's parse, before the parse has joined them;
// another request is answered from the tables as they stood.
TEST_F(LargeDocument, ARequestForTheDocumentsOwnRowsGetsThoseOfItsTextAsItStands) {
  DocumentTexts documents{{"big.vhd", largePackage("first")}};
  lintAndJoin(documents);
  // The next text, parsed by its lint, not joined yet: its last constant is named apart.
  documents["big.vhd"] = largePackage("second");
  ParseResultPtr second = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  ASSERT_TRUE(second->succeeded());
  auto rowsOf = [](const QueryTables& answering, const std::string& name) {
    return answering.scopes->declarationTable.rowsWithKey(name).size();
  };
  std::optional<RequestText> text;
  auto stood = tables.of(project, documents, {}, "big.vhd", &text);
  EXPECT_EQ(rowsOf(*stood, "second"), 0u);
  auto own = tables.of(project, documents, {}, "big.vhd", &text, true);
  EXPECT_EQ(rowsOf(*own, "second"), 1u) << "the tables hold no rows of the text as it stands";
  EXPECT_EQ(rowsOf(*own, "first"), 0u);
  EXPECT_EQ(earlierHeld.size(), 2u) << "the request parsed the text again";
}

// A request for the rows of a large document's new text that comes before its lint parses the
// text as the lint would, once the text before has let go of its parse: never beside it, and once.
TEST_F(LargeDocument, ARequestForTheRowsOfANewTextParsesItNotBesideTheOneBefore) {
  DocumentTexts documents{{"big.vhd", largePackage("first")}};
  lintAndJoin(documents);
  tables.of(project, documents, {}, "big.vhd");

  documents["big.vhd"] = largePackage("second");
  std::optional<RequestText> text;
  auto own = tables.of(project, documents, {}, "big.vhd", &text, true);
  EXPECT_EQ(own->scopes->declarationTable.rowsWithKey("second").size(), 1u);
  EXPECT_TRUE(own->scopes->declarationTable.rowsWithKey("first").empty());
  ASSERT_EQ(earlierHeld.size(), 2u) << "the text was not parsed once";
  EXPECT_FALSE(earlierHeld[1]) << "the first text's parse was held while the second was parsed";
  ParseResultPtr linted = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  EXPECT_EQ(earlierHeld.size(), 2u) << "the lint parsed the text again";
  EXPECT_EQ(&text->str(), linted->text.get());
}

// An open large document's parse stays while the document is open, however small the caches'
// budget, also once a request has made tables from a view of the documents from before it was
// opened: no request parses it again, and its rows come back to the tables; closed, it goes.
TEST_F(LargeDocument, AnOpenDocumentsParseStaysWhateverTheCachesKeep) {
  std::vector<std::string> parsed;  // the keys parsed
  project.query.parses = std::make_shared<RequestParses>(
      project.keys,
      [&](const std::string& key, const std::string& text) {
        parsed.push_back(key);
        return parser::runDesignFileParser(key, text);
      },
      std::chrono::milliseconds(200), 1);
  const auto top = std::make_shared<const std::string>("use work.big.all;\nentity top is\n  generic (g : integer := last);\nend;\n");
  DocumentTexts documents{{"big.vhd", largePackage("last")}, {"top.vhd", top}};
  ParseResultPtr parse = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  ASSERT_TRUE(parse->succeeded());
  tables.prepareLarge("big.vhd", documents["big.vhd"], parse);
  tables.join(project, "big.vhd", documents["big.vhd"], parse);
  const parser::ParseResult* joined = parse.get();
  std::weak_ptr<const parser::ParseResult> kept = parse;
  parse.reset();
  // A request whose view of the documents is from before the large one was opened.
  tables.of(project, {{"top.vhd", top}}, {}, "top.vhd");
  for (int request = 0; request < 3; ++request) {
    std::optional<RequestText> text;
    auto answering = tables.of(project, documents, {}, "big.vhd", &text);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(&text->str(), joined->text.get()) << request << ": the request's text is not its parse's own";
    EXPECT_FALSE(answering->scopes->declarationTable.rowsWithKey("last").empty()) << request << ": its rows left the tables";
  }
  const std::string bigKey = project.keys.keyOf(*pathOfName("big.vhd"));
  EXPECT_EQ(std::count(parsed.begin(), parsed.end(), bigKey), 1) << "a request parsed the open document again";
  EXPECT_FALSE(kept.expired());
  tables.forget("big.vhd", documents["big.vhd"]);
  project.query.parses->forgetFile(*pathOfName("big.vhd"));
  EXPECT_TRUE(kept.expired()) << "the closed document's parse stayed";
}

}  // namespace
}  // namespace corvane::services

namespace corvane::app::lsp {
namespace {

// Requests answered from every open document's unsaved text, through the language server's loop
// in this process.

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
    "end architecture;\n"
    "architecture other of wrap is\n"
    "begin\n"
    "  coun;\n"
    "end architecture;\n";

json position(const std::string& uri, int line, int character) {
  return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
}

json changed(const std::string& uri, int version, const std::string& text) {
  return {{"textDocument", {{"uri", uri}, {"version", version}}}, {"contentChanges", {{{"text", text}}}}};
}

using Places = std::vector<std::pair<std::string, int>>;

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
  edited.replace(edited.find("q : out bit"), 11, "q : out bit; fresh : in bit");
  loop.notify("textDocument/didChange", changed(counter, 2, edited));

  int id = 1;
  auto ask = [&](const char* method, int line, int character) {
    return placesOf(loop.ask(++id, method, position(body, line, character))["result"]);
  };
  EXPECT_EQ(ask("textDocument/definition", 0, 22), (Places{{counter, 3}}));  // the entity of "of counter"
  EXPECT_EQ(ask("textDocument/definition", 2, 8), (Places{{counter, 4}}));   // its port
  // The instantiation, and the architecture's own "of counter".
  EXPECT_EQ(ask("textDocument/references", 0, 22), (Places{{counter, 11}, {body, 0}}));
  // Not in the entity's own architecture, which does not instantiate it; in another's.
  EXPECT_EQ(loop.ask(++id, "textDocument/completion", position(body, 3, 6))["result"], json::array());
  json items = loop.ask(++id, "textDocument/completion", position(body, 7, 6))["result"];
  ASSERT_EQ(items.size(), 1u) << items;
  EXPECT_NE(items[0].at("insertText").get<std::string>().find("fresh => _val"), std::string::npos) << items;

  // Closed unsaved, the document is the file on disk again.
  loop.notify("textDocument/didClose", {{"textDocument", {{"uri", counter}}}});
  EXPECT_EQ(ask("textDocument/definition", 2, 8), (Places{{counter, 1}}));
  EXPECT_EQ(ask("textDocument/references", 0, 22), (Places{{counter, 8}, {body, 0}}));
  EXPECT_EQ(loop.end(), 0);
}

}  // namespace
}  // namespace corvane::app::lsp
