/*
 * Holds the grammar of the whole command line and maps a parsed line to Options. topLevel nests a
 * level for each command word, and readOptions follows the result the same way down: version or
 * configuration first, then readCommand for the command's own level. The names passed to hasFlag,
 * option and argumentsOf have to equal those in the matching level. Options before the command
 * word belong to the top level, those after it to the command, which is how -c can mean two
 * things.
 */
#include "app/cli/command_grammar.h"

#include "app/cli/client_grammar.h"
#include "app/cli/common_switches.h"
#include "app/cli/rpc_grammar.h"
#include "services/config/tag_kinds.h"

namespace corvane::app {

namespace {

// The kind letters as universal-ctags lists them: letter, name, what it tags.
std::string kindLetterTable() {
  std::string table = "Kind letters (default " + std::string(services::kDefaultTagKinds) + "):\n";
  for (const services::TagKindSwitch& kind : services::kTagKindSwitches) {
    std::string name(kind.key);
    // Pads the name to 17 columns: a name of 6 characters gets 11 spaces, one of 17 or more a
    // single space. The size is tested before the subtraction because an unsigned 17 - 18 would
    // wrap to a huge count.
    table += "  " + std::string(1, kind.letter) + "  " + name + std::string(name.size() < 17 ? 17 - name.size() : 1, ' ') +
             std::string(kind.description) + "\n";
  }
  return table;
}

// -R and INPUT are branches of one choice, so one of them is needed and both together are refused.
// INPUT takes a single word: in `ctags a.vhd b.vhd` the second word goes back to the top level,
// which has no use for it either, and the parse ends with `Invalid argument`. That is why a
// pattern must reach the program quoted.
const cli::Level& ctagsLevel() {
  static const cli::Level level = cli::commandLevel(
      "ctags",
      "Write a tags file of VHDL files for editors (Vim, Emacs): the files the INPUT glob pattern matches "
      "below the working directory (quote it: 'rtl/**/*.vhd'), or with -R every VHDL file there. A file "
      "with syntax errors is tagged as far as it was read and named on standard error; a file that cannot "
      "be parsed at all fails the run and leaves the old tags file as it was.",
      {cli::choice({cli::requiredFlag('R', "recurse",
                                      "Tag every file that matches **/*.vhd or **/*.vhdl below the working directory "
                                      "(names that begin with '.' left out)"),
                    cli::argument("INPUT")}),
       cli::option('o', "output", "FILE",
                   "Write the tags to FILE (default: tags; '-' for standard output). An existing FILE must be a tags "
                   "file; a folder, FIFO or device is refused"),
       cli::option('k', "kinds", "KINDS",
                   "The kinds to tag, as letters (see below); default: the Tags section of the configuration, else " +
                       std::string(services::kDefaultTagKinds) + ". An unknown letter is refused")},
      kindLetterTable());
  return level;
}

const cli::Level& lintLevel() {
  static const cli::Level level = cli::commandLevel(
      "lint",
      "Print every syntax error of the files the INPUT glob patterns match (quote them: 'rtl/**/*.vhd'), one "
      "line each: file:line:column: message. With a configuration file the patterns are matched in its "
      "folder. The status is 0 whether or not there are errors (a build script tests that the output is "
      "empty), and 1 when an INPUT matches no file or names a folder, or a file cannot be read. After "
      "lint, -c is --compact: a configuration file goes before the command word (-c FILE lint).",
      {cli::manyArguments("INPUT"), compactSwitch()});
  return level;
}

const cli::Level& serverLevel() {
  static const cli::Level level = cli::commandLevel(
      "server",
      "Parse the project (the configuration's Libraries, else every **/*.vhd and **/*.vhdl file) and answer "
      "queries on the Unix socket FILE (default corvane.sock in the configuration's folder) until `client "
      "kill` or `rpc kill`; a server already running there is stopped first.",
      {cli::optionalArgument("FILE"), cli::flag(0, "prof", "Print the ten slowest files to parse, with their times"),
       fileSystemLogSwitch("log")});
  return level;
}

// The file-system log switch is named fs-log here and log in `server`; readCommand asks for each
// under its own name.
const cli::Level& lspLevel() {
  static const cli::Level level = cli::commandLevel(
      "lsp",
      "Serve an editor over the Language Server Protocol on standard input and output: diagnostics, hover, "
      "completion, definitions, references and document symbols. The editor starts it; the configuration is "
      "read when the editor initializes it.",
      {fileSystemLogSwitch("fs-log"),
       cli::flag(0, "lsp-log", "Log language server events to <system tempdir>/cor-vane-lsp.log"),
       // Editors' language clients pass it; standard input and output are the one transport.
       cli::flag(0, "stdio", "Talk to the editor on standard input and output (the only way, also without it)")});
  return level;
}

// The level lists no items, so a word after `check-config` is handed back to the top level and
// fails there, with this level as the one whose help is shown.
const cli::Level& checkConfigLevel() {
  static const cli::Level level = cli::commandLevel(
      "check-config",
      "Read the configuration file (-c FILE, else the nearest corvane-config.yaml) and print what it holds, "
      "or what is wrong with it (status 1).",
      {});
  return level;
}

// The commands with the line each has in the table of the top level's help.
std::vector<cli::CommandEntry> commandWords() {
  // A word added here needs its own branch in readCommand, which takes a word it does not test for
  // as check-config.
  return {
      {"ctags", "Write a tags file of VHDL files", &ctagsLevel()},
      {"lint", "Print the syntax errors of VHDL files, one per line", &lintLevel()},
      {"server", "Answer queries about the project on a Unix socket", &serverLevel()},
      {"lsp", "Serve an editor over the Language Server Protocol", &lspLevel()},
      {"client", "Lint files through a running server, or stop it", &clientLevel()},
      {"rpc", "Send a running server one query, print its answer", &rpcLevel()},
      {"check-config", "Check the configuration file", &checkConfigLevel()},
  };
}

Command readCommand(const std::string& word, const cli::ParsedLevel& parsed) {
  if (word == "ctags") {
    // No INPUT stands for -R: the grammar lets the line through without one only when the flag was
    // given, so the flag itself is not read.
    std::vector<std::string> input = parsed.argumentsOf("INPUT");
    return CTagsOptions{input.empty() ? std::nullopt : std::optional(input.front()), parsed.option("output"),
                        parsed.option("kinds")};
  }
  if (word == "lint") return LintOptions{parsed.argumentsOf("INPUT"), parsed.hasFlag("compact")};
  if (word == "server") {
    std::vector<std::string> file = parsed.argumentsOf("FILE");
    return ServerOptions{file.empty() ? std::nullopt : std::optional(file.front()), parsed.hasFlag("prof"),
                         parsed.hasFlag("log")};
  }
  if (word == "lsp") return LSPOptions{parsed.hasFlag("fs-log"), parsed.hasFlag("lsp-log")};
  if (word == "client") return readClientOptions(parsed);
  if (word == "rpc") return readRpcOptions(parsed);
  return CheckConfig{};
}

}  // namespace

// The first branch claimed settles the rest of the line: `-v` rules out -c and a command, while
// after `-c x.yaml` a `-v` is refused and a command word is still required. Help sits outside the
// choice, so it can be asked for on either path.
const cli::Level& topLevel() {
  static const cli::Level level{
      "", "Corvane: VHDL language services for build scripts (lint, ctags) and editors (a language server, and "
          "a socket server with its clients). `corvane COMMAND --help` tells more of each command.",
      "",
      cli::sequence({cli::helpOption(),
                     cli::choice({cli::requiredFlag('v', "version", "Show the version, source revision and build date"),
                                  cli::sequence({cli::option('c', "config", "FILE",
                                                             "Use this configuration file instead of the nearest "
                                                             "corvane-config.yaml in the working directory or one of "
                                                             "its parents"),
                                                 cli::commandChoice("COMMAND", commandWords())})})}),
      ""};
  return level;
}

std::optional<Options> readOptions(const cli::ParsedLevel& top) {
  // Must come first: a line with --version has no command word, so top.command is null and must
  // not be dereferenced. Past this test the grammar has made sure of a command.
  if (top.hasFlag("version")) return std::nullopt;
  return Options{top.option("config"), readCommand(top.commandWord, *top.command)};
}

}  // namespace corvane::app
