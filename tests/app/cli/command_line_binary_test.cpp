/*
 * Runs the program through runCorvane and compares its two output streams and its exit status with
 * what a shell user should get. A help request ends with status 0 and the screen on standard
 * output; a line that cannot be parsed ends with status 1, nothing on standard output, and the
 * message followed by a help screen on standard error. The top and lint screens are compared
 * whole, the other screens by selected lines.
 */
#include <gtest/gtest.h>

#include "app/run_corvane.h"

namespace {

using corvane::testing::runCorvane;
using corvane::testing::RunResult;

// Compared character by character, both as the answer to --help and as the tail of the error
// texts. A new command or a changed line break in the real screen has to be repeated here.
const std::string kTopHelp =
    "Corvane: VHDL language services for build scripts (lint, ctags) and editors (a\n"
    "language server, and a socket server with its clients). `corvane COMMAND --help`\n"
    "tells more of each command.\n"
    "\n"
    "Usage: corvane (-v|--version | [-c|--config FILE] COMMAND)\n"
    "\n"
    "Available options:\n"
    "  -h,--help                Show this help text\n"
    "  -v,--version             Show the version, source revision and build date\n"
    "  -c,--config FILE         Use this configuration file instead of the nearest\n"
    "                           corvane-config.yaml in the working directory or one\n"
    "                           of its parents\n"
    "\n"
    "Available commands:\n"
    "  ctags                    Write a tags file of VHDL files\n"
    "  lint                     Print the syntax errors of VHDL files, one per line\n"
    "  server                   Answer queries about the project on a Unix socket\n"
    "  lsp                      Serve an editor over the Language Server Protocol\n"
    "  client                   Lint files through a running server, or stop it\n"
    "  rpc                      Send a running server one query, print its answer\n"
    "  check-config             Check the configuration file\n";

// This screen also follows the errors found inside lint, such as an unknown option after the
// command word.
const std::string kLintHelp =
    "Usage: corvane lint [INPUT...] [-c|--compact]\n"
    "\n"
    "  Print every syntax error of the files the INPUT glob patterns match (quote\n"
    "  them: 'rtl/**/*.vhd'), one line each: file:line:column: message. With a\n"
    "  configuration file the patterns are matched in its folder. The status is 0\n"
    "  whether or not there are errors (a build script tests that the output is\n"
    "  empty), and 1 when an INPUT matches no file or names a folder, or a file\n"
    "  cannot be read. After lint, -c is --compact: a configuration file goes before\n"
    "  the command word (-c FILE lint).\n"
    "\n"
    "Available options:\n"
    "  -c,--compact             Print file:line:column:e:message, for tools such as\n"
    "                           Syntastic\n"
    "  -h,--help                Show this help text\n";

TEST(CommandLineBinary, HelpGoesToStandardOutputAndSucceeds) {
  struct Case {
    std::vector<std::string> arguments;
    std::string help;
  };
  // The last case shows that -h wins as soon as it is reached: the input before it does no harm,
  // and the invalid --bogus after it is never reported.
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
    // The whole of standard error: the message, an empty line, then the help screen of the level
    // that refused the line.
    std::string err;
  };
  // The help shown tells which level refused. In "lint -c -c" the first -c is lint's compact
  // switch, so the second can only be the top level's -c FILE, which has no argument left; hence
  // the top screen and not lint's. After -v no command is accepted, so "lint" itself becomes the
  // invalid argument. A wrong command word gets the nearest command as a guess, whether it differs
  // in case (Lint) or by a missing letter (lnt).
  const std::vector<Case> cases = {
      {{}, "Missing: (-v|--version | [-c|--config FILE] COMMAND)\n\n" + kTopHelp},
      {{"lint", "-c", "-c"}, "The option `-c' expects an argument.\n\n" + kTopHelp},
      {{"lint", "--bogus"}, "Invalid option `--bogus'\n\n" + kLintHelp},
      {{"-v", "lint"}, "Invalid argument `lint'\n\n" + kTopHelp},
      {{"Lint"}, "Invalid argument `Lint' (did you mean `lint'?)\n\n" + kTopHelp},
      {{"lnt", "rtl/*.vhd"}, "Invalid argument `lnt' (did you mean `lint'?)\n\n" + kTopHelp},
      {{"version"}, "Invalid argument `version' (the version is shown by -v or --version)\n\n" + kTopHelp},
  };
  for (const Case& c : cases) {
    RunResult run = runCorvane(c.arguments);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1);
  }
  // A sub-command word too; a word near no command, or near two, gets no guess.
  RunResult kil = runCorvane({"client", "kil"});
  // Only the first line is compared, since the help screen follows it.
  EXPECT_EQ(kil.err.substr(0, kil.err.find('\n')), "Invalid argument `kil' (did you mean `kill'?)");
  RunResult far = runCorvane({"compile"});
  // The comparison is exact, so it also proves that no "did you mean" was added.
  EXPECT_EQ(far.err.substr(0, far.err.find('\n')), "Invalid argument `compile'");
  // Files where ctags takes one pattern: the shell expanded an unquoted one.
  RunResult expanded = runCorvane({"ctags", "rtl/a.vhd", "rtl/B.VHDL"});
  // The hint about quoting depends on the surplus word looking like a VHDL file, with the ending
  // in any case: rtl/B.VHDL gets it, while the word "tags" below gets the plain message.
  EXPECT_EQ(expanded.err.substr(0, expanded.err.find('\n')),
            "Invalid argument `rtl/B.VHDL': ctags takes one INPUT pattern, and the shell expanded an unquoted one into "
            "file names; quote it ('rtl/**/*.vhd')");
  EXPECT_EQ(expanded.status, 1);
  RunResult other = runCorvane({"ctags", "rtl/a.vhd", "tags"});
  EXPECT_EQ(other.err.substr(0, other.err.find('\n')), "Invalid argument `tags'");
}

