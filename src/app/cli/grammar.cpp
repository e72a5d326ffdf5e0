/*
 * Builds the grammar tree from the leaves up: one helper fills named leaves, another fills inner
 * nodes, and the public functions choose the kind and whether the item may be left out. A node
 * owns its children by value, so a finished tree can be moved into a larger one. Command entries
 * are different: they only point at their levels. A command's level is wrapped up last, as a
 * sequence around its items.
 */
#include "app/cli/grammar.h"

#include <utility>

namespace corvane::app::cli {

namespace {

Node named(NodeKind kind, char shortName, std::string longName, std::string metavar, std::string help,
           bool optional) {
  Node node;
  node.kind = kind;
  node.shortName = shortName;
  node.longName = std::move(longName);
  node.metavar = std::move(metavar);
  node.help = std::move(help);
  node.optional = optional;
  return node;
}

Node combined(NodeKind kind, std::vector<Node> children, bool optional) {
  Node node;
  node.kind = kind;
  node.children = std::move(children);
  node.optional = optional;
  return node;
}

}  // namespace

Node helpOption() { return named(NodeKind::Help, 'h', "help", "", "Show this help text", true); }

Node flag(char shortName, std::string longName, std::string help) {
  return named(NodeKind::Flag, shortName, std::move(longName), "", std::move(help), true);
}

Node requiredFlag(char shortName, std::string longName, std::string help) {
  return named(NodeKind::Flag, shortName, std::move(longName), "", std::move(help), false);
}

Node option(char shortName, std::string longName, std::string metavar, std::string help, ValueCheck check) {
  Node node = named(NodeKind::Option, shortName, std::move(longName), std::move(metavar), std::move(help), true);
  node.check = check;
  return node;
}

// Built as the optional form and then made mandatory, so both kinds carry the same fields and the
// same value check.
Node requiredOption(char shortName, std::string longName, std::string metavar, std::string help,
                    ValueCheck check) {
  Node node = option(shortName, std::move(longName), std::move(metavar), std::move(help), check);
  node.optional = false;
  return node;
}

Node argument(std::string metavar) { return named(NodeKind::Argument, 0, "", std::move(metavar), "", false); }

Node optionalArgument(std::string metavar) {
  return named(NodeKind::Argument, 0, "", std::move(metavar), "", true);
}

// Stays optional as well as repeatable, which is what lets zero words satisfy it.
Node manyArguments(std::string metavar) {
  Node node = optionalArgument(std::move(metavar));
  node.many = true;
  return node;
}

// Copying or moving the entries leaves their level pointers as they are, so each level must
// outlive the node built here.
Node commandChoice(std::string metavar, std::vector<CommandEntry> commands) {
  Node node = named(NodeKind::Command, 0, "", std::move(metavar), "", false);
  node.commands = std::move(commands);
  return node;
}

Node sequence(std::vector<Node> children) { return combined(NodeKind::Sequence, std::move(children), false); }

Node choice(std::vector<Node> branches) { return combined(NodeKind::Choice, std::move(branches), false); }

Node optionalChoice(std::vector<Node> branches) { return combined(NodeKind::Choice, std::move(branches), true); }

Level commandLevel(std::string path, std::string description, std::vector<Node> items, std::string details) {
  // Appended after the caller's items, so help comes last in the options table and callers must
  // not add it themselves.
  items.push_back(helpOption());
  return Level{std::move(path), "", std::move(description), sequence(std::move(items)), std::move(details)};
}

}  // namespace corvane::app::cli
