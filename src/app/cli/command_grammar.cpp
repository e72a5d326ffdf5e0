#include "app/cli/command_grammar.h"

#include "app/cli/client_grammar.h"
#include "app/cli/common_switches.h"
#include "app/cli/rpc_grammar.h"

namespace corvane::app {

namespace {

const cli::Level& ctagsLevel() {
  static const cli::Level level = cli::commandLevel(
      "ctags", "Generate ctags file",
      {cli::choice({cli::requiredFlag('R', "recurse", "Recurse"), cli::argument("INPUT")}),
       cli::option('o', "output", "FILE", "Output file"),
       cli::option('k', "kinds", "KINDS", "Kinds: default eapisPfrCctTb")});
  return level;
}

const cli::Level& lintLevel() {
  static const cli::Level level = cli::commandLevel("lint", "Lint", {cli::manyArguments("INPUT"), compactSwitch()});
  return level;
}

const cli::Level& serverLevel() {
  static const cli::Level level = cli::commandLevel(
      "server", "Server",
      {cli::optionalArgument("FILE"), cli::flag(0, "prof", "Profile parsing times"), fileSystemLogSwitch("log")});
  return level;
}

const cli::Level& lspLevel() {
  static const cli::Level level = cli::commandLevel(
      "lsp", "Language Server Protocol server",
      {fileSystemLogSwitch("fs-log"),
       cli::flag(0, "lsp-log", "Log language server events to <system tempdir>/cor-vane-lsp.log")});
  return level;
}

const cli::Level& checkConfigLevel() {
  static const cli::Level level = cli::commandLevel("check-config", "Check configuration file", {});
  return level;
}

std::vector<cli::CommandEntry> commandWords() {
  std::vector<cli::CommandEntry> entries;
  for (const cli::Level* level :
       {&ctagsLevel(), &lintLevel(), &serverLevel(), &lspLevel(), &clientLevel(), &rpcLevel(), &checkConfigLevel()})
    entries.push_back({level->path, level->description, level});
  return entries;
}

Command readCommand(const std::string& word, const cli::ParsedLevel& parsed) {
  if (word == "ctags") {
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

const cli::Level& topLevel() {
  static const cli::Level level{
      "", "Corvane", "",
      cli::sequence({cli::helpOption(),
                     cli::choice({cli::requiredFlag('v', "version", "Show version information"),
                                  cli::sequence({cli::option('c', "config", "FILE", ""),
                                                 cli::commandChoice("COMMAND", commandWords())})})})};
  return level;
}

std::optional<Options> readOptions(const cli::ParsedLevel& top) {
  if (top.hasFlag("version")) return std::nullopt;
  return Options{top.option("config"), readCommand(top.commandWord, *top.command)};
}

}  // namespace corvane::app
