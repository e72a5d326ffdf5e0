// The `rpc` and `client` commands of the real binary against a scripted server on a temporary
// socket: the exact request bytes, the printed text and the exit status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run_corvane.h"
#include "app/scripted_server.h"
#include "app/server/unix_socket.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

// Requests are compared byte for byte, so key order and the lack of spaces count. The id is 1, and
// an answer has to carry the same id to be accepted.
const std::string kInfoRequest = R"({"jsonrpc":"2.0","method":"info","id":1})";
// Has no id, which makes it a JSON-RPC notification: no response is due, so a connection closed
// without one counts as success for the kill commands.
const std::string kKillRequest = R"({"jsonrpc":"2.0","method":"kill"})";
// Lists its keys in another order than kInfoText, so a match shows that the client prints in an
// order of its own and does not copy the reply.
const std::string kInfoReply =
    R"({"jsonrpc":"2.0","result":{"processPID":4242,"indexedEntities":3,"indexedPackageBodys":2,"indexedPackages":0},"id":1})";
const std::string kInfoText =
    "{\n"
    "    \"indexedPackageBodys\": 2,\n"
    "    \"indexedPackages\": 0,\n"
    "    \"indexedEntities\": 3,\n"
    "    \"processPID\": 4242\n"
    "}\n";
// In this raw string the backslashes are part of the reply, as JSON escapes. The key `extra` does
// not appear in kOneLintText: the client leaves it out.
const std::string kOneLintReply =
    R"({"jsonrpc":"2.0","id":1,"result":[{"file":"/p/top.vhd","line":12,"column":5,"message":"bad \"token\"\t\u0001/é","severity":"SeverityError","extra":0}]})";
// The quote, the tab and the control character come out escaped again, while the slash and the é
// are printed as they are.
const std::string kOneLintText =
    "[\n"
    "    {\n"
    "        \"severity\": \"SeverityError\",\n"
    "        \"line\": 12,\n"
    "        \"message\": \"bad \\\"token\\\"\\t\\u0001/é\",\n"
    "        \"column\": 5,\n"
    "        \"file\": \"/p/top.vhd\"\n"
    "    }\n"
    "]\n";
const std::string kEmptyReply = R"({"jsonrpc":"2.0","result":[],"id":1})";
// Printed on standard output, with exit status 1, when the reply is missing, is cut off or nests
// too deep.
const std::string kNoReply = "Parsing error: Out of input data\n";

std::string clientError(const std::string& message) { return "RPC error: " + message + "\n"; }

// One chunk, with the flag that closeWithout sets left false: the client has to see from the JSON
// itself that the value is complete.
ScriptedReply reply(std::string text) { return {{std::move(text)}, false}; }
ScriptedReply closeWithout() { return {{}, true}; }

// Filled by position. An empty `requests` list asserts that the command sent nothing, and an
// omitted `err` asserts that standard error stays empty.
struct Case {
  std::string name;
  std::vector<std::string> arguments;
  std::string input;  // standard input
  std::vector<ScriptedReply> replies;
  std::vector<std::string> requests;  // "$D" stands for the working directory
  std::string out;
  int status;
  std::string err = "";  // standard error
};

// Resumes the search behind the inserted text, so a directory that itself contains "$D" is not
// expanded again and the loop ends. With /tmp/x, "$D/a.vhd" becomes "/tmp/x/a.vhd" and the next
// search starts at 6.
std::string expand(std::string text, const std::string& directory) {
  for (std::size_t at = text.find("$D"); at != std::string::npos; at = text.find("$D", at + directory.size()))
    text.replace(at, 2, directory);
  return text;
}

// Runs one case in a fresh directory, whose corvane.sock is where the binary looks when no socket
// option is given. The comparisons are EXPECTs that carry the case's name, so a mismatch does not
// stop the cases after it.
void runCase(const Case& c) {
  TempDir dir;
  dir.write("a.vhd", "entity a is end;\n");
  dir.write("g1.vhd", "g1\n");
  // The byte 0xff is not valid UTF-8; the lint request for this file has to carry the replacement
  // character in its place.
  dir.write("g2.vhd", "g2\xff\n");
  ScriptedServer server(dir / "corvane.sock", c.replies);
  RunResult run = runCorvane(c.arguments, dir.path(), c.input);
  std::vector<std::string> requests;
  for (const std::string& request : c.requests) requests.push_back(expand(request, dir.path()));
  EXPECT_EQ(server.requests(), requests) << c.name;
  EXPECT_EQ(run.out, expand(c.out, dir.path())) << c.name;
  EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.err;
  EXPECT_EQ(run.err, c.err) << c.name;
}

