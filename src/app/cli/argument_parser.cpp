#include "app/cli/argument_parser.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/cli/usage.h"

namespace corvane::app::cli {

namespace {

struct Word {
  std::string text;
  bool bundled = false;               // the rest of a bundle of short flags: always a short name
  const Level* rejectedBy = nullptr;  // the innermost level that could not use it
};
using Words = std::deque<Word>;

// How far a grammar node has been filled: items taken, branch chosen.
struct NodeState {
  int taken = 0;
  int chosen = -1;
  std::vector<NodeState> children;
};

NodeState initialState(const Node& node) {
  NodeState state;
  for (const Node& child : node.children) state.children.push_back(initialState(child));
  return state;
}

struct OptionWord {
  bool isLong;
  std::string name;
  std::optional<std::string> attached;  // "--name=value" or "-xvalue"

  std::string typed() const { return (isLong ? "--" : "-") + name; }
};

OptionWord splitOptionWord(const std::string& text, bool bundled) {
  if (!bundled && text.rfind("--", 0) == 0) {
    std::size_t equals = text.find('=');
    if (equals == std::string::npos) return {true, text.substr(2), std::nullopt};
    return {true, text.substr(2, equals - 2), text.substr(equals + 1)};
  }
  std::optional<std::string> rest;
  if (text.size() > 2) rest = text.substr(2);
  return {false, text.substr(1, 1), rest};
}

bool namesMatch(const Node& node, const OptionWord& word) {
  if (word.isLong) return !node.longName.empty() && node.longName == word.name;
  return node.shortName != 0 && word.name.size() == 1 && node.shortName == word.name[0];
}

// Finds the item that can still take the word and marks it taken, choosing branches on the way.
template <typename Accepts>
const Node* claim(const Node& node, NodeState& state, const Accepts& accepts) {
  switch (node.kind) {
    case NodeKind::Sequence:
      for (std::size_t i = 0; i < node.children.size(); ++i)
        if (const Node* found = claim(node.children[i], state.children[i], accepts)) return found;
      return nullptr;
    case NodeKind::Choice:
      if (state.chosen >= 0) return claim(node.children[state.chosen], state.children[state.chosen], accepts);
      for (std::size_t i = 0; i < node.children.size(); ++i) {
        if (const Node* found = claim(node.children[i], state.children[i], accepts)) {
          state.chosen = static_cast<int>(i);
          return found;
        }
      }
      return nullptr;
    default:
      if (!accepts(node, state)) return nullptr;
      ++state.taken;
      return &node;
  }
}

// What the node still needs before its level can end; empty when nothing is missing.
std::string missing(const Node& node, const NodeState& state) {
  switch (node.kind) {
    case NodeKind::Help:
      return "";
    case NodeKind::Flag:
    case NodeKind::Option:
    case NodeKind::Argument:
    case NodeKind::Command:
      return node.optional || state.taken > 0 ? "" : usageText(node);
    case NodeKind::Sequence: {
      std::string needed;
      for (std::size_t i = 0; i < node.children.size(); ++i) {
        std::string part = missing(node.children[i], state.children[i]);
        if (part.empty()) continue;
        if (!needed.empty()) needed += ' ';
        needed += part;
      }
      return needed;
    }
    case NodeKind::Choice:
      if (state.chosen >= 0) return missing(node.children[state.chosen], state.children[state.chosen]);
      if (node.optional) return "";
      for (std::size_t i = 0; i < node.children.size(); ++i)
        if (missing(node.children[i], state.children[i]).empty()) return "";
      return usageText(node);
  }
  return "";
}

const CommandEntry* findCommand(const Node& node, const std::string& word) {
  for (const CommandEntry& entry : node.commands)
    if (entry.word == word) return &entry;
  return nullptr;
}

ParseStop failure(std::string message, const Level& level) {
  return ParseStop{ParseStop::Kind::Failure, &level, std::move(message)};
}

std::string unusableWordMessage(const std::string& text, bool optionLike) {
  return (optionLike ? "Invalid option `" : "Invalid argument `") + text + "'";
}

// The number of single-character insertions, deletions, replacements and swaps of two neighbours
// that turn `a` into `b`.
std::size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

// The command word of the level's grammar that is still to come.
const Node* pendingCommand(const Node& node, const NodeState& state) {
  if (node.kind == NodeKind::Command) return state.taken == 0 ? &node : nullptr;
  if (node.kind == NodeKind::Choice && state.chosen >= 0)
    return pendingCommand(node.children[state.chosen], state.children[state.chosen]);
  for (std::size_t i = 0; i < node.children.size(); ++i)
    if (const Node* found = pendingCommand(node.children[i], state.children[i])) return found;
  return nullptr;
}

// " (did you mean `lint'?)" for a word a typing slip away from one command word (at most two slips,
// one for words of up to four letters); nothing when no word, or several, are that near.
std::string commandSuggestion(const Node& commands, const std::string& text) {
  const std::size_t allowed = text.size() <= 4 ? 1 : 2;
  const CommandEntry* nearest = nullptr;
  std::size_t best = allowed + 1;
  bool tie = false;
  for (const CommandEntry& entry : commands.commands) {
    std::size_t distance = editDistance(text, entry.word);
    if (distance < best) {
      best = distance;
      nearest = &entry;
      tie = false;
    } else if (distance == best) {
      tie = true;
    }
  }
  if (nearest == nullptr || tie) return "";
  return " (did you mean `" + nearest->word + "'?)";
}

bool looksLikeOption(const std::string& text) { return text.size() > 1 && text[0] == '-'; }

// The option of the grammar (not of its nested levels) that the word names, if any.
const Node* optionNamed(const Node& node, const OptionWord& word) {
  if (node.kind == NodeKind::Option) return namesMatch(node, word) ? &node : nullptr;
  for (const Node& child : node.children)
    if (const Node* found = optionNamed(child, word)) return found;
  return nullptr;
}

// The message on a line that fails because an option was given after the command word of its
// level ("lint --config alt.yaml 'rtl/*.vhd'"): the word that cannot be used is only its victim.
std::string misplacedMessage(const OptionWord& word, const std::string& value, const Level& level,
                             const std::string& commandWord) {
  std::string example = level.path.empty() ? "" : level.path + " ";
  example += word.typed() + " " + value + " " + commandWord + " ...";
  return "Misplaced option `" + word.typed() + "': it goes before the command word `" + commandWord + "' (" +
         example + ")";
}

class LevelParser {
 public:
  // `misplaced` gathers, for all levels, the failure to report on the first option taken after its
  // level's command word; `enclosing` is the level whose command word opened this one.
  LevelParser(const Level& level, Words& words, ParsedLevel& out, std::optional<ParseStop>& misplaced,
              const LevelParser* enclosing = nullptr)
      : level_(level),
        words_(words),
        out_(out),
        state_(initialState(level.grammar)),
        misplaced_(misplaced),
        enclosing_(enclosing) {
    out_.level = &level;
  }

