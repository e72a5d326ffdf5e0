// The lsp command driven by a scripted editor over pipes.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/control_character_runs.h"
#include "app/lsp/lsp_client.h"
#include "services/temp_dir.h"
#include "test_inputs.h"

namespace corvane::testing {
namespace {

using nlohmann::json;

const char* kTop =
    "entity top is\n"
    "end entity;\n"
    "architecture rtl of top is\n"
    "  signal a, b : bit;\n"
    "begin\n"
    "  p1: process\n"
    "    variable v : integer;\n"
    "  begin\n"
    "  end process;\n"
    "end architecture;\n";

// Two syntax errors: one after a tab and a character beyond U+FFFF, one at the end of the file.
const char* kBroken = "entity e is\n\tsignal\t\xF0\x9F\x98\x80 x;\nend entity;\narchitecture";

// A project on disk for one test. `dir` is declared first because `tmp` and `root` are folders
// made in it, and members are initialised in the order of their declaration. The server reads the
// configuration when it starts, so the constructor writes it before a test can start a client.
struct Project {
  TempDir dir;
  std::string tmp = dir.mkdir("tmp");
  std::string root = dir.mkdir("proj");
  explicit Project(const std::string& config = "Libraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n") {
    // An empty text leaves the file out, which is how a test gets a project without a
    // configuration.
    if (!config.empty()) dir.write("proj/corvane-config.yaml", config);
    dir.write("proj/top.vhd", kTop);
  }
  // The file need not exist: tests also use this for documents that live in the editor alone.
  std::string uri(const std::string& file) const { return fileUriOf(root + "/" + file); }
  // Sends the server's temporary files into the test's own folder; the log files are looked for
  // there.
  std::vector<std::string> env() const { return {"TMPDIR=" + tmp}; }
};

// The parameters of `didOpen`. The version is 1; a test that follows version numbers overwrites
// it.
json textDocument(const std::string& uri, const std::string& text) {
  return {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}};
}

// Line and character count from zero, and the character in UTF-16 units, as the protocol has it by
// default. Nothing is checked here, so tests can pass negative values to see them refused.
json positionParams(const std::string& uri, int line, int character) {
  return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
}

// A range within one line, its end exclusive: `range(1, 8, 10)` covers columns 8 and 9. Without an
// end it is empty, as in `range(3, 12)`, where start and end are both column 12.
json range(int line, int character, int endCharacter = -1) {
  json position = {{"line", line}, {"character", character}};
  return {{"start", position}, {"end", {{"line", line}, {"character", endCharacter < 0 ? character : endCharacter}}}};
}

// The capabilities are compared as a whole, so a new one, or a changed option, has to be entered
// here too. A `change` of 1 asks clients for whole texts; a range sent by a client is applied all
// the same, which another test relies on.
TEST(LspBinary, InitializeAnnouncesTheCapabilitiesAndExitEndsTheRun) {
  Project project;
  LspClient client(project.root, {}, project.env());
  json reply = client.initialize(project.root);
  EXPECT_EQ(reply["result"]["capabilities"], json::parse(R"({"textDocumentSync": {"openClose": true,
      "change": 1, "save": {"includeText": false}}, "hoverProvider": true,
      "completionProvider": {"resolveProvider": false}, "definitionProvider": true, "referencesProvider": true,
      "documentSymbolProvider": true})"));
  client.notify("initialized", json::object());
  json shutdown = client.request("shutdown", nullptr);
  // Reading a missing member with `operator[]` gives null as well, so `contains` is needed to tell
  // a null result from none.
  EXPECT_TRUE(shutdown.contains("result") && shutdown["result"].is_null()) << shutdown;
  client.notify("exit", nullptr);
  EXPECT_EQ(client.wait(), 0);
  // Messages that were not the awaited reply gather in `received`; an empty list shows that
  // nothing unasked came in between.
  EXPECT_TRUE(client.received.empty()) << client.received.front();
  EXPECT_EQ(client.trailingOutput(), "");
}

// Told once, after the answer, in the one form every client shows; the server then serves no project.
TEST(LspBinary, WithoutAConfigurationANoticeFollowsTheAnswerToInitialize) {
  // One way for the configuration to be absent or unusable, with the start of the notice expected
  // for it.
  struct Case {
    std::string config;
    bool folder;  // a folder stands where the file would
    std::string text;
  };
  const Case cases[] = {
      {"", false, "There is no configuration file (corvane-config.yaml) in "},
      {"Libraries: [unclosed\n", false, "Error parsing config file: "},
      {"", true, ""},
  };
  for (const auto& [config, folder, caseText] : cases) {
    Project project(config);
    // Copied out of the case because the third notice holds the project's path, which is known
    // once the project is made.
    std::string text = caseText;
    if (folder) {
      std::filesystem::create_directory(project.root + "/corvane-config.yaml");
      text = project.root + "/corvane-config.yaml: not a regular file (a directory)";
    }
    LspClient client(project.root, {"--fs-log", "--lsp-log"}, project.env());
    json reply = client.initialize(project.root);
    EXPECT_TRUE(reply.contains("result")) << reply;
    EXPECT_TRUE(client.received.empty()) << client.received.front();
    // A notice that asks nothing of the editor.
    json notice = *client.next();
    EXPECT_FALSE(notice.contains("id")) << notice;
    EXPECT_EQ(notice["method"], "window/showMessage");
    // Type 1 is an error in the protocol's numbering of messages.
    EXPECT_EQ(notice["params"]["type"], 1);
    std::string message = notice["params"]["message"];
    // Just the beginning is compared, as a parser's own words or the folder's path may follow it.
    EXPECT_EQ(message.substr(0, text.size()), text);
    // The folder searched is named.
    if (config.empty() && !folder) { EXPECT_EQ(message, text + std::filesystem::canonical(project.root).string()); }
    // Without a project every request is still answered, and documents raise no diagnostics.
    client.notify("textDocument/didOpen", textDocument(project.uri("top.vhd"), kBroken));
    // Without a project a hover is null and an outline an empty list, even for the text that was
    // just opened.
    EXPECT_EQ(client.request("textDocument/hover", positionParams(project.uri("top.vhd"), 0, 0))["result"], nullptr);
    EXPECT_EQ(client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", project.uri("top.vhd")}}}})
                  ["result"],
              json::array());
    client.closeInput();
    EXPECT_EQ(client.wait(), 1);
    // `kBroken` was opened above and has two errors, so an empty list here shows that no
    // diagnostics were sent for it.
    EXPECT_TRUE(client.received.empty()) << client.received.front();
    // Both switches were given, yet without a project neither log file is created.
    EXPECT_FALSE(std::filesystem::exists(project.tmp + "/cor-vane-fs.log"));
    EXPECT_FALSE(std::filesystem::exists(project.tmp + "/cor-vane-lsp.log"));
  }
}

// The client runs in `tmp`, which has no configuration, so the project has to come from
// `initialize`. Code -32002 is the protocol's answer from a server not yet initialised, and
// `shutdown` gets it too. A notification has no reply that could refuse it; that the early
// `didOpen` was dropped shows later, when the outline of that document is empty.
TEST(LspBinary, RequestsBeforeInitializeAreRefusedAndNotificationsDropped) {
  Project project;
  LspClient client(project.tmp, {}, project.env());
  EXPECT_EQ(client.request("textDocument/hover", positionParams(project.uri("top.vhd"), 0, 0))["error"]["code"],
            -32002);
  EXPECT_EQ(client.request("shutdown", nullptr)["error"]["code"], -32002);
  client.notify("textDocument/didOpen", textDocument(project.uri("top.vhd"), kTop));
  // The project's root comes from rootUri, whatever a stale rootPath says.
  json reply = client.request("initialize", {{"rootPath", project.tmp}, {"rootUri", fileUriOf(project.root)},
                                             {"capabilities", json::object()}});
  EXPECT_TRUE(reply.contains("result")) << reply;
  json symbols = client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", project.uri("top.vhd")}}}});
  EXPECT_EQ(symbols["result"], json::array()) << "the document opened before initialize is not open";
  EXPECT_TRUE(client.received.empty()) << client.received.front();
}