TEST(SocketClientsBinary, RpcQueriesSendTheirRequestsAndPrintTheAnswers) {
  std::vector<Case> cases = {
      {"info", {"rpc", "info"}, "", {reply(kInfoReply)}, {kInfoRequest}, kInfoText, 0},
      {"kill, server stops", {"rpc", "kill"}, "", {closeWithout()}, {kKillRequest}, "[]\n", 0},
      {"lint reads standard input",
       {"rpc", "lint", "-f", "src/./top.vhd"},
       "entity e is\n",
       {reply(kOneLintReply)},
       {R"({"jsonrpc":"2.0","params":{"contents":"entity e is\n","filepath":"$D/src/top.vhd"},"method":"lint","id":1})"},
       kOneLintText,
       0},
      {"references",
       {"rpc", "references", "-i", "WORK_Signal"},
       "",
       {reply(kEmptyReply)},
       {R"({"jsonrpc":"2.0","params":{"ident":"WORK_Signal"},"method":"references","id":1})"},
       "[]\n",
       0},
      {"imprecise-defs",
       {"rpc", "imprecise-defs", "--identifier", "clk"},
       "",
       {reply(R"({"jsonrpc":"2.0","result":[{"locLine":7,"locFName":"a.vhd"}],"id":1})")},
       {R"({"jsonrpc":"2.0","params":{"ident":"clk"},"method":"definitions","id":1})"},
       "[\n    {\n        \"locFName\": \"a.vhd\",\n        \"locLine\": 7\n    }\n]\n",
       0},
      {"completions",
       {"rpc", "completions", "-f", "a.vhd", "-l", "0", "-c", "-1"},
       "x\xff",
       {reply(R"({"jsonrpc":"2.0","result":[{"insertionText":"clk","menuText":"clk","kind":"s","extra":"",)"
              R"("kindEnum":"SignalKind"}],"id":1})")},
       {R"({"jsonrpc":"2.0","params":{"loc":{"contents":"x�","line":0,"column":-1,"file":"$D/a.vhd"}},)"
        R"("method":"completions","id":1})"},
       "[\n    {\n        \"extra\": \"\",\n        \"detailed\": null,\n        \"kind\": \"s\",\n"
       "        \"insertionText\": \"clk\",\n        \"kindEnum\": \"SignalKind\",\n        \"menuText\": \"clk\"\n"
       "    }\n]\n",
       0},
      {"definitions, answer to another id",
       {"rpc", "definitions", "-c", "5", "-l", "12", "-f", "/x//a.vhd"},
       "",
       {reply(R"({"jsonrpc":"2.0","result":[],"id":2})")},
       {R"({"jsonrpc":"2.0","params":{"loc":{"contents":"","line":12,"column":5,"file":"/x/a.vhd"}},)"
        R"("method":"definitions","id":1})"},
       clientError("Invalid response IDs: expected 1, received 2"),
       1},
      {"parse sends the path as typed",
       {"rpc", "parse", "-f", "src/./top.vhd"},
       "",
       {reply(kEmptyReply)},
       {R"({"jsonrpc":"2.0","params":{"file":"src/./top.vhd"},"method":"parse","id":1})"},
       "[]\n",
       0},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(SocketClientsBinary, RpcRepliesOfEveryShape) {
  // Six hundred arrays opened and none closed: the value cannot complete, so the client has to
  // stop because of its depth.
  std::string deep = R"({"jsonrpc":"2.0","id":1,"result":)" + std::string(600, '[');
  std::string longMessage(100000, 'm');
  std::vector<Case> cases = {
      {"one byte per read", {"rpc", "info"}, "", {{bytewise(kInfoReply), false}}, {kInfoRequest}, kInfoText, 0},
      {"two values back to back",
       {"rpc", "info"},
       "",
       {{{kInfoReply + R"({"jsonrpc":"2.0","result":5,"id":1})"}, false}},
       {kInfoRequest},
       kInfoText,
       0},
      {"close without reply", {"rpc", "info"}, "", {closeWithout()}, {kInfoRequest}, kNoReply, 1},
      {"cut off reply", {"rpc", "info"}, "", {{{R"({"jsonrpc":"2.0",)"}, true}}, {kInfoRequest}, kNoReply, 1},
      {"a bare number",
       {"rpc", "info"},
       "",
       {{{"42"}, true}},
       {kInfoRequest},
       clientError("Client cannot parse JSON response: expected JSON-RPC response object, encountered Number"),
       1},
      {"error without data",
       {"rpc", "info"},
       "",
       {reply(R"({"jsonrpc":"2.0","error":{"code":-32601,"message":"Method not found"},"id":1})")},
       {kInfoRequest},
       "RPC error: Method not found\n",
       1},
      {"error with data",
       {"rpc", "info"},
       "",
       {reply(R"({"jsonrpc":"2.0","error":{"code":-32602,"message":"Wrong type: \u00e91","data":)"
              R"({"n":-1,"a":[null,true,"x\n",0.01]}},"id":1})")},
       {kInfoRequest},
       "RPC error: Wrong type: \u00e91 ({\"a\":[null,true,\"x\\n\",0.01],\"n\":-1})\n",
       1},
      {"neither result nor error",
       {"rpc", "info"},
       "",
       {reply(R"({"jsonrpc":"2.0","id":1})")},
       {kInfoRequest},
       clientError("Client cannot parse JSON response: key \"error\" not present"),
       1},
      {"wrong result type",
       {"rpc", "lint", "-f", "a.vhd"},
       "",
       {reply(R"({"jsonrpc":"2.0","result":5,"id":1})")},
       {R"({"jsonrpc":"2.0","params":{"contents":"","filepath":"$D/a.vhd"},"method":"lint","id":1})"},
       clientError("Client received wrong result type: expected [a], encountered Number"),
       1},
      {"parse answered with a value",
       {"rpc", "parse", "-f", "a.vhd"},
       "",
       {reply(R"({"jsonrpc":"2.0","result":[1],"id":1})")},
       {R"({"jsonrpc":"2.0","params":{"file":"a.vhd"},"method":"parse","id":1})"},
       clientError("Client received wrong result type: Expected an empty array"),
       1},
      {"nested too deep", {"rpc", "info"}, "", {reply(deep)}, {kInfoRequest}, kNoReply, 1},
      {"a long reply over many reads",
       {"rpc", "lint", "-f", "a.vhd"},
       "",
       {reply(R"({"jsonrpc":"2.0","id":1,"result":[{"file":"f","line":1,"column":2,"message":")" + longMessage +
              R"(","severity":"SeverityInfo"}]})")},
       {R"({"jsonrpc":"2.0","params":{"contents":"","filepath":"$D/a.vhd"},"method":"lint","id":1})"},
       "[\n    {\n        \"severity\": \"SeverityInfo\",\n        \"line\": 1,\n        \"message\": \"" + longMessage +
           "\",\n        \"column\": 2,\n        \"file\": \"f\"\n    }\n]\n",
       0},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(SocketClientsBinary, ClientLintsFilesAndStandardInputAndKills) {
  const std::string finding =
      R"({"jsonrpc":"2.0","result":[{"file":"/p/a.vhd","line":3,"column":1,"message":"unexpected end","severity":"SeverityError"}],"id":1})";
  // Pastes both texts into the JSON unescaped, so callers pass contents already escaped: "g1\\n"
  // is g1, a backslash and an n, which is how the file's line feed appears in the request.
  auto lintRequest = [](const std::string& contents, const std::string& path) {
    return R"({"jsonrpc":"2.0","params":{"contents":")" + contents + R"(","filepath":")" + path +
           R"("},"method":"lint","id":1})";
  };
  // A connection closed without a reply fails its own file only: g1.vhd gives the error line,
  // g2.vhd is still sent, and the status becomes 1. A missing named file likewise leaves the
  // others to be linted. A finding alone leaves the status at 0. The compact form shortens
  // SeverityError to `e`. `kill` succeeds on an answer as well as on a close.
  std::vector<Case> cases = {
      {"files and a glob, compact",
       {"client", "lint", "-c", "a.vhd", "./g*.vhd"},
       "",
       {reply(finding), closeWithout(), reply(kEmptyReply)},
       {lintRequest("entity a is end;\\n", "$D/a.vhd"), lintRequest("g1\\n", "$D/g1.vhd"),
        lintRequest("g2�\\n", "$D/g2.vhd")},
       "/p/a.vhd:3:1:e:unexpected end\nError communicating with server\n",
       1},
      {"full form",
       {"client", "lint", "a.vhd"},
       "",
       {reply(finding)},
       {lintRequest("entity a is end;\\n", "$D/a.vhd")},
       "/p/a.vhd (3, 1): unexpected end\n",
       0},
      {"standard input",
       {"client", "lint", "--stdin", "-f", "x/./y.vhd"},
       "bad \xff",
       {reply(kEmptyReply)},
       {lintRequest("bad �", "$D/x/y.vhd")},
       "",
       0},
      {"patterns that match nothing", {"client", "lint", "none*.vhd"}, "", {}, {}, "", 1, "none*.vhd: no file matches\n"},
      {"a named file that does not exist",
       {"client", "lint", "-c", "rtl/missing.vhd", "a.vhd"},
       "",
       {reply(finding)},
       {lintRequest("entity a is end;\\n", "$D/a.vhd")},
       "/p/a.vhd:3:1:e:unexpected end\n",
       1,
       "rtl/missing.vhd: no such file\n"},
      {"no file at all", {"client", "lint"}, "", {}, {}, "", 1, "client lint: no file given\n"},
      {"kill", {"client", "kill"}, "", {closeWithout()}, {kKillRequest}, "", 0},
      {"kill through the socket option", {"client", "-s", "corvane.sock", "kill"}, "", {reply("[]")}, {kKillRequest}, "", 0},
  };
  for (const Case& c : cases) runCase(c);
}

