#include "app/cli/usage.h"

namespace corvane::app::cli {

namespace {

std::string namesWithMetavar(const Node& node, const char* separator) {
  std::string names;
  if (node.shortName != 0) names += std::string("-") + node.shortName;
  if (!node.longName.empty()) {
    if (!names.empty()) names += separator;
    names += "--" + node.longName;
  }
  if (node.kind == NodeKind::Option) names += " " + node.metavar;
  return names;
}

bool hasTwoNames(const Node& node) { return node.shortName != 0 && !node.longName.empty(); }

// `alone`: the node is a whole branch of a choice, whose parentheses already group its names.
void appendTokens(const Node& node, bool alone, std::vector<std::string>& out) {
  switch (node.kind) {
    case NodeKind::Help:
      return;
    case NodeKind::Flag:
    case NodeKind::Option: {
      std::string names = namesWithMetavar(node, "|");
      if (node.optional)
        names = "[" + names + "]";
      else if (hasTwoNames(node) && !alone)
        names = "(" + names + ")";
      out.push_back(names);
      return;
    }
    case NodeKind::Argument:
      if (node.many) {
        out.push_back("[" + node.metavar + "...]");
      } else {
        out.push_back(node.optional ? "[" + node.metavar + "]" : node.metavar);
      }
      return;
    case NodeKind::Command:
      out.push_back(node.metavar);
      return;
    case NodeKind::Sequence:
      for (const Node& child : node.children) appendTokens(child, false, out);
      return;
    case NodeKind::Choice: {
      std::vector<std::vector<std::string>> branches;
      for (const Node& branch : node.children) {
        std::vector<std::string> tokens;
        appendTokens(branch, true, tokens);
        if (!tokens.empty()) branches.push_back(std::move(tokens));
      }
      if (branches.empty()) return;
      std::size_t first = out.size();
      for (std::size_t i = 0; i < branches.size(); ++i) {
        if (i > 0) out.push_back("|");
        out.insert(out.end(), branches[i].begin(), branches[i].end());
      }
      out[first] = (node.optional ? "[" : "(") + out[first];
      out.back() += node.optional ? "]" : ")";
      return;
    }
  }
}

}  // namespace

std::vector<std::string> usageTokens(const Node& node) {
  std::vector<std::string> tokens;
  appendTokens(node, false, tokens);
  return tokens;
}

std::string usageText(const Node& node) {
  std::string text;
  for (const std::string& token : usageTokens(node)) {
    if (!text.empty()) text += ' ';
    text += token;
  }
  return text;
}

std::string optionListName(const Node& node) { return namesWithMetavar(node, ","); }

}  // namespace corvane::app::cli
