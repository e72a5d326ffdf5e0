// The real `corvane server` in a small project, spoken to over its socket.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

#include "app/run_corvane.h"
#include "app/server/server_process.h"
#include "services/temp_dir.h"

namespace {

using corvane::testing::askServer;
using corvane::testing::connectAndSend;
using corvane::testing::runCorvane;
using corvane::testing::RunResult;
using corvane::testing::sendAndLeave;
using corvane::testing::ServerProcess;
using corvane::testing::TempDir;
using nlohmann::json;
namespace fs = std::filesystem;

// Two libraries, two files with syntax errors.
void writeProject(const TempDir& dir) {
  dir.write("corvane-config.yaml",
            "Libraries:\n  - name: work\n    paths: [\"rtl/*.vhd\"]\n  - name: other\n    paths: [\"other/*.vhd\"]\n");
  dir.write("rtl/util_pkg.vhd",
            "package util_pkg is\n  constant WIDTH : integer := 8;\nend package util_pkg;\n");
  dir.write("rtl/top.vhd",
            "use work.util_pkg.all;\nentity top is\nend entity top;\n\narchitecture rtl of top is\nbegin\n"
            "  u1 : entity work.counter;\nend architecture rtl;\n");
  dir.write("other/counter.vhd", "entity counter is\nend entity counter;\n");
  dir.write("other/broken.vhd",
            "entity broken is\nend broken;\narchitecture a of broken is\nbegin\n  s <= ;\nend a;\n");
  dir.write("other/unfinished.vhd", "entity unfinished is\n");
}

std::string call(const std::string& socket, const std::string& method, const json& params, int id = 1) {
  return askServer(socket, json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}, {"id", id}}.dump());
}

// The last line of the start-up.
const std::string kLoaded = "Creating database ... Done (";

json result(const std::string& answer) { return json::parse(answer).at("result"); }

class ServerBinary : public ::testing::Test {
 protected:
  void SetUp() override { writeProject(dir); }
  std::string socket() const { return dir / "corvane.sock"; }
  TempDir dir;
};

// Matches that are no regular files (a FIFO with a writer among them) are skipped, a file that
// cannot be read is named, and the rest loads, with a library beside the project through "..".
TEST_F(ServerBinary, StartsWithWhatItCanReadAndStepsIntoParents) {
  TempDir ip;
  ip.write("core.vhd", "entity core is\nend entity core;\n");
  dir.write("corvane-config.yaml", "Libraries:\n  - name: work\n    paths: [\"rtl/*.vhd\"]\n  - name: ip\n    paths: [\"../" +
                                       fs::path(ip.path()).filename().string() + "/*.vhd\"]\n");
  dir.mkdir("rtl/folder.vhd");
  fs::create_symlink("missing", dir / "rtl/dangling.vhd");
  fs::create_symlink("/proc/self/mem", dir / "rtl/mem.vhd");  // a regular file whose reads fail
  std::string fifo = dir / "rtl/fifo.vhd";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int writer = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);  // a writer that never writes

  ServerProcess server(dir.path());
  ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();
  for (const char* named : {"folder.vhd: skipped", "dangling.vhd: skipped", "fifo.vhd: skipped", "rtl/mem.vhd: "})
    EXPECT_NE(server.err().find(named), std::string::npos) << server.err();
  EXPECT_EQ(result(call(socket(), "info", json::array()))["indexedEntities"], 2);  // top and core
  ::close(writer);
}