// The protocol's life cycle: shutdown before exit, one initialize, nothing after shutdown but exit.
TEST(LspBinary, TheLifeCycleEndsWithShutdownThenExit) {
  Project project;
  // A second project with a valid configuration, so that the refusals below are due to the
  // repeated `initialize` and not to an unusable folder.
  project.dir.write("other/corvane-config.yaml", "Libraries: []\n");
  const std::string other = project.dir / "other";
  std::string uri = project.uri("top.vhd");
  {
    LspClient client(project.tmp, {}, project.env());
    client.notify("exit", nullptr);
    // Exit without a shutdown before it ends the run with status 1, here and in the next block;
    // after a shutdown the status is 0.
    EXPECT_EQ(client.wait(), 1) << "exit before initialize";
  }
  {
    LspClient client(project.tmp, {}, project.env());
    client.initialize(project.root);
    client.notify("exit", nullptr);
    EXPECT_EQ(client.wait(), 1) << "exit without shutdown";
  }
  // Written before the client starts, so that `initialize` finds the package among the project's
  // files.
  project.dir.write("proj/pkg.vhd", "package pkg is\nend package;\n");
  LspClient client(project.tmp, {}, project.env());
  client.initialize(project.root);
  client.notify("textDocument/didOpen", textDocument(uri, std::string("use work.pkg.all;\n") + kTop));
  // Takes the diagnostics of the opening out of the way, as `received` has to be empty at the end.
  client.waitFor("textDocument/publishDiagnostics");
  // A later initialize, refused, changes neither the project nor the folder it names files from.
  for (const json& params : {json{{"rootPath", other}}, json{{"rootUri", fileUriOf(other)}}}) {
    // Tried with two members that can name a project's folder, a path and a URI. The code -32600
    // is JSON-RPC's invalid request.
    json again = client.request("initialize", params);
    EXPECT_EQ(again["error"]["code"], -32600) << again;
  }
  // Column 10 lies in `pkg` of `use work.pkg.all;`. The answer names the file under the first
  // project, so the refused calls left the root as it was.
  json definition = client.request("textDocument/definition", positionParams(uri, 0, 10))["result"];
  EXPECT_EQ(definition["uri"], project.uri("pkg.vhd")) << definition;
  json shutdown = client.request("shutdown", nullptr);
  EXPECT_TRUE(shutdown.contains("result") && shutdown["result"].is_null()) << shutdown;
  // After shutdown the server still replies, but with -32600, to a second `shutdown` and a late
  // `initialize` as well.
  for (const char* method : {"textDocument/hover", "shutdown", "initialize"})
    EXPECT_EQ(client.request(method, positionParams(uri, 0, 0))["error"]["code"], -32600) << method;
  client.notify("exit", nullptr);
  EXPECT_EQ(client.wait(), 0);
  EXPECT_TRUE(client.received.empty()) << client.received.front();
}

// Requests sent one after the other with shutdown and exit behind them, none awaited: every one
// is answered, and shutdown last.
TEST(LspBinary, APipelinedShutdownFollowsTheAnswersOfEveryRequestBeforeIt) {
  Project project;
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  std::string uri = project.uri("many.vhd");
  std::string text;
  // Two thousand entities make each outline a long answer, while the requests behind it are
  // already on their way.
  for (int i = 0; i < 2000; ++i) text += "entity e" + std::to_string(i) + " is\nend entity;\n";
  client.notify("textDocument/didOpen", textDocument(uri, text));
  constexpr int kRequests = 100;
  // Odd ids ask for the outline and even ones for a hover, fifty of each. The id doubles as the
  // line, which the outline has no use for.
  for (int id = 1; id <= kRequests; ++id)
    client.send({{"jsonrpc", "2.0"}, {"id", id}, {"method", id % 2 ? "textDocument/documentSymbol" : "textDocument/hover"},
                 {"params", positionParams(uri, id, 8)}});
  client.send({{"jsonrpc", "2.0"}, {"id", kRequests + 1}, {"method", "shutdown"}});
  client.notify("exit", nullptr);
  std::vector<int> answered;
  // `next` gives no value once the server's output has ended, so the loop collects what was sent
  // up to the end of the run.
  while (std::optional<json> message = client.next()) {
    if (message->contains("id")) answered.push_back(message->at("id"));
    // Messages without an id, such as diagnostics, read as 0 and match no request.
    if (message->value("id", 0) == kRequests + 1) {
      EXPECT_TRUE(message->at("result").is_null()) << *message;
    }
  }
  EXPECT_EQ(client.wait(), 0);
  ASSERT_EQ(answered.size(), kRequests + 1u);
  // Checked before the sort, which loses the order of arrival. The other answers may come in any
  // order among themselves; that of `shutdown` has to be last.
  EXPECT_EQ(answered.back(), kRequests + 1);
  std::sort(answered.begin(), answered.end());
  // With 101 sorted ids, each standing at its own place, no request was answered twice and none
  // was left out.
  for (int id = 1; id <= kRequests + 1; ++id) EXPECT_EQ(answered[id - 1], id);
}

