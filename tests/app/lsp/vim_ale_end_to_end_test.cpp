// Vim with ALE, run in Ex mode, against `corvane lsp` through the README's set-up.

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "app/lsp/editor_run.h"
#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

// Does what a user does after the recipe, with ALE's commands, waiting for what each brings; writes
// what it got as JSON.
const char* kScript = R"vim(
let s:root = $CORVANE_ROOT
let s:result = {}
" Reads the server until the condition holds; gives up after five thousand looks.
function! s:Settle(condition) abort
  let l:looks = 0
  while !eval(a:condition) && l:looks < 5000
    sleep 20m
    let l:looks += 1
  endwhile
endfunction
let g:ale_hover_to_preview = 1
set hidden virtualedit=onemore

execute 'edit ' . s:root . '/broken.vhd'
call s:Settle('!empty(ale#engine#GetLoclist(bufnr("")))')
let s:result.diagnostics = map(copy(ale#engine#GetLoclist(bufnr(''))), '[v:val.lnum, v:val.col, v:val.end_lnum, v:val.end_col]')
" CheckOnChange is off: the fixed error goes only when the file is written.
call setline(2, '  port (a : in bit);')
write
call s:Settle('empty(ale#engine#GetLoclist(bufnr("")))')
let s:result.afterSave = len(ale#engine#GetLoclist(bufnr('')))

execute 'edit ' . s:root . '/top.vhd'
call search('counted <= Counter\zs')
ALEHover
call s:Settle('!empty(filter(range(1, winnr("$")), "getwinvar(v:val, \"&previewwindow\")"))')
for s:window in range(1, winnr('$'))
  if getwinvar(s:window, '&previewwindow')
    let s:result.hover = getbufline(winbufnr(s:window), 1, '$')
  endif
endfor
pclose
call cursor(1, 1)
call search('counted <= Counter\zs')
ALEGoToDefinition
call s:Settle('line(".") != 8')
let s:result.definition = [expand('%:t'), line('.')]
call cursor(1, 1)
call search('work.blink\zs')
ALEFindReferences -quickfix
call s:Settle('!empty(getqflist())')
let s:result.references = map(getqflist(), '[fnamemodify(bufname(v:val.bufnr), ":t"), v:val.lnum, v:val.col]')

" The omnifunc as Vim calls it after <C-x><C-o> at the end of the typed prefix; ALE offers its
" menu in Insert mode only, where a user typing would be.
call append(7, '  counted <= counter_v')
call cursor(8, 23)
function! ale#util#Mode(...) abort
  return 'i'
endfunction
let s:result.completionStart = ale#completion#OmniFunc(1, '')
call s:Settle('ale#completion#GetCompletionResult() isnot v:null')
let s:result.completion = map(copy(ale#completion#GetCompletionResult() is v:null ? [] : ale#completion#GetCompletionResult()), 'v:val.word')

" An instantiation as ALE puts it in, cut at its first '(', and the event ALE sends after it: the
" recipe puts in the whole item. The line before it ends its statement, so that one can begin there.
call setline(8, getline(8) . ';')
call append(8, '  blinker_inst: entity work.blinker')
call cursor(9, 36)
doautocmd User ALECompletePost
call s:Settle('getline(10) =~# "port map"')
let s:result.instantiation = getline(9, 12)

" No configuration above the file: no root, so ALE starts no server for it.
execute 'edit ' . $CORVANE_LONELY . '/lonely.vhd'
let s:result.lonelyRoot = CorvaneRoot(bufnr(''))

let s:jobs = job_info()
ALEStopAllLSPs
call s:Settle('empty(filter(copy(s:jobs), "job_status(v:val) is# ''run''"))')
let s:result.servers = map(copy(s:jobs), 'job_status(v:val)')
call writefile([json_encode(s:result)], $CORVANE_OUT)
qall!
)vim";

// Vim does all the asking. The script gathers each answer in one dictionary and writes it as JSON
// in its last step before quitting, so the checks below run on a finished record, after the editor
// has ended. One session covers every feature, and a step that goes wrong can disturb the answers
// that come after it.
TEST(VimAleEndToEnd, DiagnosticsSaveHoverDefinitionReferencesCompletionAndNoConfiguration) {
  if (::access("/usr/bin/vim", X_OK) != 0) GTEST_SKIP() << "Vim is not installed";
  if (!std::filesystem::exists("/usr/share/vim-ale")) GTEST_SKIP() << "ALE is not installed";
  TempDir dir;
  EditorProject project = writeEditorProject(dir.path());
  const std::string recipeText = readmeRecipe("vim");
  // Checked before Vim starts, because a wait in the script whose condition never comes true costs
  // 5000 looks of 20 ms, about 100 seconds, before it gives up.
  ASSERT_NE(recipeText.find("ale#linter#Define"), std::string::npos) << recipeText;
  std::string recipe = dir.write("recipe.vim", recipeText);
  std::string script = dir.write("script.vim", kScript);
  std::string out = dir / "result.json";
  // `-u` loads the recipe in place of the user's own vimrc, and `-S` sources the script after it,
  // so ALE's settings stand before the first file is edited. `-i NONE` keeps the user's viminfo
  // out of the run. The script reads its paths from these three environment variables.
  EditorRun run = runEditor({"vim", "-N", "-u", recipe, "-i", "NONE", "-es", "-S", script}, project.root, dir.path(),
                            {"CORVANE_ROOT=" + project.root, "CORVANE_LONELY=" + project.lonely, "CORVANE_OUT=" + out});
  ASSERT_TRUE(run.exited) << run.messages;
  const std::string text = readFileText(out);
  // The script writes the file only at its end, so an empty text means that it stopped on the way;
  // Vim's messages are then the only trace.
  ASSERT_FALSE(text.empty()) << "Vim wrote no result:\n" << run.messages;
  // Not const: `[]` on a key that the script never set, such as `hover` when no preview window
  // opened, then gives null, and the comparison fails instead of the lookup.
  nlohmann::json result = nlohmann::json::parse(text);

  // The ";" missing at the end of line 2, after the port clause: its last word is marked.
  EXPECT_EQ(result["diagnostics"], nlohmann::json::parse("[[2, 16, 2, 18]]")) << result;
  EXPECT_EQ(result["afterSave"], 0) << "the save brings the fixed text's diagnostics";
  // The delimiter `x` is needed because the text itself holds `)"`, which would end a plain raw
  // string.
  EXPECT_EQ(result["hover"], nlohmann::json::parse(R"x(["SIGNAL Counter_Value : integer (This design unit)"])x"));
  EXPECT_EQ(result["definition"], nlohmann::json::parse(R"(["top.vhd", 5])"));
  // At the instantiated name: "  b1: entity work.blinker".
  EXPECT_EQ(result["references"], nlohmann::json::parse(R"([["top.vhd", 9, 19]])"));
  // Counted from 0: two spaces, `counted`, a space, `<=` and a space fill bytes 0 to 12, so the
  // typed prefix begins at 13.
  EXPECT_EQ(result["completionStart"], 13);
  EXPECT_EQ(result["completion"], nlohmann::json::parse(R"(["Counter_Value"])")) << "typed in lower case";
  EXPECT_EQ(result["instantiation"], nlohmann::json::parse(R"x(["  blinker_inst: entity work.blinker(_arch)",
      "port map (", "\tclk => _val", ");"])x"));
  EXPECT_EQ(result["lonelyRoot"], "");
  // The jobs are listed before the stop and their states read after it. A second server, for
  // whichever file, would add an entry, and one still running would read `run`.
  EXPECT_EQ(result["servers"], nlohmann::json::parse(R"(["dead"])")) << "one server, ended with the editor's stop";
  EXPECT_EQ(run.status, 0) << run.messages;
}

}  // namespace
}  // namespace corvane::testing