TEST_F(ServerBinary, StartsUpServesAndIsKilled) {
  ServerProcess server(dir.path());
  ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();
  const std::string out = server.out();
  EXPECT_EQ(out.rfind("Creating socket\nReading files ... ", 0), 0u) << out;
  // Standard output is a file: plain lines, no progress line.
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
  EXPECT_EQ(out.find("(1 of "), std::string::npos) << out;
  // The files with errors by path, and only the others counted as parsed.
  EXPECT_NE(out.find("\nFailed to parse: other/broken.vhd\nFailed to parse: other/unfinished.vhd\n"
                     "Found 2 libraries\nSuccessfully parsed 3 files\nCreating database ... Done ("),
            std::string::npos)
      << out;

  struct stat status {};
  ASSERT_EQ(::lstat(socket().c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  EXPECT_EQ(result(call(socket(), "info", json::array())),
            (json{{"indexedPackages", 1}, {"indexedPackageBodys", 0}, {"indexedEntities", 3}, {"processPID", server.pid()}}));
  json findings = result(call(socket(), "lint", {{"filepath", "x/y.vhd"}, {"contents", "entity e is\n"}}));
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0], (json{{"file", "x/y.vhd"}, {"line", 2}, {"column", 1}, {"severity", "SeverityError"},
                               {"message", "unexpected end of input expecting \"--\", \"/*\", \"alias\", \"attribute\", "
                                           "\"begin\", \"constant\", \"end\", \"file\", \"function\", "
                                           "\"generic\", \"impure\", \"package\", \"port\", \"procedure\", \"pure\", \"signal\", "
                                           "\"subtype\", \"type\", \"use\", or white space"}}))
      << findings;

  const json pkg = json::array({{{"locFName", "rtl/util_pkg.vhd"}, {"locLine", 1}}});
  EXPECT_EQ(result(call(socket(), "definitions", {{"ident", "UTIL_pkg"}})), pkg);
  EXPECT_EQ(result(call(socket(), "definitions", json::array({"util_pkg"}))), pkg);
  // An entity, here one without an architecture, is declared on its own line.
  EXPECT_EQ(result(call(socket(), "definitions", {{"ident", "Counter"}})),
            json::array({{{"locFName", "other/counter.vhd"}, {"locLine", 1}}}));
  EXPECT_EQ(result(call(socket(), "references", {{"ident", "Util_Pkg"}})),
            json::array({{{"locFName", "rtl/top.vhd"}, {"locLine", 1}}}));
  EXPECT_EQ(result(call(socket(), "references", {{"ident", " counter"}})), json::array());
  EXPECT_EQ(json::parse(call(socket(), "references", {{"ident", json::array()}})).at("error"),
            (json{{"code", -32602}, {"message", "Wrong type for argument: ident"},
                  {"data", "expected Text, encountered Array"}}));

  const std::string top = "use work.util_pkg.all;\nentity top is\nend entity top;\n";
  auto at = [&](int line, int column) {
    return json{{"file", "rtl/top.vhd"}, {"contents", top}, {"line", line}, {"column", column}};
  };
  EXPECT_EQ(result(call(socket(), "definitions", {{"loc", at(1, 12)}})), pkg);
  EXPECT_EQ(result(call(socket(), "definitions", json::array({at(0, 0)}))), json::array());
  json completions = result(call(socket(), "completions", {{"loc", at(3, 1)}}));
  // The unit's own name, then what its use clause opens.
  ASSERT_GE(completions.size(), 2u);
  EXPECT_EQ(completions[0].at("insertionText"), "top") << completions;
  EXPECT_EQ(completions[1].at("insertionText"), "WIDTH") << completions;
  // A package's name typed in another case, offered as declared.
  json typed = {{"file", "rtl/top.vhd"}, {"contents", top + "wid\n"}, {"line", 4}, {"column", 4}};
  EXPECT_EQ(result(call(socket(), "completions", {{"loc", typed}})),
            json::parse(R"([{"insertionText": "WIDTH", "menuText": "WIDTH", "kind": "C", "extra": "CONSTANT integer := 8",
                "detailed": null, "kindEnum": "ConstantKind"}])"));
  EXPECT_EQ(json::parse(call(socket(), "completions", {{"loc", "x"}})).at("error").at("message"),
            "Wrong type for argument: loc");
  // The words of a comment and of a string are no names.
  const std::string commented = top + "-- util_pkg wid\nconstant s : string := \"util_pkg\";\n";
  auto inText = [&](int line, int column) {
    return json{{"file", "rtl/top.vhd"}, {"contents", commented}, {"line", line}, {"column", column}};
  };
  EXPECT_EQ(result(call(socket(), "definitions", {{"loc", inText(4, 6)}})), json::array());
  EXPECT_EQ(result(call(socket(), "definitions", {{"loc", inText(5, 26)}})), json::array());
  EXPECT_EQ(result(call(socket(), "completions", {{"loc", inText(4, 16)}})), json::array());
  // Every candidate of an overloaded name, the one whose parameter takes the argument's type first.
  const std::string overloaded =
      "entity e is\nend entity;\narchitecture a of e is\n  type mode_t is (idle, busy);\n"
      "  procedure put(n : integer) is begin end procedure;\n  procedure put(m : mode_t) is begin end procedure;\n"
      "begin\n  process begin put(busy); wait; end process;\nend architecture;\n";
  EXPECT_EQ(result(call(socket(), "definitions",
                        {{"loc", {{"file", "rtl/e.vhd"}, {"contents", overloaded}, {"line", 8}, {"column", 17}}}})),
            json::parse(R"([{"locFName": "rtl/e.vhd", "locLine": 6}, {"locFName": "rtl/e.vhd", "locLine": 5}])"));

  // Only regular files are read.
  ::mkfifo((dir / "fifo").c_str(), 0600);
  EXPECT_EQ(result(call(socket(), "parse", {{"file", "rtl/top.vhd"}})), json::array());
  for (const char* path : {"rtl", "fifo", "missing.vhd"}) {
    json error = json::parse(call(socket(), "parse", {{"file", path}})).at("error");
    EXPECT_EQ(error.at("code"), -32000) << path;
    EXPECT_EQ(error.at("message").get<std::string>().rfind(std::string(path) + ": ", 0), 0u) << error;
  }
  // A path that names nothing is said in words, with the folder a relative path was taken from,
  // also where `rpc` runs in another folder.
  const std::string folder = fs::canonical(dir.path()).string();
  EXPECT_EQ(json::parse(call(socket(), "parse", {{"file", "/nonexistent/a.vhd"}})).at("error").at("message"),
            "/nonexistent/a.vhd: no such file");
  RunResult fromBelow = runCorvane({"rpc", "-s", socket(), "parse", "-f", "top.vhd"}, dir / "rtl");
  EXPECT_EQ(fromBelow.out,
            "RPC error: top.vhd: no such file in " + folder + " (a relative path is taken from the server's folder)\n");
  EXPECT_EQ(fromBelow.status, 1);

  // A refused kill changes nothing; a kill is never answered and ends the process, also while
  // other clients hold connections open: silent ones and one halfway through its request.
  EXPECT_EQ(json::parse(call(socket(), "kill", json::array({1}))).at("error").at("message"),
            "Too many unnamed arguments");
  std::vector<int> held;
  for (const char* sent : {"", "", "{\"jsonrpc\": \"2.0\", \"meth"}) held.push_back(connectAndSend(socket(), sent));
  EXPECT_EQ(call(socket(), "kill", json::object()), "");
  EXPECT_EQ(server.waitForExit(), 1);
  EXPECT_EQ(server.err(), "corvane: stopped by a kill request\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(socket())));  // gone with the server
  for (int fd : held) ::close(fd);
  // With none running, the kill commands say so and fail; a new server starts without a word of
  // killing.
  for (const std::vector<std::string>& kill : {std::vector<std::string>{"client", "kill"}, {"rpc", "kill"}}) {
    auto run = runCorvane(kill, dir.path());
    EXPECT_EQ(run.status, 1) << kill.front();
    EXPECT_EQ(run.err, "corvane: no server is running on ./corvane.sock\n") << kill.front();
  }
  ServerProcess next(dir.path());
  ASSERT_TRUE(next.waitForOutput(kLoaded)) << next.out() << next.err();
  EXPECT_EQ(next.out().rfind("Creating socket\nReading files ... ", 0), 0u) << next.out();
}

