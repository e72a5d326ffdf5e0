// Neovim's own language client, run headless, against `corvane lsp`.

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "app/lsp/editor_run.h"
#include "app/run_corvane.h"
#include "services/temp_dir.h"
#include "test_inputs.h"

namespace corvane::testing {
namespace {

// Takes the README's recipe as a user would, opens the broken file for its diagnostics, then asks
// about the good one, first through the client's requests, then with the keys a user presses: `K`
// on a name, `<C-x><C-o>` after a typed prefix, and once more where the only item is an entity's
// instantiation, which spans several lines, whose entity it then looks up in the other buffer
// edited and not written, and once more for a formal in a port map. Writes what it got as JSON.
const char* kScript = R"lua(
local root, out = vim.env.CORVANE_ROOT, vim.env.CORVANE_OUT
local result = {}
vim.cmd("luafile " .. vim.env.CORVANE_RECIPE)
local function open(name)
  vim.cmd("edit " .. root .. "/" .. name)
  return vim.api.nvim_get_current_buf()
end
local broken = open("broken.vhd")
vim.wait(20000, function() return #vim.diagnostic.get(broken) > 0 end, 20)
result.diagnostics = {}
for _, d in ipairs(vim.diagnostic.get(broken)) do
  table.insert(result.diagnostics, { line = d.lnum, col = d.col, severity = d.severity, message = d.message })
end
-- Two lines more above the entity of blinker.vhd, not written: a definition from top.vhd lands below them.
vim.o.hidden = true
local blinker = open("blinker.vhd")
vim.api.nvim_buf_set_lines(blinker, 0, 0, false, { "-- not", "-- saved" })
vim.wait(500)  -- past the client's delay before it sends a change
local top = open("top.vhd")
local clients = vim.lsp.get_active_clients()
result.clients = #clients
local id = clients[1] and clients[1].id
local function ask(method, line, character)
  local params = { textDocument = { uri = vim.uri_from_bufnr(top) }, position = { line = line, character = character } }
  local replies = vim.lsp.buf_request_sync(top, method, params, 20000) or {}
  local reply = replies[id] or {}
  return reply.result or vim.NIL
end
result.hover = ask("textDocument/hover", 9, 15)
result.completion = ask("textDocument/completion", 9, 9)
result.definition = ask("textDocument/definition", 9, 15)

-- The keys go through Neovim's input loop as typed ones; a timer looks for what they bring up and
-- gives up after a thousand looks.
local function press(keys)
  vim.api.nvim_feedkeys(vim.api.nvim_replace_termcodes(keys, true, false, true), "t", false)
end
local function whenSeen(look, next)
  local looks, timer = 0, vim.loop.new_timer()
  timer:start(20, 20, vim.schedule_wrap(function()
    if timer:is_closing() then return end
    looks = looks + 1
    local seen = look()
    if seen ~= nil or looks >= 1000 then
      timer:close()
      next(seen)
    end
  end))
end
local function floatLines()
  for _, window in ipairs(vim.api.nvim_list_wins()) do
    if vim.api.nvim_win_get_config(window).relative ~= "" then
      return vim.api.nvim_buf_get_lines(vim.api.nvim_win_get_buf(window), 0, -1, false)
    end
  end
end
local function menuWords()
  if vim.fn.pumvisible() == 0 then return nil end
  local words = {}
  for _, item in ipairs(vim.fn.complete_info({ "items" }).items) do table.insert(words, item.word) end
  return words
end
local function itemInserted() if vim.api.nvim_get_current_line():find("blinker_inst") then return true end end
local function normalMode() if vim.fn.mode() == "n" then return true end end
local function finish()
  result.unsavedDefinition = ask("textDocument/definition", 12, result.lines[13]:find("work.blinker", 1, true) + 6)
  local file = io.open(out, "w")
  file:write(vim.fn.json_encode(result))
  file:close()
  vim.cmd("qall!")
end
vim.api.nvim_win_set_cursor(0, { 10, 14 })
press("K")
whenSeen(floatLines, function(lines)
  result.hoverFloat = lines or vim.NIL
  press("<Esc>o  coun<C-x><C-o>")
  whenSeen(menuWords, function(words)
    result.menu = words or vim.NIL
    -- A name declared in capitals, typed in lower case: the one item goes in at once. Each line is
    -- ended as a statement, so that a statement can begin on the next one.
    press("<C-e>;<Esc>o  clock_f<C-x><C-o>")
    whenSeen(function() if vim.api.nvim_get_current_line():find("CLOCK") then return true end end, function()
      result.mixedCase = vim.api.nvim_get_current_line()
      press("<Esc>A;<Esc>o  blin<C-x><C-o>")
      whenSeen(itemInserted, function()
        press("<Esc>")
        whenSeen(normalMode, function()
          result.lines = vim.api.nvim_buf_get_lines(top, 0, -1, false)
          -- In a map the formal comes first, as the server ordered it, ahead of words whose labels sort before it.
          press("o  u2: entity work.blinker port map (l<C-x><C-o>")
          whenSeen(menuWords, function(words)
            result.mapMenu = words or vim.NIL
            press("<C-e><Esc>")
            whenSeen(normalMode, finish)
          end)
        end)
      end)
    end)
  end)
end)
)lua";

const char* kTop =
    "library ieee;\n"
    "use ieee.std_logic_1164.all;\n"
    "entity top is\n"
    "  port (clk : in std_logic);\n"
    "end entity;\n"
    "architecture rtl of top is\n"
    "  signal counter : integer;\n"
    "  signal counted : integer; constant CLOCK_FREQUENCY : integer := 50;\n"
    "begin\n"
    "  counted <= counter;\n"
    "end architecture;\n";

// Runs the script in headless Neovim with the README's recipe, in the project at `root`: what the
// script wrote, or null (the failure told) when Neovim did not finish or wrote nothing.
nlohmann::json runNeovim(TempDir& dir, const std::string& root, const char* scriptText) {
  // Each run writes its script, recipe and result under the test's temporary directory, outside
  // `root`, so the project's `*.vhd` pattern has nothing extra to take in.
  std::string script = dir.write("script.lua", scriptText);
  const std::string recipeText = readmeRecipe("lua");
  // An EXPECT, since GoogleTest's ASSERT macros return without a value and this function returns
  // one. The run goes on after a failure here, with the recipe's text shown.
  EXPECT_NE(recipeText.find("vim.lsp.start_client"), std::string::npos) << recipeText;
  std::string recipe = dir.write("recipe.lua", recipeText);
  std::string out = dir / "result.json";
  // `--clean` keeps the user's own configuration and plugins out of the run, and `-n` does without
  // swap files. The scripts learn their paths from the three environment variables alone, so a
  // name changed here must change in both scripts too.
  EditorRun run = runEditor({"/usr/bin/nvim", "--headless", "--clean", "-n", "-c", "luafile " + script}, root,
                            dir.path(), {"CORVANE_ROOT=" + root, "CORVANE_RECIPE=" + recipe, "CORVANE_OUT=" + out});
  // This comes before the result is read: a run that did not exit may have left the file absent or
  // half written.
  if (!run.exited) {
    ADD_FAILURE() << "Neovim did not finish:\n" << run.messages;
    return nullptr;
  }
  // The scripts write the result as their last act before `qall!`, so an error halfway through
  // leaves no text here, and Neovim's messages are then the best clue.
  const std::string text = readFileText(out);
  // Neovim's messages (the mode it is in, say), shown when it writes no result.
  if (text.empty()) {
    ADD_FAILURE() << "Neovim wrote no result:\n" << run.messages;
    return nullptr;
  }
  // Text that is not valid JSON makes the parse throw, which GoogleTest reports as a failure of
  // the calling test. Where a script stored `vim.NIL`, the value arrives as JSON null.
  return nlohmann::json::parse(text);
}

TEST(NeovimEndToEnd, DiagnosticsHoverCompletionAndDefinitionThroughRequestsAndKeys) {
  ASSERT_TRUE(toolPresent("/usr/bin/nvim", "neovim"));
  TempDir dir;
  std::string root = dir.mkdir("proj");
  dir.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n");
  dir.write("proj/top.vhd", kTop);
  dir.write("proj/broken.vhd", "entity broken is\n  port (a : in bit\nend entity;\n");
  dir.write("proj/blinker.vhd", "entity blinker is\n  port (clk : in bit; led : out bit);\nend entity;\n");
  nlohmann::json result = runNeovim(dir, root, kScript);
  // A null result has already been reported with its cause. Going on would bury that cause,
  // because `[]` on a null JSON value turns it into an object and each later check would fail for
  // want of its field.
  ASSERT_FALSE(result.is_null());

  // The script has opened broken.vhd, blinker.vhd and top.vhd by the time it counts; a client
  // started per buffer would give 3.
  EXPECT_EQ(result["clients"], 1) << "both files share one server";
  ASSERT_EQ(result["diagnostics"].size(), 1u) << result;
  EXPECT_EQ(result["diagnostics"][0]["line"], 1);  // the ";" missing at the end of line 2
  EXPECT_EQ(result["diagnostics"][0]["col"], 15);   // on the line's last word
  // In the protocol, severity 1 is an error.
  EXPECT_EQ(result["diagnostics"][0]["severity"], 1);
  EXPECT_EQ(result["hover"]["contents"], nlohmann::json::parse(
                                            R"x([{"language": "vhdl", "value": "SIGNAL counter : integer (This design unit)"}])x"));
  // The request is made right after the whole word `counted`, so `counter` no longer fits and one
  // item is left.
  ASSERT_EQ(result["completion"].size(), 1u) << result["completion"];
  EXPECT_EQ(result["completion"][0]["label"], "counted");
  // Kind 6 is the protocol's Variable.
  EXPECT_EQ(result["completion"][0]["kind"], 6);
  EXPECT_EQ(result["definition"]["uri"], "file://" + root + "/top.vhd");
  // In `  signal counter : integer;` the keyword starts at character 2 and the name at 9, so a
  // range that covered the whole declaration would fail here.
  EXPECT_EQ(result["definition"]["range"]["start"], nlohmann::json::parse(R"({"line": 6, "character": 9})"))
      << "at the name";

  EXPECT_EQ(result["hoverFloat"], nlohmann::json::parse(R"x(["SIGNAL counter : integer (This design unit)"])x"))
      << "K shows the hover in a floating window";
  EXPECT_EQ(result["menu"], nlohmann::json::parse(R"(["counted", "counter"])")) << "<C-x><C-o> shows the menu";
  // The line is taken before the script adds its semicolon, so once the two typed spaces are cut
  // off it holds nothing but the inserted name.
  const std::string mixedCase = result["mixedCase"];
  EXPECT_EQ(mixedCase.substr(mixedCase.find_first_not_of(' ')), "CLOCK_FREQUENCY") << "whatever the letter case";
  // The instantiation stands on lines of its own; a line of the buffer holding a NUL would come
  // back as a list of bytes.
  const nlohmann::json& lines = result["lines"];
  // The text has 11 lines at first; the keys add one for `coun`, one for the constant and five for
  // the instantiation, which makes 18. The script copies the lines before it types the `u2` map,
  // so that line is not among them. The check must stop the test, because indexing past the end of
  // a const JSON array is undefined.
  ASSERT_EQ(lines.size(), 18u) << lines;
  ASSERT_TRUE(lines[12].is_string()) << lines[12];
  const std::string first = lines[12];
  EXPECT_EQ(first.substr(first.find_first_not_of(' ')), "blinker_inst: entity work.blinker(_arch)");
  // The range is half open: elements 13 to 16 are the four lines after the instantiation's first,
  // and element 17 is `end architecture;`.
  EXPECT_EQ(nlohmann::json(std::vector<nlohmann::json>(lines.begin() + 13, lines.begin() + 17)),
            nlohmann::json::parse(R"(["port map (", "\tclk => _val,", "\tled => _val", ");"])"));
  // The script stores null when no menu came up, so the type is checked before the first item is
  // read.
  ASSERT_TRUE(result["mapMenu"].is_array()) << result["mapMenu"];
  EXPECT_EQ(result["mapMenu"][0], "led") << "the formal first, not \"label\": " << result["mapMenu"];
  EXPECT_EQ(result["unsavedDefinition"]["uri"], "file://" + root + "/blinker.vhd") << result["unsavedDefinition"];
  EXPECT_EQ(result["unsavedDefinition"]["range"]["start"], nlohmann::json::parse(R"({"line": 2, "character": 7})"))
      << "the name, on the line of the unsaved text";
}

// A jump to a definition in a library outside the project (the standard libraries' sources) opens
// a buffer that the project's server serves too: the recipe attaches it to the project the jump
// came from.
const char* kJumpScript = R"lua(
local root, out = vim.env.CORVANE_ROOT, vim.env.CORVANE_OUT
vim.cmd("luafile " .. vim.env.CORVANE_RECIPE)
vim.cmd("edit " .. root .. "/top.vhd")
local top = vim.api.nvim_get_current_buf()
vim.wait(20000, function() return #vim.lsp.buf_get_clients(top) > 0 end, 20)
local params = { textDocument = { uri = vim.uri_from_bufnr(top) }, position = { line = 3, character = 18 } }
local replies = vim.lsp.buf_request_sync(top, "textDocument/definition", params, 20000) or {}
local result = { definition = vim.NIL }
for _, reply in pairs(replies) do
  if reply.result then result.definition = reply.result end
end
local target = result.definition
if target ~= vim.NIL and target.uri then
  vim.lsp.util.jump_to_location(target, "utf-16")
  local library = vim.api.nvim_get_current_buf()
  vim.wait(5000, function() return #vim.lsp.buf_get_clients(library) > 0 end, 20)
  result.libraryClients = #vim.lsp.buf_get_clients(library)
  local hover = vim.lsp.buf_request_sync(library, "textDocument/hover",
    { textDocument = { uri = vim.uri_from_bufnr(library) }, position = { line = 1, character = 8 } }, 20000) or {}
  for _, reply in pairs(hover) do
    if reply.result then result.libraryHover = reply.result.contents end
  end
end
result.clients = #vim.lsp.get_active_clients()
local file = io.open(out, "w")
file:write(vim.fn.json_encode(result))
file:close()
vim.cmd("qall!")
)lua";

TEST(NeovimEndToEnd, AJumpIntoALibraryOutsideTheProjectIsServedByTheProject) {
  ASSERT_TRUE(toolPresent("/usr/bin/nvim", "neovim"));
  TempDir dir;
  std::string root = dir.mkdir("proj");
  // The library lies beside the project's directory and not below it, so a client that picks its
  // server by the project's root would not take its files as part of the project.
  const std::string library = dir.mkdir("libs/ieee");
  dir.write("libs/ieee/logic.vhdl", "package logic is\n  type std_logic is ('0', '1');\nend package;\n");
  dir.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n  - name: ieee\n"
                                        "    paths:\n      - \"" + library + "/*.vhdl\"\n");
  dir.write("proj/top.vhd", "library ieee;\nuse ieee.logic.all;\nentity top is\n  port (clk : in std_logic);\n"
                            "end entity;\n");
  nlohmann::json result = runNeovim(dir, root, kJumpScript);
  ASSERT_FALSE(result.is_null());
  EXPECT_EQ(result["definition"]["uri"], "file://" + library + "/logic.vhdl") << result;
  // The script sets this field after a jump has been made; with no definition found it stays
  // absent, reads as null and fails here. It would be 0 if no client had been attached to the
  // library's buffer within five seconds.
  EXPECT_EQ(result["libraryClients"], 1) << result;
  EXPECT_EQ(result["clients"], 1) << "one server for both";
  EXPECT_EQ(result["libraryHover"], nlohmann::json::parse(
                                        R"x([{"language": "vhdl", "value": "TYPE std_logic IS ('0', '1') (This design unit)"}])x"))
      << result;
}

}  // namespace
}  // namespace corvane::testing