  // Takes words until the level can use no more; the rest stay for the enclosing level.
  std::optional<ParseStop> run() {
    while (!words_.empty()) {
      const Word& word = words_.front();
      if (!allPositional_ && !word.bundled && word.text == "--") {
        words_.pop_front();
        allPositional_ = true;
        continue;
      }
      bool optionLike = word.bundled || (!allPositional_ && looksLikeOption(word.text));
      Step step = optionLike ? takeOption() : takeWord();
      if (step.stop) return step.stop;
      if (step.taken) continue;
      const Level* reportAt = words_.front().rejectedBy ? words_.front().rejectedBy : &level_;
      if (!missing(level_.grammar, state_).empty()) {
        if (std::optional<ParseStop> stop = optionLike ? enclosingOption() : std::nullopt) return stop;
        std::string message = unusableWordMessage(words_.front().text, optionLike);
        if (const Node* commands = optionLike ? nullptr : pendingCommand(level_.grammar, state_))
          message += commandSuggestion(*commands, words_.front().text);
        return failure(std::move(message), *reportAt);
      }
      words_.front().rejectedBy = reportAt;
      return std::nullopt;
    }
    std::string needed = missing(level_.grammar, state_);
    if (!needed.empty()) return failure("Missing: " + needed, level_);
    return std::nullopt;
  }

 private:
  struct Step {
    bool taken = false;
    std::optional<ParseStop> stop;
  };