// The project's own clients against the real server: a query, a lint through the server, and a kill.
TEST_F(ServerBinary, TheRpcAndClientCommandsTalkToIt) {
  ServerProcess server(dir.path());
  ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();

  auto info = runCorvane({"rpc", "info"}, dir.path());
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(json::parse(info.out),
            (json{{"indexedPackages", 1}, {"indexedPackageBodys", 0}, {"indexedEntities", 3}, {"processPID", server.pid()}}));

  auto refs = runCorvane({"rpc", "references", "-i", "util_pkg"}, dir.path());
  EXPECT_EQ(refs.status, 0) << refs.err;
  EXPECT_EQ(json::parse(refs.out), json::array({{{"locFName", "rtl/top.vhd"}, {"locLine", 1}}}));

  auto lint = runCorvane({"client", "lint", "--compact", "other/broken.vhd"}, dir.path());
  EXPECT_EQ(lint.status, 0) << lint.err;
  EXPECT_NE(lint.out.find("other/broken.vhd:5:8:e:"), std::string::npos) << lint.out;

  auto kill = runCorvane({"client", "kill"}, dir.path());
  EXPECT_EQ(kill.status, 0) << kill.out << kill.err;
  EXPECT_EQ(server.waitForExit(), 1);
}

TEST_F(ServerBinary, WireFramingAndTheErrorTable) {
  ServerProcess server(dir.path());
  ASSERT_TRUE(server.waitForOutput("Creating socket\n")) << server.err();
  ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();
  const std::string info = R"({"jsonrpc":"2.0","method":"info","id":1})";
  struct Case {
    std::string request;
    bool shutDown;
    std::string answer;  // empty: no answer
  };
  const std::string invalid = R"({"error":{"data":"Not a JSON object or array","code":-32600,)"
                              R"("message":"Invalid JSON-RPC 2.0 request"},"jsonrpc":"2.0","id":null})";
  const std::string parseError = R"({"error":{"code":-32700,"message":"Parse error"},"jsonrpc":"2.0","id":null})";
  const Case cases[] = {
      {"", true, ""},
      {"hello", false, parseError},
      {"{\"jsonrpc\":\"2.0\",\"method\":\"info\",\"id\":\"\xff\"}", false, parseError},  // no UTF-8
      {R"({"jsonrpc":"2.0","method":"info")", true, ""},  // cut off
      {"   \n", true, ""},
      {"42\n", false, invalid},
      {"42", true, invalid},
      {R"({"jsonrpc":"2.0","method":"foo","id":7})", false,
       R"({"error":{"code":-32601,"message":"Method not found: foo"},"jsonrpc":"2.0","id":7})"},
      {R"({"jsonrpc":"2.0","method":"info"})", false, ""},
      {R"({"method":"info","id":1})", false,
       R"({"error":{"data":"key \"jsonrpc\" not present","code":-32600,)"
       R"("message":"Invalid JSON-RPC 2.0 request"},"jsonrpc":"2.0","id":null})"},
      {std::string(513, '[') + std::string(513, ']'), false, parseError},  // nested too deeply
  };
  for (const Case& c : cases) EXPECT_EQ(askServer(socket(), c.request, c.shutDown), c.answer) << c.request;
  // A lone surrogate escape is read as U+FFFD; an id past 64 bits comes back as it was sent.
  json lone = json::parse(askServer(
      socket(), R"({"jsonrpc":"2.0","method":"lint","params":{"filepath":"a.vhd","contents":"\udcff"},"id":2})"));
  ASSERT_EQ(lone.at("result").size(), 1u) << lone;
  EXPECT_EQ(lone.at("result")[0].at("message").get<std::string>().rfind("unexpected '\xEF\xBF\xBD'", 0), 0u) << lone;
  std::string big = askServer(socket(), R"({"jsonrpc":"2.0","method":"info","id":18446744073709551617})");
  EXPECT_NE(big.find("\"id\":18446744073709551617}"), std::string::npos) << big;
  // Ids beyond a double's range come back as sent, and a parameter beyond it is refused by name.
  for (const std::string& id : {std::string("1e400"), std::string("-1E+400"), std::string(100000, '9')}) {
    std::string beyond = askServer(socket(), R"({"jsonrpc":"2.0","method":"info","id":)" + id + "}");
    EXPECT_NE(beyond.find("\"result\":"), std::string::npos) << beyond.substr(0, 200);
    EXPECT_NE(beyond.find("\"id\":" + id + "}"), std::string::npos) << beyond.substr(0, 200);
  }
  json outOfRange = json::parse(askServer(
      socket(), R"({"jsonrpc":"2.0","method":"definitions","params":{"loc":{"file":"a.vhd","contents":"",)"
                R"("line":1e400,"column":1}},"id":3})"));
  EXPECT_EQ(outOfRange.at("error").at("code"), -32602) << outOfRange;
  EXPECT_EQ(outOfRange.at("error").at("message"), "Wrong type for argument: loc") << outOfRange;
  EXPECT_EQ(outOfRange.at("id"), 3);
  // One value per connection: the second request is never read; white space before the value is skipped.
  EXPECT_EQ(json::parse(askServer(socket(), "  \n" + info + info)).at("id"), 1);
  json batch = json::parse(askServer(socket(), "[" + info + R"(,{"jsonrpc":"2.0","method":"info"},5])"));
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_EQ(batch[0].at("id"), 1);
  EXPECT_EQ(batch[1].at("error").at("data"), "empty");
}

