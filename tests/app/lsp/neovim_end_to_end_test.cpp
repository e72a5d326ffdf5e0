// Neovim's own language client, run headless, against `corvane lsp`.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

// Opens the broken file for its diagnostics, then asks about the good one, and writes what it got as JSON.
const char* kScript = R"lua(
local root, bin, out = vim.env.CORVANE_ROOT, vim.env.CORVANE_BIN, vim.env.CORVANE_OUT
local result = {}
local id = vim.lsp.start_client({ name = "corvane", cmd = { bin, "lsp" }, root_dir = root })
local function open(name)
  vim.cmd("edit " .. root .. "/" .. name)
  local buf = vim.api.nvim_get_current_buf()
  vim.lsp.buf_attach_client(buf, id)
  return buf
end
local broken = open("broken.vhd")
vim.wait(20000, function() return #vim.diagnostic.get(broken) > 0 end, 20)
result.diagnostics = {}
for _, d in ipairs(vim.diagnostic.get(broken)) do
  table.insert(result.diagnostics, { line = d.lnum, col = d.col, severity = d.severity, message = d.message })
end
local top = open("top.vhd")
local function ask(method, line, character)
  local params = { textDocument = { uri = vim.uri_from_bufnr(top) }, position = { line = line, character = character } }
  local replies = vim.lsp.buf_request_sync(top, method, params, 20000) or {}
  local reply = replies[id] or {}
  return reply.result or vim.NIL
end
result.hover = ask("textDocument/hover", 9, 15)
result.completion = ask("textDocument/completion", 9, 9)
result.definition = ask("textDocument/definition", 9, 15)
local file = io.open(out, "w")
file:write(vim.fn.json_encode(result))
file:close()
vim.cmd("qall!")
)lua";

const char* kTop =
    "library ieee;\n"
    "use ieee.std_logic_1164.all;\n"
    "entity top is\n"
    "  port (clk : in std_logic);\n"
    "end entity;\n"
    "architecture rtl of top is\n"
    "  signal counter : integer;\n"
    "  signal counted : integer;\n"
    "begin\n"
    "  counted <= counter;\n"
    "end architecture;\n";

TEST(NeovimEndToEnd, DiagnosticsHoverCompletionAndDefinition) {
  if (::access("/usr/bin/nvim", X_OK) != 0) GTEST_SKIP() << "Neovim is not installed";
  TempDir dir;
  std::string root = dir.mkdir("proj");
  dir.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n");
  dir.write("proj/top.vhd", kTop);
  dir.write("proj/broken.vhd", "entity broken is\n  port (a : in bit\nend entity;\n");
  std::string script = dir.write("script.lua", kScript);
  std::string out = dir / "result.json";

  pid_t child = ::fork();
  if (child == 0) {
    ::setenv("CORVANE_ROOT", root.c_str(), 1);
    ::setenv("CORVANE_BIN", CORVANE_BINARY, 1);
    ::setenv("CORVANE_OUT", out.c_str(), 1);
    ::setenv("HOME", dir.path().c_str(), 1);
    ::setenv("XDG_STATE_HOME", dir.path().c_str(), 1);
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    if (::chdir(root.c_str()) != 0) ::_exit(127);
    std::freopen("/dev/null", "r", stdin);
    std::freopen("/dev/null", "w", stdout);
    ::execl("/usr/bin/nvim", "nvim", "--headless", "--clean", "-n", "-c", ("luafile " + script).c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // A client that never finishes fails the test instead of hanging it.
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      FAIL() << "Neovim did not finish";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(WIFEXITED(status));
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  ASSERT_FALSE(text.str().empty()) << "Neovim wrote no result";
  nlohmann::json result = nlohmann::json::parse(text.str());

  ASSERT_EQ(result["diagnostics"].size(), 1u) << result;
  EXPECT_EQ(result["diagnostics"][0]["line"], 2);
  EXPECT_EQ(result["diagnostics"][0]["col"], 0);
  EXPECT_EQ(result["diagnostics"][0]["severity"], 1);
  EXPECT_EQ(result["hover"]["contents"], nlohmann::json::parse(
                                            R"x([{"language": "vhdl", "value": "SIGNAL counter : integer   (This design unit)"}])x"));
  ASSERT_EQ(result["completion"].size(), 1u) << result["completion"];
  EXPECT_EQ(result["completion"][0]["label"], "counted");
  EXPECT_EQ(result["completion"][0]["kind"], 6);
  EXPECT_EQ(result["definition"]["uri"], "file://" + root + "/top.vhd");
  EXPECT_EQ(result["definition"]["range"]["start"], nlohmann::json::parse(R"({"line": 6, "character": 0})"));
}

}  // namespace
}  // namespace corvane::testing