// Walks one document through its opening, two changes, a save and its closing. The file is not on
// disk; the text lives in the editor alone. Each step waits for its own diagnostics, so a set sent
// once too often would be met at a later step or in `received`.
TEST(LspBinary, DocumentEventsPublishDiagnostics) {
  Project project;
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  std::string uri = project.uri("broken.vhd");

  client.notify("textDocument/didOpen", textDocument(uri, kBroken));
  json published = client.waitFor("textDocument/publishDiagnostics")["params"];
  EXPECT_EQ(published["uri"], uri);
  ASSERT_EQ(published["diagnostics"].size(), 2u) << published;
  // The character after "\tsignal\t" is the eighth UTF-16 unit and takes two; the end of the input
  // is a place, not a text.
  EXPECT_EQ(published["diagnostics"][0]["range"], range(1, 8, 10));
  EXPECT_EQ(published["diagnostics"][0]["severity"], 1);
  EXPECT_EQ(published["diagnostics"][0]["source"], "corvane");
  // Four members and no more: range, severity, source and message.
  EXPECT_EQ(published["diagnostics"][0].size(), 4u);
  // The last line is the bare word `architecture`, 12 characters long; the error stands right
  // after it and has no width.
  EXPECT_EQ(published["diagnostics"][1]["range"], range(3, 12));

  json fixed = {{"textDocument", {{"uri", uri}, {"version", 2}}}, {"contentChanges", {{{"text", kTop}}}}};
  client.notify("textDocument/didChange", fixed);
  EXPECT_EQ(client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"], json::array());

  // Changes in turn: a whole text, then a range of it, counted in UTF-16 units after a character
  // beyond U+FFFF. A save lints the text they left.
  json two = {{"textDocument", {{"uri", uri}, {"version", 3}}},
              {"contentChanges", {{{"text", "-- \xF0\x9F\x98\x80x\n" + std::string(kTop)}},
                                  {{"range", range(0, 5, 6)}, {"text", "\nentity"}}}}};
  client.notify("textDocument/didChange", two);
  json applied = client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"];
  ASSERT_EQ(applied.size(), 1u) << applied;
  EXPECT_EQ(applied[0]["range"]["start"]["line"], 2) << applied;
  client.notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}});
  // Nothing changed since the last lint, so the save has to bring the same list again.
  EXPECT_EQ(client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"], applied);

  // Saving a document that was never opened gives no diagnostics; if it did, they would be taken
  // for those of the closing below and fail the comparison.
  client.notify("textDocument/didSave", {{"textDocument", {{"uri", project.uri("never-opened.vhd")}}}});
  client.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
  json closed = client.waitFor("textDocument/publishDiagnostics")["params"];
  // Closing publishes an empty list, which clears the errors shown in the editor. `broken.vhd` has
  // no file on disk whose errors could take their place.
  EXPECT_EQ(closed, json({{"uri", uri}, {"diagnostics", json::array()}}));
  EXPECT_TRUE(client.received.empty()) << client.received.front();
  // A closed document keeps its text for later requests.
  EXPECT_EQ(client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"].size(), 6u);
}

// A client that numbers its texts learns which one the diagnostics are of; once the editor closes a
// document unsaved, its diagnostics and outline are those of its file again.
TEST(LspBinary, DiagnosticsNameTheVersionAndAClosedDocumentIsItsFileAgain) {
  Project project;
  LspClient client(project.root, {}, project.env());
  // Diagnostics carry a version when the client announces `versionSupport`; the second client
  // below does not.
  client.initialize(project.root, {{"textDocument", {{"publishDiagnostics", {{"versionSupport", true}}}}}});
  std::string uri = project.uri("top.vhd");
  json open = textDocument(uri, kBroken);
  // Not the usual 1, so a version that the server counted for itself would show.
  open["textDocument"]["version"] = 4;
  client.notify("textDocument/didOpen", open);
  json published = client.waitFor("textDocument/publishDiagnostics")["params"];
  EXPECT_EQ(published["version"], 4);
  EXPECT_EQ(published["diagnostics"].size(), 2u);
  client.notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 5}}},
                                           {"contentChanges", {{{"text", std::string(kBroken) + "\n"}}}}});
  EXPECT_EQ(client.waitFor("textDocument/publishDiagnostics")["params"]["version"], 5);
  client.notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}});
  // `didSave` names no version; the diagnostics carry that of the last change.
  EXPECT_EQ(client.waitFor("textDocument/publishDiagnostics")["params"]["version"], 5);
  // The text of `kBroken` outlines to a single record; after the closing there are the six of
  // `top.vhd` on disk. The difference shows which text was read.
  EXPECT_EQ(client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"].size(), 1u);

  client.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
  json closed = client.waitFor("textDocument/publishDiagnostics")["params"];
  // The whole object is compared, so this also shows that no version is named after the closing,
  // although the client supports versions.
  EXPECT_EQ(closed, json({{"uri", uri}, {"diagnostics", json::array()}}));  // top.vhd on disk is clean
  EXPECT_EQ(client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"].size(), 6u);

  // Without the capability no version is named.
  LspClient plain(project.root, {}, project.env());
  plain.initialize(project.root);
  plain.notify("textDocument/didOpen", open);
  EXPECT_FALSE(plain.waitFor("textDocument/publishDiagnostics")["params"].contains("version"));
}

TEST(LspBinary, AClosedDocumentIsAnsweredFromItsFileNotFromItsUnsavedText) {
  Project project;
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  const std::string uri = project.uri("top.vhd");
  std::string unsaved = kTop;
  unsaved.replace(unsaved.find("signal a"), 8, "signal q");
  // On the signal's name, on line 3.
  const char* methods[] = {"textDocument/hover", "textDocument/definition", "textDocument/references"};
  // Puts the same position to the three methods in a set order, so that two rounds can be compared
  // as lists.
  auto answers = [&] {
    std::vector<json> results;
    for (const char* method : methods) results.push_back(client.request(method, positionParams(uri, 3, 9))["result"]);
    return results;
  };
  client.notify("textDocument/didOpen", textDocument(uri, unsaved));
  const std::vector<json> edited = answers();
  client.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
  // Asked while the document is closed; the next round opens it again with the text of its file.
  // Both have to agree in all three answers.
  const std::vector<json> closed = answers();
  client.notify("textDocument/didOpen", textDocument(uri, kTop));
  const std::vector<json> saved = answers();
  EXPECT_EQ(closed, saved);
  // Guards the comparison above: if the unsaved name had no influence on the hover, equal answers
  // would prove nothing.
  EXPECT_NE(edited[0], saved[0]);
}

TEST(LspBinary, EachDiagnosticSpansTheTextItIsAbout) {
  Project project;
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  client.notify("textDocument/didOpen", textDocument(project.uri("spans.vhd"),
                                                     "entity e is\nend entity;\narchitecture a of e is\n"
                                                     "  signal end : bit;\n"           // a reserved word, before its error
                                                     "  signal x : bit := 1 +* 2;\n"   // a run of characters
                                                     "begin\n  process begin\n    if a then x <= 1\n"
                                                     "    elsif b then\n"              // a ";" missing before it
                                                     "    end if;\n  end process;\nend;\n"));
  json diagnostics = client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"];
  // The parser goes on after an error: the first two do not hide the third.
  ASSERT_EQ(diagnostics.size(), 3u) << diagnostics;
  EXPECT_EQ(diagnostics[0]["range"], range(3, 9, 12)) << diagnostics[0];
  EXPECT_EQ(diagnostics[1]["range"], range(4, 23, 27)) << diagnostics[1];
  // A ";" missing at the end of a line: the line's last token.
  EXPECT_EQ(diagnostics[2]["range"], range(7, 19, 20)) << diagnostics[2];
  // A reserved word where a term is expected: the error stands at the word, which is underlined.
  client.notify("textDocument/didOpen", textDocument(project.uri("word.vhd"),
                                                     "entity e is end;\narchitecture a of e is\nbegin\n"
                                                     "  x <= y + end;\nend;\n"));
  // Each text has a document of its own, and its diagnostics are waited for before the next is
  // opened.
  json word = client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"];
  ASSERT_EQ(word.size(), 1u) << word;
  EXPECT_EQ(word[0]["range"], range(3, 11, 14)) << word[0];
  // A ";" missing at the very end of the text: its last token too.
  client.notify("textDocument/didOpen", textDocument(project.uri("last.vhd"), "package p is\nend"));
  json last = client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"];
  ASSERT_EQ(last.size(), 1u) << last;
  EXPECT_EQ(last[0]["range"], range(1, 0, 3)) << last[0];
}

TEST(LspBinary, ControlCharactersInAnUnexpectedRunAreNamed) {
  Project project;
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  // The texts and the messages expected for them come in pairs from `controlCharacterRuns`. One
  // URI is opened again for each run, and the new text replaces the one before.
  for (const auto& run : controlCharacterRuns()) {
    client.notify("textDocument/didOpen", textDocument(project.uri("stray.vhd"), run.text));
    json diagnostics = client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"];
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0]["message"], run.message);
  }
}

TEST(LspBinary, TheConfigurationTurnsOffLintOnChangeAndTurnsOnDetailedMessages) {
  // Both settings in one project. Opening lints in spite of `CheckOnChange: false`, and the save
  // lints the text that the change left, with its two errors.
  Project project("CheckOnChange: false\nFancySyntaxErrors: true\nLibraries: []\n");
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  std::string uri = project.uri("top.vhd");
  client.notify("textDocument/didOpen", textDocument(uri, kTop));
  EXPECT_EQ(client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"], json::array());
  client.notify("textDocument/didChange",
                {{"textDocument", {{"uri", uri}, {"version", 2}}}, {"contentChanges", {{{"text", kBroken}}}}});
  client.notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}});
  json diagnostics = client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"];
  ASSERT_EQ(diagnostics.size(), 2u);
  // A line break in the message is the mark of the detailed form.
  EXPECT_NE(diagnostics[0]["message"].get<std::string>().find("\n"), std::string::npos) << diagnostics[0];
  EXPECT_TRUE(client.received.empty()) << client.received.front();
}

