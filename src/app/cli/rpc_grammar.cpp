#include "app/cli/rpc_grammar.h"

#include <array>
#include <cctype>
#include <charconv>

#include "app/cli/common_switches.h"

namespace corvane::app {

namespace {

// A whole integer: optional leading white space, an optional minus sign, decimal digits.
std::optional<std::int64_t> readInteger(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  text.remove_prefix(start);
  if (text.empty() || text[0] == '+') return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> checkInteger(std::string_view text) {
  if (readInteger(text)) return std::nullopt;
  return "cannot parse value `" + std::string(text) + "'";
}

cli::Node fileToLintOption() { return cli::requiredOption('f', "file", "FILE", "File to lint"); }

cli::Node identifierOption() { return cli::requiredOption('i', "identifier", "IDENT", "Identifier to lookup"); }

std::vector<cli::Node> positionOptions() {
  return {cli::requiredOption('f', "file", "FILE", "Filename"),
          cli::requiredOption('l', "line", "LINE", "Line", checkInteger),
          cli::requiredOption('c', "column", "COL", "Column", checkInteger)};
}

// The eight query sub-commands, in the order the help screen lists them.
const std::vector<cli::CommandEntry>& queryCommands() {
  static const std::array<cli::Level, 8> levels = {
      cli::commandLevel("rpc info", "Query server for info", {}),
      cli::commandLevel("rpc kill", "Kill the server", {}),
      cli::commandLevel("rpc lint", "Lint a file", {fileToLintOption()}),
      cli::commandLevel("rpc references", "Get references", {identifierOption()}),
      cli::commandLevel("rpc imprecise-defs", "Get imprecise definitions", {identifierOption()}),
      cli::commandLevel("rpc completions", "Get completions", positionOptions()),
      cli::commandLevel("rpc definitions", "Get definitions", positionOptions()),
      cli::commandLevel("rpc parse", "Parse a file and cache the results", {fileToLintOption()}),
  };
  static const std::vector<cli::CommandEntry> entries = [] {
    std::vector<cli::CommandEntry> list;
    for (const cli::Level& level : levels)
      list.push_back({level.path.substr(std::string_view("rpc ").size()), level.description, &level});
    return list;
  }();
  return entries;
}

Pos readPos(const cli::ParsedLevel& parsed) {
  return Pos{parsed.option("file").value_or(""), readInteger(parsed.option("line").value_or("")).value_or(0),
             readInteger(parsed.option("column").value_or("")).value_or(0)};
}

RpcQuery readQuery(const std::string& word, const cli::ParsedLevel& parsed) {
  std::string file = parsed.option("file").value_or("");
  std::string identifier = parsed.option("identifier").value_or("");
  if (word == "kill") return RpcKill{};
  if (word == "lint") return RpcLint{file};
  if (word == "references") return RpcReferences{identifier};
  if (word == "imprecise-defs") return RpcImpreciseDefs{identifier};
  if (word == "completions") return RpcCompletions{readPos(parsed)};
  if (word == "definitions") return RpcDefinitions{readPos(parsed)};
  if (word == "parse") return RpcParse{file};
  return RpcInfo{};
}

}  // namespace

const cli::Level& rpcLevel() {
  static const cli::Level level = cli::commandLevel(
      "rpc", "RPC",
      {socketOption(),
       cli::commandChoice("COMMAND", queryCommands())});
  return level;
}

RPCOptions readRpcOptions(const cli::ParsedLevel& parsed) {
  return RPCOptions{parsed.option("socket"), readQuery(parsed.commandWord, *parsed.command)};
}

}  // namespace corvane::app