TEST(CommandLineBinary, EveryLevelHasItsHelpScreen) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> lines;  // lines the screen must hold
  };
  // Each string is a complete line of the screen, up to the point where the help text wraps. That
  // is why some stop in the middle of a sentence, and why rewording a description can break a line
  // further along.
  const std::vector<Case> cases = {
      {{"ctags", "--help"},
       {"Usage: corvane ctags (-R|--recurse | INPUT) [-o|--output FILE]",
        "  -R,--recurse             Tag every file that matches **/*.vhd or **/*.vhdl",
        "  -o,--output FILE         Write the tags to FILE (default: tags; '-' for",
        "Kind letters (default eapisPfrCctTb):", "  e  Entity           entity declarations",
        "  v  ProcessVariable  variables declared in processes", "  b  PackageBody      package bodies"}},
      {{"server", "--help"},
       {"Usage: corvane server [FILE] [--prof] [--log]",
        "  --prof                   Print the ten slowest files to parse, with their",
        "  --log                    Log filesystem notifications to <system",
        "                           tempdir>/cor-vane-fs.log"}},
      {{"lsp", "--help"},
       {"Usage: corvane lsp [--fs-log] [--lsp-log] [--stdio]",
        "  --lsp-log                Log language server events to <system",
        "  --stdio                  Talk to the editor on standard input and output (the"}},
      {{"check-config", "--help"}, {"Usage: corvane check-config"}},
      {{"client", "--help"},
       {"Usage: corvane client [-s|--socket FILE] COMMAND", "  lint                     Lint files through the server",
        "  kill                     Stop the server"}},
      {{"client", "lint", "--help"},
       {"                           [-l|--level ARG] [-c|--compact]",
        "                           ([FILE...] | --stdin (-f|--filename FILE))",
        "  -l,--level ARG           Level threshold: info, warning, critical or error",
        "  --stdin                  Lint the text on standard input",
        "Each --enable-ITEM/--disable-ITEM pair switches the lint item ITEM (the key of the"}},
      {{"client", "kill", "--help"}, {"Usage: corvane client kill"}},
      {{"rpc", "--help"},
       {"Usage: corvane rpc [-s|--socket FILE] COMMAND", "  lint                     Lint the text on standard input",
        "  completions              Completions at a cursor, text on standard input",
        "  definitions              Definitions at a cursor, text on standard input"}},
      {{"rpc", "parse", "--help"},
       {"  -f,--file FILE           The file to parse; a relative path is taken from the"}},
      {{"rpc", "lint", "--help"},
       {"  Lint the text on standard input as the file FILE and print the findings as",
        "  -f,--file FILE           The file the text on standard input is linted as"}},
      {{"rpc", "completions", "--help"},
       {"  -f,--file FILE           The file the text on standard input is read as",
        "  -l,--line LINE           The line of the cursor, from 1"}},
      {{"rpc", "references", "--help"}, {"  -i,--identifier IDENT    The name to look up, in any case"}},
  };
  for (const Case& c : cases) {
    RunResult run = runCorvane(c.arguments);
    // The first word labels a failure, so every case needs at least one argument.
    EXPECT_EQ(run.status, 0) << c.arguments[0];
    // The line feeds put around the wanted text make it match whole lines only, so a longer line
    // that merely contains it does not count. The one put before the output lets the very first
    // line, usually the Usage line, match as well.
    for (const std::string& line : c.lines)
      EXPECT_NE(("\n" + run.out).find("\n" + line + "\n"), std::string::npos) << line << "\nin:\n" << run.out;
  }
}

}  // namespace