TEST(LspBinary, EveryRequestIsAnsweredAndOddMessagesAreReported) {
  Project project;
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  // Neither opened nor on disk. Such a document gives an empty result, not an error.
  std::string closed = project.uri("not-open.vhd");
  struct Case {
    const char* method;
    json params;
    json result;
  };
  // The empty result differs by method: null for a hover, a list for the others. Null parameters
  // get that same result, as the last two cases show.
  const Case cases[] = {
      {"textDocument/hover", positionParams(closed, 0, 0), nullptr},
      {"textDocument/completion", positionParams(closed, 0, 0), json::array()},
      {"textDocument/definition", positionParams(closed, 0, 0), json::array()},
      {"textDocument/references", positionParams(closed, 0, 0), json::array()},
      {"textDocument/documentSymbol", {{"textDocument", {{"uri", closed}}}}, json::array()},
      {"textDocument/hover", nullptr, nullptr},
      {"textDocument/definition", nullptr, json::array()},
  };
  for (const Case& c : cases) {
    json reply = client.request(c.method, c.params);
    EXPECT_EQ(reply["result"], c.result) << c.method;
    // A reply without `result` would read as null above, so for the hovers this check is what
    // tells an answer from an error.
    EXPECT_FALSE(reply.contains("error")) << c.method;
  }
  EXPECT_TRUE(client.received.empty()) << client.received.front();

  // A request the server does not know is answered so, and is no fault to log.
  EXPECT_EQ(client.request("textDocument/signatureHelp", positionParams(closed, 0, 0))["error"]["code"], -32601);
  // The code -32601 is JSON-RPC's method not found.
  EXPECT_EQ(client.request("workspace/unknownThing", json::object())["error"]["code"], -32601);
  EXPECT_TRUE(client.received.empty()) << client.received.front();
  // Parameters of another shape, and positions before a line's or the text's start.
  const std::pair<const char*, json> invalid[] = {
      {"textDocument/hover", {{"textDocument", 3}}},
      {"textDocument/hover", positionParams(closed, 0, -1)},
      {"textDocument/definition", positionParams(closed, -1, 0)},
      {"textDocument/references", positionParams(closed, 2, -5)},
  };
  // The code -32602 stands for invalid parameters. A negative position is refused even for a
  // document that is not open, where a valid one gives an empty result.
  for (const auto& [method, params] : invalid)
    EXPECT_EQ(client.request(method, params)["error"]["code"], -32602) << params;
  // Each refusal leaves one log message of type 1, an error, beside its reply: four in all.
  ASSERT_EQ(client.received.size(), std::size(invalid));
  for (const json& logged : client.received) {
    EXPECT_EQ(logged["method"], "window/logMessage");
    EXPECT_EQ(logged["params"]["type"], 1);
  }
  // Emptied so that the check at the end of the test covers what comes from here on.
  client.received.clear();

  // Protocol notifications are dropped silently; what else clients send as a matter of routine, and
  // answers to requests the server never sent, are noted at the log level.
  client.notify("$/cancelRequest", {{"id", 1}});
  client.notify("$/setTraceNotification", {{"value", "off"}});
  const json routine[] = {
      {{"jsonrpc", "2.0"}, {"method", "workspace/didChangeConfiguration"}, {"params", {{"settings", nullptr}}}},
      {{"jsonrpc", "2.0"}, {"method", "window/workDoneProgress/cancel"}, {"params", {{"token", "t"}}}},
      {{"jsonrpc", "2.0"}, {"method", "editor/somethingNew"}},
      {{"jsonrpc", "2.0"}, {"id", 1}, {"result", nullptr}},
  };
  // One entry is read for each message sent, of type 4, a plain log. Had a `$/` notification left
  // an entry as well, the reading would lag behind, and a log message would stand where the error
  // reply is expected below.
  for (const json& message : routine) {
    client.send(message);
    json log = *client.next();
    EXPECT_EQ(log["method"], "window/logMessage") << message;
    EXPECT_EQ(log["params"]["type"], 4) << message;
  }
  // The header's length is right and the five bytes behind it are no JSON. The reply is -32700, a
  // parse error, and the stream stays in step: the next message is read as usual.
  client.sendRaw("Content-Length: 5\r\n\r\n{oops");
  EXPECT_EQ(client.next()->at("error")["code"], -32700);
  // Nesting is bounded as the socket server bounds it, and the refusal names the bound.
  const std::string deep(100000, '[');
  // A hundred thousand levels, far over the bound of 512, are answered as a parse error, and the
  // server goes on.
  client.sendRaw("Content-Length: " + std::to_string(deep.size()) + "\r\n\r\n" + deep);
  json tooDeep = client.next()->at("error");
  EXPECT_EQ(tooDeep["code"], -32700);
  EXPECT_NE(tooDeep["message"].get<std::string>().find("nested deeper than 512 levels"), std::string::npos) << tooDeep;
  // A lone surrogate escape reads as U+FFFD: the document opens and is linted.
  const std::string open = R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":")" +
                           project.uri("lone.vhd") + R"(","languageId":"vhdl","version":1,"text":"\udcff"}}})";
  // Sent as raw bytes, as the escape has to reach the server in this very form; a JSON value holds
  // UTF-8 text and would not write a lone surrogate.
  client.sendRaw("Content-Length: " + std::to_string(open.size()) + "\r\n\r\n" + open);
  json lone = client.waitFor("textDocument/publishDiagnostics")["params"]["diagnostics"];
  ASSERT_EQ(lone.size(), 1u);
  // The three bytes are U+FFFD in UTF-8; the message quotes the character that was put in, and
  // only the start of the message is compared.
  EXPECT_EQ(lone[0]["message"].get<std::string>().rfind("unexpected '\xEF\xBF\xBD'", 0), 0u) << lone;
  // An empty array is valid JSON but no message, so it is an invalid request and not a parse
  // error.
  client.sendRaw("Content-Length: 2\r\n\r\n[]");
  EXPECT_EQ(client.next()->at("error")["code"], -32600);
  // Every id comes back as it was written, however the reader holds it; one that is neither a
  // number nor a string is an invalid request, answered without an id.
  const std::string unknown = R"(-32601,"message":"Method not found: x/y"},"id":)";
  // Among these are numbers that a double or a 64-bit integer cannot hold, and one whose last zero
  // would be lost if it were written anew: `2.50` has to come back as `2.50`. The comma at the end
  // of each text makes sure that the id ends there; it is present because the answer's members
  // stand in name order, with `jsonrpc` after `id`.
  const std::pair<std::string, std::string> ids[] = {
      {"1e400", unknown + "1e400,"},
      {"-1E+400", unknown + "-1E+400,"},
      {"123456789012345678901234567890", unknown + "123456789012345678901234567890,"},
      {"2.50", unknown + "2.50,"},
      {"18446744073709551615", unknown + "18446744073709551615,"},
      {R"("A")", unknown + R"("A",)"},
      {"true", R"(-32600,"message":"Invalid request"},"id":null,)"},
      {"{}", R"(-32600,"message":"Invalid request"},"id":null,)"},
  };
  // A message that does not name version 2.0 of JSON-RPC is none of its requests.
  const char* versions[] = {R"({"id":7,"method":"textDocument/hover","params":{}})",
                            R"({"jsonrpc":"1.0","id":7,"method":"textDocument/hover","params":{}})",
                            R"({"jsonrpc":2.0,"id":7,"method":"textDocument/hover","params":{}})",
                            R"({"jsonrpc":2.0,"method":"textDocument/didOpen","params":{}})"};
  for (const std::string message : versions) {
    client.sendRaw("Content-Length: " + std::to_string(message.size()) + "\r\n\r\n" + message);
    json refused = *client.next();
    EXPECT_EQ(refused["error"]["code"], -32600) << message;
    // The id comes back where the message has one, and null where it has none: even a text shaped
    // like a notification is answered when its version is wrong.
    EXPECT_EQ(refused["id"], message.find("\"id\"") != std::string::npos ? json(7) : json()) << message;
  }
  for (const auto& [id, answered] : ids) {
    const std::string message = R"({"jsonrpc":"2.0","id":)" + id + R"(,"method":"x/y"})";
    client.sendRaw("Content-Length: " + std::to_string(message.size()) + "\r\n\r\n" + message);
    // The answer is compared as text. Parsed first, its number would go through the reader's own
    // types and its spelling could be gone.
    const std::optional<std::string> answer = client.nextBody();
    ASSERT_TRUE(answer) << id;
    EXPECT_NE(answer->find(answered), std::string::npos) << *answer;
  }
  // After all the odd messages the server still ends in order, with status 0 and nothing unasked
  // left over.
  EXPECT_TRUE(client.request("shutdown", nullptr)["result"].is_null());
  EXPECT_TRUE(client.received.empty()) << client.received.front();
  client.notify("exit", nullptr);
  EXPECT_EQ(client.wait(), 0);
}

TEST(LspBinary, TheRunEndsWithStatusOneAtTheEndOfInputOrOnABadHeader) {
  Project project;
  {
    LspClient client(project.root, {}, project.env());
    client.initialize(project.root);
    client.closeInput();
    // The end of the input counts like an exit without a shutdown: status 1.
    EXPECT_EQ(client.wait(), 1);
    EXPECT_EQ(client.trailingOutput(), "");
  }
  // In turn: a length that is no number, a length of 2^28 + 1 bytes, a header without a length,
  // and one that ends in `\r\r` where `\r\n\r\n` belongs. Each ends the run without a reply,
  // unlike a body that fails to parse behind a good header, which is answered with an error.
  const char* headers[] = {"Content-Length: many\r\n\r\n", "Content-Length: 268435457\r\n\r\n",
                           "Content-Type: application/json\r\n\r\n{}",
                           "Content-Length: 40\r\r{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"x\"}"};
  // Each header needs a new client, since it ends the run of the one it is sent to.
  for (const char* header : headers) {
    LspClient client(project.root, {}, project.env());
    client.sendRaw(header);
    EXPECT_EQ(client.wait(), 1) << header;
    EXPECT_TRUE(client.received.empty());
    EXPECT_EQ(client.trailingOutput(), "");
    // The reason goes to standard error and is short; standard output, which carries the protocol,
    // has to stay empty.
    EXPECT_NE(client.errorOutput(), "") << header;
    EXPECT_LT(client.errorOutput().size(), 200u) << client.errorOutput();
  }
}

const char* kUser =
    "use work.pkg.all;\n"
    "entity user is\n"
    "end entity;\n"
    "architecture rtl of user is\n"
    "begin\n"
    "  u1: entity work.top;\n"
    "  u2: entity work.TOP;\n"
    "end architecture;\n";