// Something takes the connection and never answers (a server hung, another program): `info`,
// which any server answers at once, gives up and says what it found.
TEST(SocketClientsBinary, ASilentListenerIsGivenUpOn) {
  TempDir dir;
  // Stays open until the test ends. Nothing accepts, yet the kernel completes the connection from
  // the listen queue, so the client connects and then waits for an answer.
  corvane::app::server::FileDescriptor listener = corvane::app::server::listenOnUnixSocket(dir / "corvane.sock");
  RunResult run = runCorvane({"rpc", "info"}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "corvane: corvane.sock: something listens there but gave no answer within 5 s: no corvane server "
                     "answers on it\n");
}

TEST(SocketClientsBinary, NoServerListening) {
  TempDir dir;
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"rpc", "info"}, {"client", "kill"}, {"client", "lint", "--stdin", "-f", "a"}}) {
    RunResult run = runCorvane(arguments, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // `kill` gets the message without the advice to start a server. The last argument tells the
    // cases apart: the lint command ends in "a" and so expects the longer text.
    EXPECT_EQ(run.err, arguments.back() == "kill"
                           ? "corvane: no server is running on corvane.sock\n"
                           : "corvane: no server is running on corvane.sock: start one with `corvane server` in the "
                             "project's folder\n");
  }
  // The socket beside the configuration file is named as the README names it, from the folder
  // the command runs in; from below that folder, by its whole path.
  dir.write("corvane-config.yaml", "Libraries: []\n");
  // Has to run after the configuration file is written, which changes the printed name from the
  // loop's corvane.sock to ./corvane.sock.
  EXPECT_EQ(runCorvane({"client", "kill"}, dir.path()).err, "corvane: no server is running on ./corvane.sock\n");
  EXPECT_EQ(runCorvane({"rpc", "kill"}, dir.mkdir("rtl")).err,
            "corvane: no server is running on " + (dir / "corvane.sock") + "\n");
  // The 120 characters exceed the limit of 107 on their own, however short the temporary
  // directory's path is.
  std::string longPath = dir / std::string(120, 's');
  RunResult run = runCorvane({"rpc", "-s", longPath, "info"}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "corvane: " + longPath + ": connect: the socket path is longer than the 107 bytes a socket "
                     "address holds\n");
}

}  // namespace
}  // namespace corvane::testing