TEST_F(ServerBinary, AClientThatLeavesEarlyDoesNotStopTheServer) {
  ServerProcess server(dir.path());
  ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();
  // Each client closes once its request is out; the answer, when it comes, finds nobody.
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "entity e" + std::to_string(i) + " is end; x\n";
  for (int i = 0; i < 8; ++i)
    sendAndLeave(socket(), json{{"jsonrpc", "2.0"}, {"method", "lint"}, {"params", {text, std::to_string(i)}}, {"id", 1}}.dump());
  for (int i = 0; i < 3; ++i) {
    std::string answer = call(socket(), "info", json::array());
    ASSERT_FALSE(answer.empty()) << "no answer; the server's standard error:\n" << server.err();
    EXPECT_EQ(result(answer).at("indexedEntities"), 3);
  }
}

TEST_F(ServerBinary, AFileChangedOnDiskIsAnsweredAfresh) {
  ServerProcess server(dir.path());
  ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();
  dir.write("other/unfinished.vhd", "entity unfinished is\nend entity unfinished;\n");
  dir.write("rtl/more.vhd", "package more_pkg is\nend package more_pkg;\n");
  // The watcher updates the index, then the scope tables: wait for both.
  const json found = json::array({{{"locFName", "rtl/more.vhd"}, {"locLine", 1}}});
  json info, definitions;
  for (int i = 0; i < 500; ++i) {
    info = result(call(socket(), "info", json::array()));
    definitions = result(call(socket(), "definitions", {{"ident", "more_pkg"}}));
    if (info.at("indexedEntities") == 4 && info.at("indexedPackages") == 2 && definitions == found) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(info.at("indexedEntities"), 4) << info;
  EXPECT_EQ(info.at("indexedPackages"), 2) << info;
  EXPECT_EQ(definitions, found);
}

// The socket's completions are the language server's: instantiations on an empty line, each
// formal once, and after a dotted name what its prefix holds, also in a use clause being typed.
TEST_F(ServerBinary, CompletionsOfferWhatThePlaceOfTheCursorHolds) {
  dir.write("rtl/unit.vhd", "entity unit is\n  port (clk : in bit);\nend entity unit;\n");
  ServerProcess server(dir.path());
  ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();
  const std::string architecture = "use work.util_pkg.all;\nentity top is\n  port (clk : in bit);\nend entity top;\n"
                                   "architecture rtl of top is\nbegin\n";
  auto labels = [&](const std::string& contents, int line, int column) {
    json loc = {{"file", "rtl/top.vhd"}, {"contents", contents}, {"line", line}, {"column", column}};
    std::vector<std::string> out;
    for (const json& entry : result(call(socket(), "completions", {{"loc", loc}})))
      out.push_back(entry.at("kindEnum") == "SnipKind" ? "snippet " + entry.at("menuText").get<std::string>()
                                                       : entry.at("insertionText").get<std::string>());
    return out;
  };
  auto count = [](const std::vector<std::string>& all, const std::string& label) {
    return std::count(all.begin(), all.end(), label);
  };
  // Of an entity with ports; none of one without (a testbench's) nor of the unit's own.
  const auto onEmptyLine = labels(architecture + "\nend architecture rtl;\n", 7, 1);
  EXPECT_EQ(count(onEmptyLine, "snippet unit"), 1);
  EXPECT_EQ(count(onEmptyLine, "snippet counter") + count(onEmptyLine, "snippet top"), 0);
  const auto inMap = labels(architecture + "  u : entity work.unit port map (\nend architecture rtl;\n", 7, 34);
  ASSERT_FALSE(inMap.empty());
  EXPECT_EQ(inMap.front(), "clk");
  EXPECT_EQ(count(inMap, "clk"), 1);
  EXPECT_EQ(labels(architecture + "  x <= other.\nend architecture rtl;\n", 7, 14), (std::vector<std::string>{"broken", "counter"}));
  EXPECT_EQ(labels("use work.util_pkg.\n", 1, 19), std::vector<std::string>{"WIDTH"});
}

TEST_F(ServerBinary, ASecondServerReplacesTheFirst) {
  ServerProcess first(dir.path());
  ASSERT_TRUE(first.waitForOutput(kLoaded)) << first.out() << first.err();
  ServerProcess second(dir.path());
  ASSERT_TRUE(second.waitForOutput(kLoaded)) << second.out() << second.err();
  EXPECT_EQ(second.out().rfind("Creating socket\nKilling existing server\n", 0), 0u) << second.out();
  EXPECT_EQ(first.waitForExit(), 1);
  EXPECT_EQ(first.err(), "corvane: stopped by a kill request\n");
  EXPECT_EQ(result(call(socket(), "info", json::array())).at("processPID"), second.pid());
}

TEST_F(ServerBinary, ALeftoverSocketIsClearedAndAnythingElseIsLeftAlone) {
  {
    ServerProcess old(dir.path());
    ASSERT_TRUE(old.waitForOutput("Creating database")) << old.out() << old.err();
  }  // killed without clean-up: its socket file stays
  ASSERT_TRUE(fs::is_socket(socket()));
  {
    ServerProcess server(dir.path());
    ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();
    EXPECT_EQ(server.out().rfind("Creating socket\nReading files", 0), 0u) << server.out();  // nothing to kill
    EXPECT_EQ(result(call(socket(), "info", json::array())).at("processPID"), server.pid());
  }
  fs::remove(socket());
  dir.write("corvane.sock", "not a socket");
  ServerProcess refused(dir.path(), {"corvane.sock"});
  EXPECT_EQ(refused.waitForExit(), 1);
  EXPECT_EQ(refused.out(), "Creating socket\n");
  EXPECT_NE(refused.err().find("corvane.sock"), std::string::npos) << refused.err();
  std::ifstream kept(socket());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a socket");
}

TEST_F(ServerBinary, ASocketPathThatCannotBeBoundEndsTheStart) {
  ServerProcess server(dir.path(), {"missing/dir/s.sock"});
  EXPECT_EQ(server.waitForExit(), 1);
  EXPECT_NE(server.err().find("missing/dir/s.sock: bind"), std::string::npos) << server.err();
}

// A request over the size the server reads, from the project's own client, which sends all of it
// before it reads: the client gets the refusal at once and prints it, and the log says why.
TEST_F(ServerBinary, ARefusedRequestReachesTheClientThatSentIt) {
  ServerProcess server(dir.path());
  ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();
  {
    std::ofstream huge(dir / "huge.vhd", std::ios::binary);
    const std::string line = "-- " + std::string(1020, 'c') + "\n";
    for (int i = 0; i < 65 * 1024; ++i) huge << line;
  }
  auto lint = runCorvane({"client", "lint", "huge.vhd"}, dir.path());
  EXPECT_NE(lint.status, 0);
  EXPECT_EQ(lint.out, "Error communicating with server: Parse error\n") << lint.err;
  EXPECT_EQ((lint.out + lint.err).find("Broken pipe"), std::string::npos) << lint.out << lint.err;
  EXPECT_NE(server.err().find("its request was refused (the value is larger than 67108864 bytes"), std::string::npos)
      << server.err();
}

// A server whose socket file is deleted or replaced, or whose project folder is renamed, serves
// nobody or a stale index: it ends, with one line that says why.
TEST_F(ServerBinary, AServerWhoseSocketOrFolderHasGoneEndsWithOneLine) {
  const std::string moved = dir.path() + "-moved";
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<void()> undo;
    std::string said;
  };
  const Case cases[] = {
      {"socket deleted", [&] { fs::remove(socket()); }, [] {}, "corvane.sock was deleted"},
      {"socket replaced", [&] { fs::remove(socket()); dir.write("corvane.sock", "x"); }, [&] { fs::remove(socket()); },
       "corvane.sock names another file now"},
      {"folder renamed", [&] { fs::rename(dir.path(), moved); }, [&] { fs::rename(moved, dir.path()); },
       "the project folder " + fs::canonical(dir.path()).string() + " was renamed or removed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServerProcess server(dir.path());
    ASSERT_TRUE(server.waitForOutput(kLoaded)) << server.out() << server.err();
    c.change();
    EXPECT_EQ(server.waitForExit(), 1);
    c.undo();
    const std::string err = server.err();
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(socket())));  // the renamed folder's socket went with its server
}

}  // namespace