// Each place as "URI line:start-end", a range on one line.
using Places = std::vector<std::string>;
Places placesOf(const json& locations) {
  Places places;
  for (const json& location : locations) {
    const json& range = location["range"];
    EXPECT_EQ(range["start"]["line"], range["end"]["line"]) << location;
    places.push_back(location["uri"].get<std::string>() + " " + range["start"]["line"].dump() + ":" +
                     range["start"]["character"].dump() + "-" + range["end"]["character"].dump());
  }
  return places;
}

// The expected lists have up to three parts, in this order: the declaration if asked for, the
// places recorded in the project's files, and further mentions read from an open text. The line
// put in front of `top.vhd` is no VHDL; it gives words to ask at, with `Top` at columns 4 to 6 and
// `PKG` at 8 to 10, and moves the units down by one.
TEST(LspBinary, ReferencesListTheRecordedPlacesOfTheWordAtTheCursor) {
  Project project;
  project.dir.write("proj/user.vhd", kUser);
  project.dir.write("proj/pkg.vhd", "package pkg is\nend package;\n");
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  std::string top = project.uri("top.vhd");
  client.notify("textDocument/didOpen", textDocument(top, std::string("\t\xF0\x9F\x98\x80 Top PKG\n") + kTop));
  // `declaration` becomes the request's `includeDeclaration`, which stays off unless a call sets
  // it.
  auto references = [&](const std::string& uri, int line, int character, bool declaration = false) {
    json params = positionParams(uri, line, character);
    params["context"] = {{"includeDeclaration", declaration}};
    return placesOf(client.request("textDocument/references", params)["result"]);
  };
  std::string user = project.uri("user.vhd");
  // Each at the name, not the statement: "  u1: entity work.top;"; then the document's own uses of
  // the entity: the word at the cursor and "of top".
  Places instantiations = {user + " 5:18-21", user + " 6:18-21", top + " 0:4-7", top + " 3:20-23"};
  EXPECT_EQ(references(top, 0, 4), instantiations);  // just before "Top", after a tab and a two-unit character
  EXPECT_EQ(references(top, 0, 7), instantiations);  // just after it
  EXPECT_EQ(references(top, 0, 9), (Places{user + " 0:9-12", top + " 0:8-11"}));  // "use work.pkg.all;"
  // Column 0 is the tab, which touches no word; such a position gives an empty list.
  EXPECT_TRUE(references(top, 0, 0).empty());
  EXPECT_TRUE(references(top, 40, 0).empty());  // a line the document does not have

  // The declaration comes first when asked for, at its name; in an open document, its text's places,
  // counted in UTF-16 units after a tab and a two-unit character.
  std::string edited = kUser;
  edited.replace(edited.find("  u1"), 2, "\t/*\xF0\x9F\x98\x80*/ ");
  client.notify("textDocument/didOpen", textDocument(user, edited));
  // The entity's own file names it too, read from its open text, as asked there.
  Places inUser = {top + " 1:7-10", user + " 5:24-27", user + " 6:18-21", top + " 0:4-7", top + " 3:20-23"};
  EXPECT_EQ(references(user, 6, 19, true), inUser);
  // Without the declaration the list is the same but for its first place.
  inUser.erase(inUser.begin());
  EXPECT_EQ(references(user, 6, 19, false), inUser);
  EXPECT_EQ(references(user, 0, 10, true), (Places{project.uri("pkg.vhd") + " 0:8-11", user + " 0:9-12"}));

  // A signal named like the entity is used where it resolves, not where the entity is instantiated.
  std::string other = project.uri("other.vhd");
  client.notify("textDocument/didOpen",
                textDocument(other, "architecture a of x is\n  signal top : bit;\nbegin\n  top <= '1';\nend;\n"));
  EXPECT_EQ(references(other, 1, 10), Places{other + " 3:2-5"});

  // A file written to disk is picked up by the watcher.
  project.dir.write("proj/more.vhd", "architecture a of x is\nbegin\n  u3: entity work.top;\nend;\n");
  Places found;
  // The watcher works in its own time, so the question is repeated every 50 milliseconds, up to
  // 200 times or about ten seconds, until the four places have become five.
  for (int attempt = 0; attempt < 200 && found.size() < 5; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    found = references(top, 0, 5);
  }
  ASSERT_EQ(found.size(), 5u);
  // The new place is looked for anywhere in the list, so the test does not depend on where the
  // file comes among the others.
  EXPECT_NE(std::find(found.begin(), found.end(), project.uri("more.vhd") + " 2:18-21"), found.end()) << found[0];
}

// A document that is no file is answered from its text and named by its own URI.
TEST(LspBinary, AnUntitledDocumentIsNamedByItsUri) {
  Project project;
  project.dir.write("proj/user.vhd", kUser);
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  const std::string uri = "untitled:Untitled-1.vhd";
  client.notify("textDocument/didOpen", textDocument(uri, kTop));
  // The client's URI is given back as it was sent, with no path made out of it.
  EXPECT_EQ(client.waitFor("textDocument/publishDiagnostics")["params"]["uri"], uri);
  json definition = client.request("textDocument/definition", positionParams(uri, 3, 9))["result"];
  EXPECT_EQ(definition["uri"], uri) << definition;
  EXPECT_EQ(definition["range"]["start"]["line"], 3);
  // Its instantiations are no file's: the references of their entity name only files.
  client.notify("textDocument/didOpen", textDocument("untitled:Untitled-2.vhd", kUser));
  client.notify("textDocument/didOpen", textDocument(project.uri("top.vhd"), kTop));
  json references = client.request("textDocument/references", positionParams(project.uri("top.vhd"), 0, 8))["result"];
  // `user.vhd` on disk instantiates `top` twice, so the list cannot be empty; without this check
  // the loop below could pass with nothing to look at.
  ASSERT_FALSE(references.empty());
  for (const json& place : references) EXPECT_EQ(place["uri"].get<std::string>().rfind("file:", 0), 0u) << references;
}

// Matches that are no regular files (a FIFO with a writer among them) are skipped: initialize
// succeeds, and a package found beside the project through ".." is known.
TEST(LspBinary, InitializeSkipsWhatIsNoSourceFileAndStepsIntoParents) {
  Project project("Libraries:\n  - name: work\n    paths: [\"*.vhd\", \"../ip/*.vhd\"]\n");
  project.dir.write("ip/pkg.vhd", "package pkg is\n  constant width : integer := 8;\nend package;\n");
  // This folder, the dangling link and the FIFO below all have names that match `*.vhd`.
  project.dir.mkdir("proj/folder.vhd");
  std::filesystem::create_symlink("missing", project.root + "/dangling.vhd");
  std::string fifo = project.root + "/fifo.vhd";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The descriptor stays open during the test: with a writer present, a reader of the FIFO never
  // sees the end of input, so a server that read it would hang in `initialize`. On Linux, opening
  // a FIFO for both reading and writing returns at once, with nobody at the other end.
  int writer = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);  // a writer that never writes
  LspClient client(project.root, {}, project.env());
  json reply = client.initialize(project.root);
  EXPECT_TRUE(reply.contains("result")) << reply;
  std::string uri = project.uri("top.vhd");
  client.notify("textDocument/didOpen", textDocument(uri, std::string("use work.pkg.all;\n") + kTop));
  json inPackage = client.request("textDocument/definition", positionParams(uri, 0, 10))["result"];
  // The server names the file by its resolved path, without the `..` of the configuration, hence
  // `canonical`.
  EXPECT_EQ(inPackage["uri"], fileUriOf(std::filesystem::canonical(project.dir / "ip/pkg.vhd").string())) << inPackage;
  ::close(writer);
}

