/*
 * Turns a level's grammar into its help text. The screen is gathered as a list of parts, and an
 * empty header, table, description or details is left out. Two recursive walks over the same tree
 * fill the options table and the commands table, while the usage line is built from the top-level
 * items. Line breaking is left to the paragraph functions.
 */
#include "app/cli/help_screen.h"

#include <vector>

#include "app/cli/paragraph.h"
#include "app/cli/usage.h"

namespace corvane::app::cli {

namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kTableIndent = 2;
constexpr std::size_t kNameColumn = 24;
// The text starts after 2 + 24 + 1 = 27 columns, which leaves 80 - 27 = 53 for the text itself.
constexpr std::size_t kTextColumn = kTableIndent + kNameColumn + 1;

std::string joinLines(const std::vector<std::string>& lines, std::string_view indent = "") {
  std::string text;
  for (const std::string& line : lines) text += std::string(indent) + line + "\n";
  return text;
}

// One row of an options or commands table: the name, then its text filled beside it.
std::string tableRow(const std::string& name, const std::string& text) {
  std::string row(kTableIndent, ' ');
  row += name;
  std::vector<std::string> lines = fillParagraph(text, kWidth - kTextColumn);
  // A name of 24 characters still gets one space before its text; one of 25 keeps its own line and
  // the text starts below it, at column 27.
  if (name.size() > kNameColumn) {
    row += "\n" + std::string(kTextColumn, ' ');
  } else {
    row += std::string(kTextColumn - kTableIndent - name.size(), ' ');
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) row += "\n" + std::string(kTextColumn, ' ');
    row += lines[i];
  }
  return row + "\n";
}

// Rows come out in grammar order. The walk stops at a command node, so the options of nested
// levels stay on their own help screens.
void collectListedOptions(const Node& node, std::string& rows) {
  switch (node.kind) {
    case NodeKind::Help:
    case NodeKind::Flag:
    case NodeKind::Option:
      if (!node.help.empty()) rows += tableRow(optionListName(node), node.help);
      return;
    case NodeKind::Sequence:
    case NodeKind::Choice:
      for (const Node& child : node.children) collectListedOptions(child, rows);
      return;
    case NodeKind::Argument:
    case NodeKind::Command:
      return;
  }
}

void collectCommands(const Node& node, std::string& rows) {
  if (node.kind == NodeKind::Command)
    for (const CommandEntry& entry : node.commands) rows += tableRow(entry.word, entry.description);
  for (const Node& child : node.children) collectCommands(child, rows);
}

std::string usageBlock(const Level& level, std::string_view programName) {
  std::string first = "Usage: " + std::string(programName);
  if (!level.path.empty()) first += " " + level.path;
  // Each item of the level stays on one line where it can.
  std::vector<std::vector<std::string>> groups;
  for (const Node& item : level.grammar.children) {
    std::vector<std::string> tokens = usageTokens(item);
    if (!tokens.empty()) groups.push_back(std::move(tokens));
  }
  // Further lines align with the first item: "Usage: corvane rpc" has 18 characters, so they are
  // indented by 19, one more for the space after it.
  return joinLines(fillGroups(groups, first, first.size() + 1, kWidth));
}

}  // namespace

std::string helpScreen(const Level& level, std::string_view programName) {
  std::vector<std::string> parts;
  if (!level.header.empty()) parts.push_back(joinLines(fillParagraph(level.header, kWidth)));
  parts.push_back(usageBlock(level, programName));
  // Filled to 78 columns because the indent of two is added to each line afterwards.
  if (!level.description.empty())
    parts.push_back(joinLines(fillParagraph(level.description, kWidth - kTableIndent), "  "));
  std::string options;
  collectListedOptions(level.grammar, options);
  if (!options.empty()) parts.push_back("Available options:\n" + options);
  std::string commands;
  collectCommands(level.grammar, commands);
  if (!commands.empty()) parts.push_back("Available commands:\n" + commands);
  if (!level.details.empty()) parts.push_back(level.details);

  std::string screen;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The parts built here end with a newline, so one more makes the blank line between them.
    if (i > 0) screen += "\n";
    screen += parts[i];
  }
  return screen;
}

}  // namespace corvane::app::cli
