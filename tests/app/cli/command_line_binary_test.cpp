#include <gtest/gtest.h>

#include "app/run_corvane.h"

namespace {

using corvane::testing::runCorvane;
using corvane::testing::RunResult;

const std::string kTopHelp =
    "Corvane\n"
    "\n"
    "Usage: corvane (-v|--version | [-c|--config FILE] COMMAND)\n"
    "\n"
    "Available options:\n"
    "  -h,--help                Show this help text\n"
    "  -v,--version             Show version information\n"
    "\n"
    "Available commands:\n"
    "  ctags                    Generate ctags file\n"
    "  lint                     Lint\n"
    "  server                   Server\n"
    "  lsp                      Language Server Protocol server\n"
    "  client                   Client\n"
    "  rpc                      RPC\n"
    "  check-config             Check configuration file\n";

const std::string kLintHelp =
    "Usage: corvane lint [INPUT] [-c|--compact]\n"
    "\n"
    "  Lint\n"
    "\n"
    "Available options:\n"
    "  -c,--compact             Render compact for easy parsing by tools like\n"
    "                           Syntastic\n"
    "  -h,--help                Show this help text\n";

TEST(CommandLineBinary, HelpGoesToStandardOutputAndSucceeds) {
  struct Case {
    std::vector<std::string> arguments;
    std::string help;
  };
  for (const Case& c : std::vector<Case>{{{"--help"}, kTopHelp}, {{"-h"}, kTopHelp}, {{"lint", "--help"}, kLintHelp},
                                         {{"lint", "a.vhd", "-h", "--bogus"}, kLintHelp}}) {
    RunResult run = runCorvane(c.arguments);
    EXPECT_EQ(run.out, c.help) << c.arguments.size();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(CommandLineBinary, ParseErrorsGoToStandardErrorWithTheHelpOfTheirLevel) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{}, "Missing: (-v|--version | [-c|--config FILE] COMMAND)\n\n" + kTopHelp},
      {{"lint", "-c", "-c"}, "The option `-c' expects an argument.\n\n" + kTopHelp},
      {{"lint", "--bogus"}, "Invalid option `--bogus'\n\n" + kLintHelp},
      {{"-v", "lint"}, "Invalid argument `lint'\n\n" + kTopHelp},
      {{"Lint"}, "Invalid argument `Lint'\n\n" + kTopHelp},
  };
  for (const Case& c : cases) {
    RunResult run = runCorvane(c.arguments);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1);
  }
}

TEST(CommandLineBinary, EveryLevelHasItsHelpScreen) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> lines;  // lines the screen must hold
  };
  const std::vector<Case> cases = {
      {{"ctags", "--help"},
       {"Usage: corvane ctags (-R|--recurse | INPUT) [-o|--output FILE]", "  Generate ctags file",
        "  -R,--recurse             Recurse", "  -o,--output FILE         Output file",
        "  -k,--kinds KINDS         Kinds: default eapisPfrCctTb"}},
      {{"server", "--help"},
       {"Usage: corvane server [FILE] [--prof] [--log]", "  --prof                   Profile parsing times",
        "  --log                    Log filesystem notifications to <system",
        "                           tempdir>/cor-vane-fs.log"}},
      {{"lsp", "--help"},
       {"Usage: corvane lsp [--fs-log] [--lsp-log]", "  Language Server Protocol server",
        "  --lsp-log                Log language server events to <system"}},
      {{"check-config", "--help"}, {"Usage: corvane check-config", "  Check configuration file"}},
      {{"client", "--help"},
       {"Usage: corvane client [-s|--socket FILE] COMMAND", "  Client", "  lint                     Lint",
        "  kill                     Kill the server"}},
      {{"client", "lint", "--help"},
       {"                           [-l|--level ARG] [-c|--compact]",
        "                           ([FILE] | --stdin (-f|--filename FILE))", "  -l,--level ARG           Level threshold",
        "  -c,--compact             Render compact for easy parsing by tools like"}},
      {{"client", "kill", "--help"}, {"Usage: corvane client kill", "  Kill the server"}},
      {{"rpc", "--help"},
       {"Usage: corvane rpc [-s|--socket FILE] COMMAND", "  -s,--socket FILE         The socket to connect via",
        "  info                     Query server for info", "  kill                     Kill the server",
        "  lint                     Lint a file", "  references               Get references",
        "  imprecise-defs           Get imprecise definitions", "  completions              Get completions",
        "  definitions              Get definitions", "  parse                    Parse a file and cache the results"}},
      {{"rpc", "parse", "--help"}, {"  Parse a file and cache the results", "  -f,--file FILE           File to lint"}},
      {{"rpc", "completions", "--help"},
       {"  -f,--file FILE           Filename", "  -l,--line LINE           Line", "  -c,--column COL          Column"}},
      {{"rpc", "references", "--help"}, {"  -i,--identifier IDENT    Identifier to lookup"}},
  };
  for (const Case& c : cases) {
    RunResult run = runCorvane(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments[0];
    for (const std::string& line : c.lines)
      EXPECT_NE(("\n" + run.out).find("\n" + line + "\n"), std::string::npos) << line << "\nin:\n" << run.out;
  }
}

}  // namespace