TEST(LspBinary, HoverCompletionAndDefinitionAnswerFromTheOpenText) {
  Project project;
  project.dir.write("proj/pkg.vhd",
                    "package pkg is\n  constant width : integer := 8;\n  constant CLOCK_HZ : natural := 12;\nend package;\n");
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  std::string uri = project.uri("top.vhd");
  std::string text = std::string("use work.pkg.all;\n") + kTop;
  client.notify("textDocument/didOpen", textDocument(uri, text));
  auto ask = [&](const char* method, int line, int character) {
    return client.request(method, positionParams(uri, line, character))["result"];
  };
  // Column 10 is just behind `a`; a cursor at the end of a name still means that name. The hover
  // shows `a` alone, though `a, b` are declared together.
  EXPECT_EQ(ask("textDocument/hover", 4, 10), json::parse(R"x({"contents": [{"language": "vhdl",
      "value": "SIGNAL a : bit (This design unit)"}]})x"));
  EXPECT_EQ(ask("textDocument/hover", 4, 1), nullptr);  // white space
  EXPECT_EQ(ask("textDocument/hover", 40, 0), nullptr);
  EXPECT_EQ(ask("textDocument/hover", 4, 16), nullptr);  // "bit", declared nowhere in the project

  json items = ask("textDocument/completion", 4, 10);
  ASSERT_FALSE(items.empty());
  // The first item's sort text has to be all zeros, whatever its number of digits. The member is
  // then taken out, so that the rest of the item can be compared as a whole.
  const std::string firstPlace = items[0].at("sortText");
  EXPECT_EQ(firstPlace, std::string(firstPlace.size(), '0'));
  items[0].erase("sortText");
  EXPECT_EQ(items[0], json::parse(R"({"label": "a", "kind": 6, "detail": "SIGNAL bit", "insertText": "a"})"));
  EXPECT_EQ(ask("textDocument/completion", 40, 0), json::array());
  // A package's name typed in another case, offered as declared: the package that the entity's use
  // clause of the open text names, which the file on disk lacks.
  std::string typed = text;
  typed.insert(typed.find("end architecture"), "  Clo;\n");
  client.notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 2}}},
                                           {"contentChanges", json::array({{{"text", typed}}})}});
  json clock = ask("textDocument/completion", 10, 5);
  ASSERT_EQ(clock.size(), 1u) << clock;
  EXPECT_EQ(clock[0].at("label"), "CLOCK_HZ") << clock;
  EXPECT_EQ(clock[0].at("insertText"), "CLOCK_HZ") << clock;
  // Puts the earlier text back, under a higher version, for the definitions below.
  client.notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 3}}},
                                           {"contentChanges", json::array({{{"text", text}}})}});

  json definition = ask("textDocument/definition", 4, 10);
  // The range covers the name alone, from column 9 to 10, and not the whole declaration.
  EXPECT_EQ(definition, json::parse(R"({"uri": ")" + uri + R"(", "range": {"start": {"line": 4, "character": 9},
      "end": {"line": 4, "character": 10}}})"));
  json inPackage = ask("textDocument/definition", 0, 10);
  EXPECT_EQ(inPackage["uri"], project.uri("pkg.vhd"));
  // Where there is nothing to find, a definition is an empty list, while the hover at the same
  // position was null.
  EXPECT_EQ(ask("textDocument/definition", 4, 1), json::array());
  EXPECT_EQ(ask("textDocument/definition", 40, 0), json::array());
}

// Comments, string literals and the blank lines after a context clause hold no names.
TEST(LspBinary, CommentsStringsAndBlankLinesAnswerNothing) {
  Project project;
  project.dir.write("proj/pkg.vhd", "package pkg is\n  constant width : integer := 8;\nend package;\n");
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  std::string uri = project.uri("top.vhd");
  const std::string text =
      "use work.pkg.all;\n"
      "\n"
      "-- the width of top\n"
      "entity top is /* width\n"
      "  of */ end entity;\n"
      "architecture rtl of top is\n"
      "  constant s : string := \"width -- of\" & x\"0F\"; -- width\n"
      "begin\n"
      "end architecture;\n";
  client.notify("textDocument/didOpen", textDocument(uri, text));
  auto ask = [&](const char* method, int line, int character) {
    return client.request(method, positionParams(uri, line, character))["result"];
  };
  struct Place {
    int line, character;
    const char* what;
  };
  // Both a hover and a definition are asked at each place. `width` and `top` are names that
  // resolve in code, so an answer here would come from reading a comment or a string as code.
  for (const Place& place : std::vector<Place>{{1, 0, "a blank line after the context clause"},
                                               {2, 0, "a comment's dashes"},
                                               {2, 13, "a keyword in a comment"},
                                               {2, 9, "a declared name in a comment"},
                                               {2, 19, "the end of a comment's line"},
                                               {3, 19, "a block comment"},
                                               {4, 3, "a block comment's next line"},
                                               {6, 27, "a name in a string"},
                                               {6, 32, "a comment's dashes in a string"},
                                               {6, 41, "a bit-string literal's base"},
                                               {6, 53, "a name in a comment after code"}}) {
    EXPECT_EQ(ask("textDocument/hover", place.line, place.character), nullptr) << place.what;
    EXPECT_EQ(ask("textDocument/definition", place.line, place.character), json::array()) << place.what;
  }
  // The ten characters before the cursor end in `wid`, the beginning of `width`, a constant that
  // the use clause makes visible; inside a comment it is not offered.
  EXPECT_EQ(ask("textDocument/completion", 2, 10), json::array());  // "-- the wid"
  EXPECT_EQ(ask("textDocument/completion", 6, 56), json::array());  // the line's end, after "-- width"
  // The code around them still answers: the constant's name, the package after "use work.".
  EXPECT_NE(ask("textDocument/hover", 6, 11), nullptr);
  // Together with the hover above, this shows that the server knows the document; without them,
  // one that answered nothing at all would pass.
  EXPECT_NE(ask("textDocument/definition", 0, 10), json::array());
}

// Literals hover and complete as they are written, single spaced.
TEST(LspBinary, LiteralsAreShownAsWritten) {
  Project project;
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  std::string uri = project.uri("lits.vhd");
  const std::string text =
      "package lits is\n"                                          // 0
      "  constant MASK_C : bit_vector(7 downto 0) := x\"0F\";\n"   // 1
      "  constant ID_C : bit_vector(31 downto 0) := X\"00000000\";\n"
      "  constant JOIN_C : bit_vector := x\"00\"&MASK_C;\n"
      "  constant SIZED_C : bit_vector := 12UX\"F_F\";\n"
      "  constant BASED_C : integer := 16#FF#;\n"
      "  constant SCALED_C : integer := 2#1#E4;\n"
      "  constant DELAY_C : time := 1  ns;\n"
      "  type node_ptr is access integer;\n"
      "  constant NONE_C : node_ptr := null;\n"                    // 9
      "  constant PLAIN_C : integer := 42;\n"
      "  constant GROUPED_C : integer := 1_000;\n"
      "  constant POWER_C : integer := 1E3;\n"
      "  constant REAL_C : real := 1.0e3;\n"
      "  constant TRAIL_C : real := 2.50;\n"
      "  constant WAIT_C : time := 1_000 ps;\n"                   // 15
      "end package;\n";
  client.notify("textDocument/didOpen", textDocument(uri, text));
  // Keywords are shown in capitals, `null` included, and spacing is made even, as `1  ns` becomes
  // `1 ns`; the literals keep their case, base and underscores.
  const std::pair<int, std::string> cases[] = {
      {1, "CONSTANT MASK_C : bit_vector (7 DOWNTO 0) := x\"0F\""},
      {2, "CONSTANT ID_C : bit_vector (31 DOWNTO 0) := X\"00000000\""},
      // Operators are set off by spaces, as most code writes them.
      {3, "CONSTANT JOIN_C : bit_vector := x\"00\" & MASK_C"},
      {4, "CONSTANT SIZED_C : bit_vector := 12UX\"F_F\""},
      {5, "CONSTANT BASED_C : integer := 16#FF#"},
      {6, "CONSTANT SCALED_C : integer := 2#1#E4"},
      {7, "CONSTANT DELAY_C : time := 1 ns"},
      {9, "CONSTANT NONE_C : node_ptr := NULL"},
      {10, "CONSTANT PLAIN_C : integer := 42"},
      {11, "CONSTANT GROUPED_C : integer := 1_000"},
      {12, "CONSTANT POWER_C : integer := 1E3"},
      {13, "CONSTANT REAL_C : real := 1.0e3"},
      {14, "CONSTANT TRAIL_C : real := 2.50"},
      {15, "CONSTANT WAIT_C : time := 1_000 ps"},
  };
  for (const auto& [line, shown] : cases) {
    json hover = client.request("textDocument/hover", positionParams(uri, line, 12))["result"];
    EXPECT_EQ(hover["contents"][0]["value"], shown + " (This design unit)") << line;
  }
  std::string typed = text;
  typed.insert(typed.find("end package"), "  constant USE_C : time := DEL;\n");
  client.notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 2}}},
                                           {"contentChanges", json::array({{{"text", typed}}})}});
  json items = client.request("textDocument/completion", positionParams(uri, 16, 30))["result"];
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].at("detail"), "CONSTANT time := 1 ns") << items;
}

