// The language server's loop in this process, with a lint held at will: what goes on meanwhile.

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

#include "app/lsp/loop_under_test.h"
#include "app/lsp/lsp_seam.h"
#include "services/temp_dir.h"

namespace corvane::app::lsp {
namespace {

using nlohmann::json;

// Holds the first worker that starts to lint a document named "big" until the test lets it go.
struct HeldLint {
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false;
  bool released = false;
  bool passed = false;
  bool joined = false;  // the rows of a large text of big have joined the tables
  int joins = 0;        // how often they have
};
HeldLint heldLint;

void holdBigLint(LspSeam seam, std::string_view uri) {
  if (!uri.ends_with("/big.vhd")) return;
  std::unique_lock lock(heldLint.mutex);
  if (seam == LspSeam::DocumentJoined) {
    heldLint.joined = true;
    ++heldLint.joins;
    heldLint.changed.notify_all();
    return;
  }
  if (seam != LspSeam::LintStarting) return;
  if (heldLint.passed) return;
  heldLint.passed = true;
  heldLint.held = true;
  heldLint.changed.notify_all();
  heldLint.changed.wait(lock, [] { return heldLint.released; });
}

void initialize(LoopUnderTest& loop, const std::string& root) {
  loop.request(1, "initialize", {{"rootPath", root}, {"capabilities", json::object()}});
  EXPECT_TRUE(loop.next().contains("result"));
}

// A project whose one library takes every file (after `settings`), with `hook` at the loop's seams
// and the held lint's record begun afresh: the project's root.
std::string heldProject(testing::TempDir& dir, LspSeamHook hook, const std::string& settings = "") {
  std::string root = dir.mkdir("proj");
  dir.write("proj/corvane-config.yaml", settings + "Libraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n");
  {
    std::lock_guard lock(heldLint.mutex);
    heldLint.held = heldLint.released = heldLint.passed = heldLint.joined = false;
  }
  lspSeamHook.store(hook);
  return root;
}

// Waits until the hook has set the flag.
void waitForHeldLint(bool HeldLint::*flag) {
  std::unique_lock lock(heldLint.mutex);
  heldLint.changed.wait(lock, [flag] { return heldLint.*flag; });
}

void releaseHeldLint() {
  {
    std::lock_guard lock(heldLint.mutex);
    heldLint.released = true;
  }
  heldLint.changed.notify_all();
}

TEST(MessageLoop, ALongLintHoldsNoRequestAndOnlyTheLatestTextIsPublished) {
  testing::TempDir dir;
  std::string root = dir.mkdir("proj");
  dir.write("proj/corvane-config.yaml", "Libraries: []\n");
  lspSeamHook.store(holdBigLint);
  {
    LoopUnderTest loop(root);
    initialize(loop, root);
    std::string big = loop.uri("big.vhd");
    std::string top = loop.uri("top.vhd");
    // The first text of big is held while it is linted; a second text overtakes it meanwhile.
    loop.notify("textDocument/didOpen", opened(big, "entity big is\nend entity;\narchitecture"));
    waitForHeldLint(&HeldLint::held);
    loop.notify("textDocument/didOpen", opened(top, "entity top is\nend entity;\n"));
    json published = loop.next();
    EXPECT_EQ(published["params"]["uri"], top) << published;
    loop.request(2, "textDocument/documentSymbol", {{"textDocument", {{"uri", top}}}});
    json symbols = loop.next();
    EXPECT_EQ(symbols["id"], 2);
    EXPECT_EQ(symbols["result"].size(), 1u) << symbols;
    loop.notify("textDocument/didChange", {{"textDocument", {{"uri", big}, {"version", 2}}},
                                           {"contentChanges", {{{"text", "entity big is\n  port (a : in bit\nend;\n"}}}}});
    // Notifications are taken in order on the loop: once a later request is answered, the change has
    // been taken, and only then may the held lint end.
    loop.request(3, "textDocument/documentSymbol", {{"textDocument", {{"uri", top}}}});
    EXPECT_EQ(loop.nextWhere([](const json& m) { return m.value("id", 0) == 3; })["id"], 3);
    releaseHeldLint();
    // The first publication for big is the second text's: its ";" missing at the end of its line 2, not the end of
    // line 3 of the first.
    json latest = loop.nextWhere([&](const json& m) { return m.value("method", "") == "textDocument/publishDiagnostics"; });
    EXPECT_EQ(latest["params"]["uri"], big);
    ASSERT_EQ(latest["params"]["diagnostics"].size(), 1u) << latest;
    EXPECT_EQ(latest["params"]["diagnostics"][0]["range"]["start"], json({{"line", 1}, {"character", 15}})) << latest;
    // Closed, the document is cleared after every lint of it.
    loop.notify("textDocument/didClose", {{"textDocument", {{"uri", big}}}});
    EXPECT_EQ(loop.next()["params"], json({{"uri", big}, {"diagnostics", json::array()}}));
    EXPECT_EQ(loop.end(), 0);
  }
  lspSeamHook.store(nullptr);
}

// A package `big` larger than a document any request parses, whose last constant is `last`.
std::string largePackage(const std::string& last) {
  std::string text = "package big is\n";
  while (text.size() <= (std::size_t{1} << 20)) text += "  constant c" + std::to_string(text.size()) + " : integer := 1;\n";
  return text + "  constant " + last + " : integer := 2;\nend package;\n";
}

// The line (from 0) of the last constant of a text largePackage made.
int lastConstantLine(const std::string& package) {
  return static_cast<int>(std::count(package.begin(), package.end(), '\n')) - 2;
}

// While a large document's lint parses it, a request about another document is answered from the
// tables as they stood, without a parse of the large one; once the lint is done, its rows join.
TEST(MessageLoop, ALargeDocumentJoinsTheTablesOnceItsLintHasParsedIt) {
  testing::TempDir dir;
  const std::string root = heldProject(dir, holdBigLint);
  {
    LoopUnderTest loop(root);
    initialize(loop, root);
    std::string big = loop.uri("big.vhd");
    std::string top = loop.uri("top.vhd");
    const std::string text = largePackage("wanted");
    const int wantedLine = lastConstantLine(text);
    loop.notify("textDocument/didOpen", opened(big, text));
    waitForHeldLint(&HeldLint::held);
    loop.notify("textDocument/didOpen", opened(top, "use work.big.all;\nentity top is\n  generic (g : integer := wanted);\nend;\n"));
    json params = {{"textDocument", {{"uri", top}}}, {"position", {{"line", 2}, {"character", 28}}}};
    EXPECT_EQ(loop.ask(2, "textDocument/definition", params)["result"], json::array());
    const services::ServedProject& project = *loop.state().project->served;
    EXPECT_FALSE(project.query.parses->parseCache().findByKey(project.keys.keyOf(root + "/big.vhd"), text))
        << "the request parsed the large document";
    releaseHeldLint();
    json published = loop.nextWhere([&](const json& m) { return m.value("method", "") == "textDocument/publishDiagnostics" &&
                                                                m["params"]["uri"] == big; });
    EXPECT_EQ(published["params"]["diagnostics"], json::array());
    waitForHeldLint(&HeldLint::joined);
    json definition = loop.ask(3, "textDocument/definition", params)["result"];
    EXPECT_EQ(definition["uri"], big) << definition;
    EXPECT_EQ(definition["range"]["start"]["line"], wantedLine) << definition;
    EXPECT_EQ(loop.end(), 0);
  }
  lspSeamHook.store(nullptr);
}

// Holds the worker that has published the findings of a large text of big before its parse joins
// the tables, until the test lets it go.
void holdBigTables(LspSeam seam, std::string_view uri) {
  if (!uri.ends_with("/big.vhd")) return;
  std::unique_lock lock(heldLint.mutex);
  if (seam == LspSeam::DocumentJoined) {
    heldLint.joined = true;
    heldLint.changed.notify_all();
  } else if (seam == LspSeam::DocumentLinted) {
    heldLint.held = true;
    heldLint.changed.notify_all();
    heldLint.changed.wait(lock, [] { return heldLint.released; });
  }
}

// A request about a large document that comes after its diagnostics, before its parse joins the
// tables, is answered from that parse as the requests after it are.
TEST(MessageLoop, ARequestAboutALargeDocumentBeforeItsTablesAnswersAsAfter) {
  testing::TempDir dir;
  const std::string root = heldProject(dir, holdBigTables);
  {
    LoopUnderTest loop(root);
    initialize(loop, root);
    std::string big = loop.uri("big.vhd");
    const std::string text = largePackage("wanted");
    const int wantedLine = lastConstantLine(text);
    loop.notify("textDocument/didOpen", opened(big, text));
    json published = loop.nextWhere([&](const json& m) { return m.value("method", "") == "textDocument/publishDiagnostics"; });
    EXPECT_EQ(published["params"]["diagnostics"], json::array());
    waitForHeldLint(&HeldLint::held);
    auto answers = [&](int id) {
      json answered = json::array();
      for (const auto& [line, character] : {std::pair{wantedLine, 12}, std::pair{1, 12}})
        for (const char* method : {"textDocument/hover", "textDocument/definition", "textDocument/completion"})
          answered.push_back(loop.ask(id++, method, {{"textDocument", {{"uri", big}}},
                                                       {"position", {{"line", line}, {"character", character}}}})["result"]);
      return answered;
    };
    const json before = answers(10);
    releaseHeldLint();
    waitForHeldLint(&HeldLint::joined);
    EXPECT_EQ(answers(20), before);
    EXPECT_EQ(before[1]["uri"], big) << before[1];
    EXPECT_EQ(before[1]["range"]["start"]["line"], wantedLine) << before[1];
    EXPECT_FALSE(before[0].is_null());
    EXPECT_EQ(loop.end(), 0);
  }
  lspSeamHook.store(nullptr);
}

// A name that another unit of the same large text declares, asked about after the text's
// diagnostics, before its parse joins the tables (which then hold none of its units), is found and
// listed as it is once they do.
TEST(MessageLoop, ANameOfAnotherUnitOfALargeDocumentBeforeItsTablesIsFound) {
  testing::TempDir dir;
  const std::string root = heldProject(dir, holdBigTables);
  {
    LoopUnderTest loop(root);
    initialize(loop, root);
    std::string big = loop.uri("big.vhd");
    const std::string package = largePackage("wanted");
    const int wantedLine = lastConstantLine(package);
    const int userLine = wantedLine + 4;  // `  generic (g : integer := wanted);`
    loop.notify("textDocument/didOpen",
                opened(big, package + "use work.big.all;\nentity user is\n  generic (g : integer := wanted);\nend;\n"));
    loop.nextWhere([&](const json& m) { return m.value("method", "") == "textDocument/publishDiagnostics"; });
    waitForHeldLint(&HeldLint::held);
    const json at = {{"textDocument", {{"uri", big}}}, {"position", {{"line", userLine}, {"character", 28}}}};
    loop.request(10, "textDocument/hover", at);
    loop.request(11, "textDocument/definition", at);
    loop.request(12, "textDocument/completion", at);
    releaseHeldLint();
    std::map<int, json> before;
    while (before.size() < 3) {
      const json message = loop.next();
      if (const int id = message.value("id", 0); id >= 10 && id <= 12) before[id] = message["result"];
    }
    const json& hover = before[10];
    const json& definition = before[11];
    ASSERT_FALSE(hover.is_null()) << "the name was not found before the text's units joined the tables";
    EXPECT_EQ(definition["uri"], big) << definition;
    EXPECT_EQ(definition["range"]["start"]["line"], wantedLine) << definition;
    waitForHeldLint(&HeldLint::joined);
    EXPECT_EQ(loop.ask(20, "textDocument/hover", at)["result"], hover);
    const json completion = loop.ask(21, "textDocument/completion", at)["result"];
    EXPECT_EQ(before[12], completion);
    EXPECT_TRUE(std::any_of(completion.begin(), completion.end(), [](const json& item) { return item["label"] == "wanted"; }))
        << completion;
    EXPECT_EQ(loop.end(), 0);
  }
  lspSeamHook.store(nullptr);
}

// Changes left unlinted still bring a large document's rows into the tables once its text is parsed;
// a parse that a newer change overtakes joins nothing, and the newest text's rows join once.
TEST(MessageLoop, AnUnlintedChangeOfALargeDocumentJoinsTheTablesOnceParsed) {
  testing::TempDir dir;
  const std::string root = heldProject(dir, holdBigLint, "CheckOnChange: false\n");
  {
    std::lock_guard lock(heldLint.mutex);
    heldLint.passed = true;  // the lint of the opened text goes through
  }
  {
    LoopUnderTest loop(root);
    initialize(loop, root);
    std::string big = loop.uri("big.vhd");
    std::string top = loop.uri("top.vhd");
    loop.notify("textDocument/didOpen", opened(big, largePackage("first")));
    waitForHeldLint(&HeldLint::joined);
    loop.notify("textDocument/didOpen",
                opened(top, "use work.big.all;\nentity top is\n  generic (g : integer := second; h : integer := third);\nend;\n"));
    auto definition = [&](int id, int character) {
      json params = {{"textDocument", {{"uri", top}}}, {"position", {{"line", 2}, {"character", character}}}};
      return loop.ask(id, "textDocument/definition", params)["result"];
    };
    {
      std::lock_guard lock(heldLint.mutex);
      heldLint.joined = heldLint.passed = false;  // the next parse of big is held
      heldLint.joins = 0;
    }
    auto change = [&](int version, const std::string& text) {
      loop.notify("textDocument/didChange", {{"textDocument", {{"uri", big}, {"version", version}}},
                                             {"contentChanges", {{{"text", text}}}}});
    };
    const std::string third = largePackage("third");
    change(2, largePackage("second"));
    EXPECT_EQ(definition(2, 27), json::array());
    ASSERT_EQ(loop.lints().documentsLinting(), 1u) << "the unlinted large text is not parsed";
    // The parse of the second text is held until the third has overtaken it.
    change(3, third);
    EXPECT_EQ(definition(3, 50), json::array());
    releaseHeldLint();
    waitForHeldLint(&HeldLint::joined);
    json found = definition(4, 50);
    EXPECT_EQ(found["uri"], big) << found;
    EXPECT_EQ(found["range"]["start"]["line"], lastConstantLine(third)) << found;
    EXPECT_EQ(definition(5, 27), json::array()) << "the overtaken text's rows joined";
    std::lock_guard lock(heldLint.mutex);
    EXPECT_EQ(heldLint.joins, 1);
    EXPECT_EQ(loop.end(), 0);
  }
  lspSeamHook.store(nullptr);
}

// The next diagnostics published, the messages before them passed over.
json nextDiagnostics(LoopUnderTest& loop) {
  return loop.nextWhere([](const json& m) { return m.value("method", "") == "textDocument/publishDiagnostics"; })["params"];
}

// Documents opened and closed by the hundred leave nothing behind in the lint table, and one
// opened again is linted and published as the first time.
TEST(MessageLoop, ClosedDocumentsLeaveNoLintBehind) {
  testing::TempDir dir;
  std::string root = dir.mkdir("proj");
  dir.write("proj/corvane-config.yaml", "Libraries: []\n");
  LoopUnderTest loop(root);
  initialize(loop, root);
  const std::string broken = "entity e is\nend entity;\narchitecture";
  json first;
  for (int i = 0; i < 200; ++i) {
    const std::string uri = loop.uri("f" + std::to_string(i) + ".vhd");
    loop.notify("textDocument/didOpen", opened(uri, broken));
    json published = nextDiagnostics(loop);
    EXPECT_EQ(published["uri"], uri);
    EXPECT_EQ(published["diagnostics"].size(), 1u) << published;
    if (i == 0) first = published;
    loop.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
    EXPECT_EQ(nextDiagnostics(loop), json({{"uri", uri}, {"diagnostics", json::array()}}));
  }
  EXPECT_EQ(loop.lints().documentsLinting(), 0u);
  loop.notify("textDocument/didOpen", opened(loop.uri("f0.vhd"), broken));
  EXPECT_EQ(nextDiagnostics(loop), first);
  EXPECT_EQ(loop.end(), 0);
}

}  // namespace
}  // namespace corvane::app::lsp