  // The option of an enclosing level that the front word names, where this level cannot end and so
  // cannot hand the word back ("ctags --config alt.yaml -R"), as a misplaced option.
  std::optional<ParseStop> enclosingOption() const {
    OptionWord word = splitOptionWord(words_.front().text, words_.front().bundled);
    if (optionNamed(level_.grammar, word) != nullptr) return std::nullopt;
    for (const LevelParser* level = enclosing_; level != nullptr; level = level->enclosing_) {
      const Node* option = optionNamed(level->level_.grammar, word);
      if (option == nullptr) continue;
      std::string value = word.attached ? *word.attached : words_.size() > 1 ? words_[1].text : option->metavar;
      return failure(misplacedMessage(word, value, level->level_, level->out_.commandWord), level->level_);
    }
    return std::nullopt;
  }

  Step takeOption() {
    OptionWord word = splitOptionWord(words_.front().text, words_.front().bundled);
    const Node* node = claim(level_.grammar, state_, [&](const Node& item, const NodeState& itemState) {
      bool named = item.kind == NodeKind::Help || item.kind == NodeKind::Flag || item.kind == NodeKind::Option;
      return named && itemState.taken == 0 && namesMatch(item, word);
    });
    if (node == nullptr) return {};
    words_.pop_front();
    switch (node->kind) {
      case NodeKind::Help:
        return {true, ParseStop{ParseStop::Kind::Help, &level_, ""}};
      case NodeKind::Flag:
        if (word.attached) {
          if (word.isLong) return {true, failure("Option `" + word.typed() + "' takes no value", level_)};
          words_.push_front(Word{"-" + *word.attached, true});
        }
        out_.flags.push_back(node->key());
        return {true, std::nullopt};
      default:
        break;
    }
    std::string value;
    if (word.attached) {
      value = *word.attached;
    } else if (words_.empty()) {
      return {true, failure("The option `" + word.typed() + "' expects an argument.", level_)};
    } else {
      value = words_.front().text;
      words_.pop_front();
    }
    if (out_.command && !misplaced_) misplaced_ = failure(misplacedMessage(word, value, level_, out_.commandWord), level_);
    if (node->check != nullptr) {
      if (std::optional<std::string> rejection = node->check(value))
        return {true, failure("option " + word.typed() + ": " + *rejection, level_)};
    }
    out_.options.emplace_back(node->key(), std::move(value));
    return {true, std::nullopt};
  }

  Step takeWord() {
    const std::string text = words_.front().text;
    const Node* node = claim(level_.grammar, state_, [&](const Node& item, const NodeState& itemState) {
      if (item.kind == NodeKind::Argument) return item.many || itemState.taken == 0;
      if (item.kind == NodeKind::Command) return itemState.taken == 0 && findCommand(item, text) != nullptr;
      return false;
    });
    if (node == nullptr) return {};
    words_.pop_front();
    if (node->kind == NodeKind::Argument) {
      out_.arguments.emplace_back(node->metavar, text);
      return {true, std::nullopt};
    }
    const CommandEntry* entry = findCommand(*node, text);
    out_.commandWord = text;
    out_.command = std::make_unique<ParsedLevel>();
    LevelParser nested(*entry->level, words_, *out_.command, misplaced_, this);
    return {true, nested.run()};
  }

  const Level& level_;
  Words& words_;
  ParsedLevel& out_;
  NodeState state_;
  std::optional<ParseStop>& misplaced_;
  const LevelParser* enclosing_;
  bool allPositional_ = false;
};

}  // namespace

ParseOutcome parseArguments(const Level& top, const std::vector<std::string>& words) {
  Words pending;
  for (const std::string& word : words) pending.push_back(Word{word});
  ParsedLevel parsed;
  std::optional<ParseStop> misplaced;
  LevelParser parser(top, pending, parsed, misplaced);
  if (std::optional<ParseStop> stop = parser.run()) return *stop;
  // An option goes before the command word of its level, whether or not the command could have
  // ended before it: one rule for every command.
  if (misplaced) return *misplaced;
  if (!pending.empty()) {
    const Word& word = pending.front();
    return failure(unusableWordMessage(word.text, looksLikeOption(word.text)),
                   word.rejectedBy ? *word.rejectedBy : top);
  }
  return parsed;
}

}  // namespace corvane::app::cli