// The README's recipe for the standard libraries, with GHDL's sources where its package put them:
// IEEE's packages, the Synopsys packages beside them, VITAL where the installation has it.
TEST(LspBinary, TheStandardLibrariesOfTheRecipeAreKnown) {
  const std::string ghdl = kGhdlSources;
  // A missing installation fails the test here and does not skip it; without the sources the paths
  // of the configuration below would match nothing.
  ASSERT_TRUE(ghdlSourcesPresent());
  Project project("Libraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n"
                  "  - name: ieee\n    paths:\n      - \"" + ghdl + "/ieee2008/*.vhdl\"\n"
                  "      - \"" + ghdl + "/synopsys/std_logic_arith.vhdl\"\n"
                  "      - \"" + ghdl + "/synopsys/std_logic_signed.vhdl\"\n"
                  "      - \"" + ghdl + "/synopsys/std_logic_unsigned.vhdl\"\n"
                  "      - \"" + ghdl + "/synopsys/v08/*.vhdl\"\n"
                  "      - \"" + ghdl + "/vital2000/*.vhdl\"\n"
                  "  - name: std\n    paths:\n      - \"" + ghdl + "/std/v08/*.vhdl\"\n");
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  std::string uri = project.uri("top.vhd");
  client.notify("textDocument/didOpen", textDocument(uri, "library ieee;\nuse ieee.std_logic_1164.all;\n"
                                                          "entity t is\n  port (clk : in std_logic; n : in integer);\n"
                                                          "  constant d : time := 5 ns;\nend entity;\n"));
  // A missing hover is turned into the word `null`, so that a failed comparison prints it; taking
  // the text out of a null answer would throw.
  auto hover = [&](int line, int character) {
    json result = client.request("textDocument/hover", positionParams(uri, line, character))["result"];
    return result.is_null() ? std::string("null") : result["contents"][0]["value"].get<std::string>();
  };
  EXPECT_NE(hover(3, 20).find("(Package: ieee.std_logic_1164)"), std::string::npos) << hover(3, 20);
  // Column 40 is in `integer`, which no use clause of the text brings in: VHDL makes
  // `std.standard` visible in each design unit by itself.
  EXPECT_EQ(hover(3, 40), "TYPE integer IS RANGE -2147483648 TO 2147483647 (Package: std.standard)");
  json definition = client.request("textDocument/definition", positionParams(uri, 3, 40))["result"];
  EXPECT_EQ(definition["uri"], fileUriOf(ghdl + "/std/v08/standard.vhdl")) << definition;
  // A unit of `time`, at its own line of the package.
  EXPECT_EQ(hover(4, 25), "UNIT ns : time (Package: std.standard)");
  definition = client.request("textDocument/definition", positionParams(uri, 4, 25))["result"];
  // The line is that of the unit's own declaration in the installed `standard.vhdl`, counted from
  // zero, so the number depends on that file's layout.
  EXPECT_EQ(definition["range"]["start"]["line"], 12) << definition;

  // The Synopsys packages: `conv_integer` is declared in std_logic_arith and std_logic_unsigned.
  const std::string synopsys = project.uri("synopsys.vhd");
  client.notify("textDocument/didOpen",
                textDocument(synopsys, "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.std_logic_arith.all;\n"
                                       "use ieee.std_logic_unsigned.all;\nuse ieee.std_logic_misc.all;\n"
                                       "entity s is\n  port (v : in std_logic_vector(3 downto 0); n : out integer);\n"
                                       "end entity;\narchitecture rtl of s is\nbegin\n"
                                       "  n <= conv_integer(v) when and_reduce(v) = '1' else 0;\nend architecture;\n"));
  // Of the overloads, the one whose parameter takes a std_logic_vector, which the argument alone fits.
  json conv = client.request("textDocument/hover", positionParams(synopsys, 10, 8))["result"];
  ASSERT_FALSE(conv.is_null());
  const std::string convText = conv["contents"][0]["value"];
  // A hover may go on after the declaration, so just its first line is compared.
  EXPECT_EQ(convText.substr(0, convText.find('\n')),
            "FUNCTION CONV_INTEGER (ARG : STD_LOGIC_VECTOR) RETURN INTEGER (Package: ieee.STD_LOGIC_UNSIGNED)")
      << convText;
  definition = client.request("textDocument/definition", positionParams(synopsys, 10, 8))["result"];
  EXPECT_EQ(definition["uri"], fileUriOf(ghdl + "/synopsys/std_logic_unsigned.vhdl")) << definition;
  EXPECT_NE(client.request("textDocument/hover", positionParams(synopsys, 10, 33))["result"].dump().find(
                "(Package: ieee.std_logic_misc)"),
            std::string::npos);
  // VITAL's packages are units of ieee where GHDL ships them.
  if (std::filesystem::exists(ghdl + "/vital2000")) {
    // The clause is unfinished: with the cursor right behind the dot of `use ieee.`, the
    // completion lists the units of the library.
    client.notify("textDocument/didOpen", textDocument(project.uri("vital.vhd"), "use ieee.\n"));
    json units = client.request("textDocument/completion", positionParams(project.uri("vital.vhd"), 0, 9))["result"];
    EXPECT_TRUE(std::any_of(units.begin(), units.end(), [](const json& unit) {
      std::string label = unit.at("label");
      // Put in small letters because VHDL names do not depend on case, and a label keeps the one
      // it was declared in.
      std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::tolower(c); });
      return label == "vital_timing";
    })) << units;
  }
}

// What a context's use clauses make visible is visible where the context is referenced.
TEST(LspBinary, AContextReferenceOpensThePackagesOfTheContext) {
  Project project;
  project.dir.write("proj/pkg.vhd", "package pkg is\n  constant width : integer := 8;\nend package;\n");
  project.dir.write("proj/ctx.vhd", "context ctx is\n  use work.pkg.all;\nend context;\n");
  LspClient client(project.root, {}, project.env());
  client.initialize(project.root);
  std::string uri = project.uri("top.vhd");
  std::string text = std::string("context work.ctx;\n") + kTop;
  text.insert(text.find("end architecture"), "  assert width = 8;\n");
  client.notify("textDocument/didOpen", textDocument(uri, text));
  auto ask = [&](const char* method, int line, int character) {
    return client.request(method, positionParams(uri, line, character))["result"];
  };
  EXPECT_EQ(ask("textDocument/hover", 10, 10), json::parse(R"x({"contents": [{"language": "vhdl",
      "value": "CONSTANT width : integer := 8 (Package: work.pkg)"}]})x"));
  EXPECT_EQ(ask("textDocument/definition", 10, 10)["uri"], project.uri("pkg.vhd"));
  json items = ask("textDocument/completion", 10, 11);
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const json& item) { return item.at("label") == "width"; }))
      << items;
}

// Gives the whole file as text; a file that cannot be opened gives an empty one.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LspBinary, TheSwitchesWriteTheLogFiles) {
  Project project;
  // A log from an earlier run has to be replaced, not added to; this text must be gone afterwards.
  std::ofstream(project.tmp + "/cor-vane-lsp.log") << "an older run\n";
  LspClient client(project.root, {"--fs-log", "--lsp-log"}, project.env());
  client.initialize(project.root);
  // An empty list of changes, for a document that was not opened, gets no reply and no
  // diagnostics; the log's `no changes` is its trace.
  client.notify("textDocument/didChange", {{"textDocument", {{"uri", project.uri("top.vhd")}, {"version", 2}}},
                                           {"contentChanges", json::array()}});
  EXPECT_TRUE(client.request("shutdown", nullptr)["result"].is_null());
  client.notify("exit", nullptr);
  // The logs are read after the process has ended, when their last lines are written, that of
  // `exit` among them.
  EXPECT_EQ(client.wait(), 0);
  EXPECT_TRUE(std::filesystem::exists(project.tmp + "/cor-vane-fs.log"));
  std::string log = readFile(project.tmp + "/cor-vane-lsp.log");
  EXPECT_EQ(log.find("an older run"), std::string::npos);
  EXPECT_NE(log.find(" DEBUG lsp - no changes\n"), std::string::npos) << log;
  // In the log `<--` marks what the server received and `-->` what it sent.
  EXPECT_NE(log.find(" DEBUG lsp - <-- {\"jsonrpc\":\"2.0\",\"method\":\"exit\""), std::string::npos) << log;
  // The request that opens the log is in it, before its answer.
  std::size_t request = log.find(" DEBUG lsp - <-- ");
  ASSERT_NE(request, std::string::npos) << log;
  // Cuts out the first received line, up to its end, so that the method is looked for there and
  // not further down the log.
  EXPECT_NE(log.substr(request, log.find('\n', request) - request).find("\"method\":\"initialize\""), std::string::npos)
      << log;
  EXPECT_LT(request, log.find(" DEBUG lsp - --> ")) << log;
}

