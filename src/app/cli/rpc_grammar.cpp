/*
 * Holds both halves of the rpc command: the grammar that describes its words and options, and the
 * reader that turns a parsed level into a typed query. The halves are tied together by strings
 * alone: the reader looks up options by their long names and picks the query by the command word,
 * so a rename in one half must be made in the other. The levels are built once, on first use, and
 * live until the program ends, because the command entries and the parsed levels point at them.
 */
#include "app/cli/rpc_grammar.h"

#include <array>
#include <cctype>
#include <charconv>

#include "app/cli/common_switches.h"

namespace corvane::app {

namespace {

// A whole integer: optional leading white space, an optional minus sign, decimal digits.
std::optional<std::int64_t> readInteger(std::string_view text) {
  // White space is skipped by hand because from_chars does not skip it.
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  text.remove_prefix(start);
  if (text.empty() || text[0] == '+') return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: the first refuses text without digits and values beyond 64 bits, the
  // second refuses trailing characters. For "12x" the conversion succeeds with 12 but ends at the
  // x, so nothing is returned.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Uses the same reader as readPos, so a value accepted here also converts there.
std::optional<std::string> checkInteger(std::string_view text) {
  if (readInteger(text)) return std::nullopt;
  return "cannot parse value `" + std::string(text) + "'";
}

cli::Node identifierOption() {
  return cli::requiredOption('i', "identifier", "IDENT", "The name to look up, in any case");
}

// Shared by the two cursor queries; readPos fetches these three options by their long names.
std::vector<cli::Node> positionOptions() {
  return {cli::requiredOption('f', "file", "FILE", "The file the text on standard input is read as"),
          cli::requiredOption('l', "line", "LINE", "The line of the cursor, from 1", checkInteger),
          cli::requiredOption('c', "column", "COL", "The column of the cursor, from 1", checkInteger)};
}

// Starts with a space because it is appended to the opening words of each description.
constexpr const char* kPositionText =
    " at the cursor (LINE, COL) in the text on standard input, read as the file FILE, and print them as JSON.";

// The eight query sub-commands, in the order the help screen lists them, each with its line in the
// table of `rpc --help`.
const std::vector<cli::CommandEntry>& queryCommands() {
  // Static because the entries below keep pointers into this array.
  static const std::array<std::pair<const char*, cli::Level>, 8> levels = {{
      {"Print the server's process id and index counts",
       cli::commandLevel("rpc info", "Print the server's process id and the numbers of packages, package bodies "
                                     "and entities it has indexed, as JSON.", {})},
      {"Stop the server",
       cli::commandLevel("rpc kill", "Stop the running server; status 1 when none runs on the socket.", {})},
      {"Lint the text on standard input",
       cli::commandLevel("rpc lint", "Lint the text on standard input as the file FILE and print the findings as JSON.",
                         {cli::requiredOption('f', "file", "FILE", "The file the text on standard input is linted as")})},
      {"Where a name is used",
       cli::commandLevel("rpc references",
                         "Print where the design unit IDENT is used in the project, as JSON: the "
                         "instantiations of an entity or a component of that name and the use clauses that name a "
                         "package of that name.",
                         {identifierOption()})},
      {"Where a name is declared, by name alone",
       cli::commandLevel("rpc imprecise-defs",
                         "Print every place in the project where IDENT is declared as a design unit, or in a package "
                         "or package body as a type, subtype, constant or subprogram body, as JSON, without regard "
                         "to what is visible where.",
                         {identifierOption()})},
      {"Completions at a cursor, text on standard input",
       cli::commandLevel("rpc completions", std::string("Find the completions") + kPositionText, positionOptions())},
      {"Definitions at a cursor, text on standard input",
       cli::commandLevel("rpc definitions", std::string("Find the definitions of the name") + kPositionText,
                         positionOptions())},
      {"Parse a file on disk into the server's cache",
       cli::commandLevel("rpc parse", "Have the server read and parse the file FILE from disk and keep the parse "
                                      "for the queries that follow.",
                         {cli::requiredOption('f', "file", "FILE", "The file to parse; a relative path is taken from the server's folder")})},
  }};
  // Must come after the array it is built from. The word is cut from the path, so "rpc info" gives
  // "info" and the two cannot differ.
  static const std::vector<cli::CommandEntry> entries = [] {
    std::vector<cli::CommandEntry> list;
    // The binding has to be a reference: with a copy, the stored address would point at a loop
    // variable that is gone after each round.
    for (const auto& [line, level] : levels)
      list.push_back({level.path.substr(std::string_view("rpc ").size()), line, &level});
    return list;
  }();
  return entries;
}

// A missing file becomes an empty name and a missing number becomes 0, since the empty text does
// not read as an integer.
Pos readPos(const cli::ParsedLevel& parsed) {
  return Pos{parsed.option("file").value_or(""), readInteger(parsed.option("line").value_or("")).value_or(0),
             readInteger(parsed.option("column").value_or("")).value_or(0)};
}

// File and identifier are read before the word is known; for a query without that option they are
// just empty and unused.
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
  // Reached for "info", but also for any word not matched above, so a new sub-command needs its
  // own line here or it is sent as an info query.
  return RpcInfo{};
}

}  // namespace

// Every call returns the same object, so its address can identify the level.
const cli::Level& rpcLevel() {
  static const cli::Level level = cli::commandLevel(
      "rpc",
      "Send one JSON-RPC query to the running server (see `corvane server --help`) and print its answer; "
      "the socket is corvane.sock in the folder of the configuration file, else in the working directory.",
      {socketOption(),
       cli::commandChoice("COMMAND", queryCommands())});
  return level;
}

// Needs a parsed sub-command, since the pointer to it is dereferenced unchecked; the grammar makes
// the command word mandatory. The socket stays absent when it was not given, and no default is
// filled in here.
RPCOptions readRpcOptions(const cli::ParsedLevel& parsed) {
  return RPCOptions{parsed.option("socket"), readQuery(parsed.commandWord, *parsed.command)};
}

}  // namespace corvane::app
