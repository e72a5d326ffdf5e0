#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::app::cli {

struct Level;

// Checks an option's value; returns the rejection message, or nothing when the value is accepted.
using ValueCheck = std::optional<std::string> (*)(std::string_view value);

enum class NodeKind {
  Help,      // the help option: shows the help screen of its level
  Flag,      // a name without a value
  Option,    // a name followed by a value
  Argument,  // a positional word
  Command,   // a command word that opens a nested level
  Sequence,  // every child, in any order
  Choice,    // exactly one branch; the first branch that takes a word excludes the others
};

struct CommandEntry {
  std::string word;
  std::string description;
  const Level* level;
};

// One node of a level's grammar. Leaves are named items; inner nodes combine them.
struct Node {
  NodeKind kind = NodeKind::Sequence;
  char shortName = 0;
  std::string longName;
  std::string metavar;
  std::string help;        // empty: not listed among the options of the help screen
  bool optional = false;   // Flag, Option, Argument, Choice: may be left out
  bool many = false;       // Argument: zero or more words
  ValueCheck check = nullptr;
  std::vector<Node> children;
  std::vector<CommandEntry> commands;

  // The name under which a parsed flag or option is reported: the long name, else the short one.
  std::string key() const { return longName.empty() ? std::string(1, shortName) : longName; }
};

// One level of the command line (the top level, a command or a sub-command).
struct Level {
  std::string path;         // the command words that lead to the level, "" at the top
  std::string header;       // shown first in the help screen, top level only
  std::string description;  // shown under the usage line, commands only
  Node grammar;             // a Sequence
  std::string details;      // shown last, as written: lines of at most 80 columns
};

Node helpOption();
Node flag(char shortName, std::string longName, std::string help);          // optional switch
Node requiredFlag(char shortName, std::string longName, std::string help);  // must be given
Node option(char shortName, std::string longName, std::string metavar, std::string help,
            ValueCheck check = nullptr);                                     // optional
Node requiredOption(char shortName, std::string longName, std::string metavar, std::string help,
                    ValueCheck check = nullptr);
Node argument(std::string metavar);          // exactly one word
Node optionalArgument(std::string metavar);  // zero or one word
Node manyArguments(std::string metavar);     // zero or more words
Node commandChoice(std::string metavar, std::vector<CommandEntry> commands);
Node sequence(std::vector<Node> children);
Node choice(std::vector<Node> branches);          // one branch must be complete
Node optionalChoice(std::vector<Node> branches);  // at most one branch

// A command's level: its items, then the help option; `details` as the help screen's last part.
Level commandLevel(std::string path, std::string description, std::vector<Node> items, std::string details = "");

}  // namespace corvane::app::cli