TEST(LspBinary, DocumentSymbolsOutlineTheUnits) {
  const std::string text =
      "package p is\n"
      "  constant c1, c2 : integer := 1;\n"
      "  signal s : bit;\n"
      "  function \"+\" (a, b : bit) return bit;\n"
      "end package;\n"
      "package body p is\n"
      "  procedure q is begin end procedure;\n"
      "end package body;\n"
      "architecture a of e is\n"
      "begin\n"
      "  process begin end process;\n"
      "  g: for i in 0 to 1 generate\n"
      "    p2: process begin end process;\n"
      "  end generate;\n"
      "end architecture;\n";
  // Flat for a client that does not announce the tree, a tree for one that does.
  for (bool tree : {false, true}) {
    Project project;
    LspClient client(project.root, {}, project.env());
    json capabilities = json::object();
    if (tree) capabilities = {{"textDocument", {{"documentSymbol", {{"hierarchicalDocumentSymbolSupport", true}}}}}};
    client.request("initialize", {{"rootPath", project.root}, {"capabilities", capabilities}});
    std::string uri = project.uri("outline.vhd");
    client.notify("textDocument/didOpen", textDocument(uri, text));
    json symbols = client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"];
    std::vector<std::string> names;
    std::vector<int> kinds;
    // Takes itself as a parameter because a lambda has no name to call itself by. It visits a
    // symbol before its children, the order in which the flat list has them, so one list of
    // expected names serves both shapes.
    auto visit = [&](const json& list, auto&& self) -> void {
      for (const json& symbol : list) {
        names.push_back(symbol["name"]);
        kinds.push_back(symbol["kind"]);
        EXPECT_FALSE(symbol.contains("containerName"));
        // A flat record has a `location` with the URI; a record of the tree has its ranges as
        // members of its own, without a URI.
        EXPECT_EQ(symbol.contains("location"), !tree);
        if (symbol.contains("children")) self(symbol["children"], self);
      }
    };
    visit(symbols, visit);
    // `c1, c2` is one declaration and two records, and the operator is named without its quotes.
    // The name `p` comes twice, for the package and for its body.
    EXPECT_EQ(names, (std::vector<std::string>{"p", "c1", "c2", "+", "p", "q", "a", "process", "g", "p2"})) << tree;
    // Package, constants, function, package body, procedure, architecture, process, generate and
    // its process.
    EXPECT_EQ(kinds, (std::vector<int>{4, 14, 14, 12, 4, 12, 5, 6, 3, 6})) << tree;
    const json& package = symbols[0];
    // In the flat list a symbol's first child comes right behind it, so index 1 is `c1` there as
    // well.
    const json& constant = tree ? package["children"][0] : symbols[1];
    // A declaration spans its text up to its semicolon; a unit up to its own.
    const json constantRange = json::parse(R"({"start": {"line": 1, "character": 2}, "end": {"line": 1, "character": 33}})");
    const json packageRange = json::parse(R"({"start": {"line": 0, "character": 0}, "end": {"line": 4, "character": 12}})");
    EXPECT_EQ(tree ? constant["range"] : constant["location"]["range"], constantRange);
    EXPECT_EQ(tree ? package["range"] : package["location"]["range"], packageRange);
    if (tree) {
      // The selection is the name alone, `c1` at columns 11 and 12, within the wider range of the
      // declaration, which runs from 2 to 33.
      EXPECT_EQ(constant["selectionRange"], json::parse(R"({"start": {"line": 1, "character": 11},
          "end": {"line": 1, "character": 13}})"));
      EXPECT_EQ(package["children"].size(), 3u);
      EXPECT_FALSE(constant.contains("children"));
    } else {
      EXPECT_EQ(constant["location"]["uri"], uri);
    }
  }
}

// Started outside the project, the server finds it through whichever member the editor names it by.
TEST(LspBinary, TheProjectIsFoundByRootUriOrTheFirstWorkspaceFolder) {
  Project project;
  const std::string root = fileUriOf(project.root);
  // The project comes first and `tmp`, which has no configuration, second, so it matters which of
  // the two is taken.
  const json folders = json::array({{{"uri", root}, {"name", "proj"}}, {{"uri", fileUriOf(project.tmp)}, {"name", "tmp"}}});
  const json cases[] = {
      {{"rootUri", root}},
      {{"rootPath", nullptr}, {"rootUri", nullptr}, {"workspaceFolders", folders}},
      {{"workspaceFolders", folders}},
  };
  // Each client is started in `tmp`, so the folder it runs in cannot stand in for the one in the
  // request. The case is copied by the loop, as `capabilities` is added to it.
  for (json params : cases) {
    LspClient client(project.tmp, {}, project.env());
    params["capabilities"] = json::object();
    json reply = client.request("initialize", params);
    EXPECT_TRUE(reply.contains("result")) << params << reply;
    EXPECT_TRUE(client.received.empty()) << params;
  }
}

}  // namespace
}  // namespace corvane::testing

namespace corvane::testing {
namespace {

// A file given where the project's folder is expected is said as such.
TEST(LspBinary, AFileForTheProjectsFolderIsSaidSo) {
  Project project;
  LspClient client(project.root, {}, project.env());
  const std::string file = project.root + "/top.vhd";
  json reply = client.initialize(file);
  EXPECT_EQ(reply["error"]["message"],
            file + ": is a file, not the project's folder (give the folder that holds corvane-config.yaml)")
      << reply;
  // `initialize` failed, so the run is ended through its input; the status it ends with is not
  // part of the test.
  client.closeInput();
  client.wait();
}

// The editor says nothing of a file that is not VHDL: the server sees the configuration written on
// disk itself and says once that a restart applies it. A client that allows it is asked to watch
// the file too; one that does not is not asked.
TEST(LspBinary, AConfigurationWrittenOnDiskIsToldOnceWithoutAWordFromTheEditor) {
  for (bool registration : {true, false}) {
    Project project;
    LspClient client(project.root, {}, project.env());
    json capabilities = json::object();
    if (registration) capabilities = {{"workspace", {{"didChangeWatchedFiles", {{"dynamicRegistration", true}}}}}};
    ASSERT_TRUE(client.initialize(project.root, capabilities).contains("result"));
    client.notify("initialized", json::object());
    // The registration is a request from the server to the client, so it has an id, and the client
    // answers it under that id with a null result, as the protocol asks.
    if (registration) {
      json asked = client.waitFor("client/registerCapability");
      EXPECT_EQ(asked["params"]["registrations"][0]["method"], "workspace/didChangeWatchedFiles") << asked;
      EXPECT_EQ(asked["params"]["registrations"][0]["registerOptions"]["watchers"][0]["globPattern"],
                "**/corvane-config.yaml");
      client.send({{"jsonrpc", "2.0"}, {"id", asked["id"]}, {"result", nullptr}});
    }
    project.dir.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths: [\"rtl/*.vhd\"]\n");
    json shown = client.waitFor("window/showMessage");
    // Type 3 is plain information: the configuration was not read again, and nothing has failed.
    EXPECT_EQ(shown["params"], (json{{"type", 3},
                                     {"message", "corvane-config.yaml was saved: the language server reads it only "
                                                 "when it starts, so restart the server to apply the change"}}));
    project.dir.write("proj/corvane-config.yaml", "Libraries: []\n");
    // Marks a point in the stream: what the server sent before this answer is now in `received`,
    // where the checks below look for messages that should not be there.
    client.request("shutdown", nullptr);
    for (const json& message : client.received) {
      EXPECT_NE(message.value("method", ""), "window/showMessage") << message;
      // Holds for the client that allows registration too, since its one request was taken out
      // above.
      EXPECT_NE(message.value("method", ""), "client/registerCapability") << message;
      EXPECT_NE(message.value("method", ""), "window/logMessage") << message;  // the editor's answer is no note
    }
    client.notify("exit", nullptr);
    EXPECT_EQ(client.wait(), 0);
  }
}

}  // namespace
}  // namespace corvane::testing
