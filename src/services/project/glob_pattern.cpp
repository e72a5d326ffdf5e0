#include "services/project/glob_pattern.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "text/utf8.h"

namespace corvane::services {
namespace {

using Token = GlobPattern::Token;
using Kind = Token::Kind;
using CharClass = GlobPattern::CharClass;
using NumberRange = GlobPattern::NumberRange;

// Above this many cells the matcher's table would be unreasonably large; such
// a pattern and path are taken not to match.
constexpr std::size_t kMaxMatchCells = std::size_t{1} << 26;

constexpr std::array<std::string_view, 12> kClassNames = {"alnum", "alpha", "blank", "cntrl", "digit", "graph",
                                                          "lower", "print", "punct", "space", "upper", "xdigit"};

bool inNamedClass(std::size_t index, char32_t c) {
  if (c >= 0x80) return false;
  bool upper = c >= 'A' && c <= 'Z';
  bool lower = c >= 'a' && c <= 'z';
  bool digit = c >= '0' && c <= '9';
  bool graph = c > 0x20 && c < 0x7F;
  switch (index) {
    case 0: return upper || lower || digit;
    case 1: return upper || lower;
    case 2: return c == ' ' || c == '\t';
    case 3: return c < 0x20 || c == 0x7F;
    case 4: return digit;
    case 5: return graph;
    case 6: return lower;
    case 7: return graph || c == ' ';
    case 8: return graph && !upper && !lower && !digit;
    case 9: return c == ' ' || (c >= '\t' && c <= '\r');
    case 10: return upper;
    case 11: return digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    default: return false;
  }
}

bool classContains(const CharClass& token, char32_t c) {
  bool found = false;
  for (const auto& range : token.ranges) {
    if (c >= range.first && c <= range.last) found = true;
  }
  for (std::size_t i = 0; i < kClassNames.size() && !found; ++i) {
    if ((token.namedClasses >> i) & 1U) found = inNamedClass(i, c);
  }
  return found != token.negated;
}

// Reads a bracket expression that starts at text[start] == '['; returns the
// position after its ']' or nothing when it is malformed.
std::optional<std::size_t> readClass(std::string_view text, std::size_t start, CharClass& token) {
  std::size_t i = start + 1;
  if (i < text.size() && (text[i] == '!' || text[i] == '^')) {
    token.negated = true;
    ++i;
  }
  bool first = true;
  while (i < text.size()) {
    if (text[i] == ']' && !first) return i + 1;
    first = false;
    if (text.substr(i).starts_with("[:")) {
      std::size_t close = text.find(":]", i + 2);
      if (close == std::string_view::npos) return std::nullopt;
      std::string_view name = text.substr(i + 2, close - i - 2);
      std::size_t index = 0;
      while (index < kClassNames.size() && kClassNames[index] != name) ++index;
      if (index == kClassNames.size()) return std::nullopt;
      token.namedClasses |= static_cast<std::uint16_t>(1U << index);
      i = close + 2;
      continue;
    }
    std::size_t length = 0;
    char32_t low = text::decodeLenientAt(text, i, length);
    i += length;
    char32_t high = low;
    if (i + 1 < text.size() && text[i] == '-' && text[i + 1] != ']') {
      std::size_t highLength = 0;
      high = text::decodeLenientAt(text, i + 1, highLength);
      i += 1 + highLength;
    }
    token.ranges.push_back({low, high});
  }
  return std::nullopt;
}

std::string stripLeadingZeros(std::string_view digits) {
  std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

// Reads "<low-high>" with optional digit runs on either side.
std::optional<std::size_t> readNumberRange(std::string_view text, std::size_t start, NumberRange& token) {
  std::size_t close = text.find('>', start);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view inside = text.substr(start + 1, close - start - 1);
  std::size_t dash = inside.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::string_view low = inside.substr(0, dash);
  std::string_view high = inside.substr(dash + 1);
  for (std::string_view part : {low, high}) {
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
    }
  }
  if (!low.empty()) token.low = stripLeadingZeros(low);
  if (!high.empty()) token.high = stripLeadingZeros(high);
  return close + 1;
}

// Compares two digit strings without leading zeros by value.
int compareNumbers(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

bool numberInRange(const NumberRange& token, std::string_view digits) {
  std::string value = stripLeadingZeros(digits);
  if (!token.low.empty() && compareNumbers(value, token.low) < 0) return false;
  if (!token.high.empty() && compareNumbers(value, token.high) > 0) return false;
  return true;
}

bool isByte(const std::vector<Token>& tokens, char c) {
  return !tokens.empty() && tokens.back().kind == Kind::Byte && tokens.back().byte == c;
}

// Appends a token, dropping what counts for nothing: a "/" after "/" or
// after "**/", a "./" component, and a "*" after "*".
void append(std::vector<Token>& tokens, Token token) {
  if (token.kind == Kind::Byte && token.byte == '/') {
    if (!tokens.empty() && (isByte(tokens, '/') || tokens.back().kind == Kind::AnyDirs)) return;
    if (isByte(tokens, '.')) {
      std::size_t before = tokens.size() - 1;
      bool dotStartsComponent = before == 0 || tokens[before - 1].kind == Kind::AnyDirs ||
                                (tokens[before - 1].kind == Kind::Byte && tokens[before - 1].byte == '/');
      if (dotStartsComponent) {
        tokens.pop_back();
        return;
      }
    }
  }
  if (token.kind == Kind::AnyRun && !tokens.empty() && tokens.back().kind == Kind::AnyRun) return;
  tokens.push_back(token);
}

// Reads the construct at text[start] with `read`; when it is well formed, appends it to `table` and
// its token, which names it there, to the pattern's tokens, and gives the position after it.
template <class Construct>
std::optional<std::size_t> readBracketed(std::string_view text, std::size_t start, Kind kind,
                                         std::optional<std::size_t> (*read)(std::string_view, std::size_t, Construct&),
                                         std::vector<Construct>& table, std::vector<Token>& tokens) {
  Construct construct;
  std::optional<std::size_t> next = read(text, start, construct);
  if (!next) return std::nullopt;
  append(tokens, Token{kind, 0, static_cast<std::uint32_t>(table.size())});
  table.push_back(std::move(construct));
  return next;
}

}  // namespace

const std::shared_ptr<const GlobPattern::Compiled>& GlobPattern::empty() {
  static const auto none = std::make_shared<const Compiled>();
  return none;
}

GlobPattern GlobPattern::compile(std::string_view text) {
  Compiled pattern;
  pattern.text = std::string(text);
  std::vector<Token>& tokens = pattern.tokens;
  tokens.reserve(text.size());  // at most one token per byte, and never more room than that
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    bool componentStart = i == 0 || text[i - 1] == '/';
    if (c == '*' && componentStart && text.substr(i).starts_with("**/")) {
      append(tokens, Token{Kind::AnyDirs});
      i += 3;
    } else if (c == '*') {
      append(tokens, Token{Kind::AnyRun});
      ++i;
    } else if (c == '?') {
      append(tokens, Token{Kind::AnyChar});
      ++i;
    } else if (c == '[' || c == '<') {
      std::optional<std::size_t> next = c == '[' ? readBracketed(text, i, Kind::Class, readClass, pattern.classes, tokens)
                                                 : readBracketed(text, i, Kind::NumberRange, readNumberRange,
                                                                 pattern.numberRanges, tokens);
      if (next) {
        i = *next;
      } else {
        append(tokens, Token{Kind::Byte, c});
        ++i;
      }
    } else {
      append(tokens, Token{Kind::Byte, c});
      ++i;
    }
  }
  const auto literal = std::find_if(tokens.begin(), tokens.end(), [](const Token& token) { return token.kind != Kind::Byte; });
  pattern.literalBytes = static_cast<std::size_t>(literal - tokens.begin());
  // Up to a "/": a component begins at the same place in the path, as the matcher reads it.
  for (std::size_t i = pattern.literalBytes; i > 0; --i) {
    if (tokens[i - 1].byte == '/') {
      pattern.passedOver = i;
      break;
    }
  }
  pattern.anyDirsThenOneName =
      tokens.size() >= 2 && tokens.front().kind == Kind::AnyDirs &&
      std::none_of(tokens.begin() + 1, tokens.end(), [](const Token& token) {
        return token.kind == Kind::AnyDirs || (token.kind == Kind::Byte && token.byte == '/');
      });
  GlobPattern compiled;
  compiled.compiled_ = std::make_shared<const Compiled>(std::move(pattern));
  return compiled;
}

void GlobPattern::fillReach(std::string_view path, std::span<const Token> tokens, char* reach) const {
  const std::size_t width = tokens.size() + 1;
  const std::size_t rows = path.size() + 1;
  std::fill(reach, reach + rows * width, char{0});
  auto mark = [&](std::size_t pos, std::size_t token) { reach[pos * width + token] = 1; };
  mark(0, 0);

  for (std::size_t pos = 0; pos < rows; ++pos) {
    bool componentStart = pos == 0 || path[pos - 1] == '/';
    bool hiddenStart = componentStart && pos < path.size() && path[pos] == '.';
    for (std::size_t t = 0; t < tokens.size(); ++t) {
      if (!reach[pos * width + t]) continue;
      const Token& token = tokens[t];
      bool atEnd = pos == path.size();
      switch (token.kind) {
        case Kind::Byte:
          if (!atEnd && path[pos] == token.byte) mark(pos + 1, t + 1);
          break;
        case Kind::AnyChar:
        case Kind::Class: {
          if (atEnd || path[pos] == '/' || hiddenStart) break;
          std::size_t length = 0;
          const char32_t c = text::decodeLenientAt(path, pos, length);
          if (token.kind == Kind::AnyChar || classContains(compiled_->classes[token.at], c)) {
            mark(pos + length, t + 1);
          }
          break;
        }
        case Kind::AnyRun:
          if (hiddenStart) break;
          mark(pos, t + 1);
          if (!atEnd && path[pos] != '/') mark(pos + 1, t);
          break;
        case Kind::AnyDirs: {
          mark(pos, t + 1);
          if (atEnd || hiddenStart || path[pos] == '/') break;
          std::size_t slash = path.find('/', pos);
          if (slash != std::string_view::npos) mark(slash + 1, t);
          break;
        }
        case Kind::NumberRange: {
          std::size_t end = pos;
          while (end < path.size() && path[end] >= '0' && path[end] <= '9') {
            ++end;
            if (numberInRange(compiled_->numberRanges[token.at], path.substr(pos, end - pos))) mark(end, t + 1);
          }
          break;
        }
      }
    }
  }
}

std::vector<char> GlobPattern::reachableAtEnd(std::string_view path, std::size_t firstToken) const {
  const std::span<const Token> tokens = std::span<const Token>(compiled_->tokens).subspan(firstToken);
  const std::size_t width = tokens.size() + 1;
  const std::size_t rows = path.size() + 1;
  if (rows * width > kMaxMatchCells) return std::vector<char>(width, 0);
  std::vector<char> reach(rows * width);
  fillReach(path, tokens, reach.data());
  return std::vector<char>(reach.end() - static_cast<std::ptrdiff_t>(width), reach.end());
}

// A walk asks this of every name it meets: short ones are run on the stack.
bool GlobPattern::reachesEnd(std::string_view path, std::size_t firstToken) const {
  std::span<const Token> tokens = std::span<const Token>(compiled_->tokens).subspan(firstToken);
  if ((path.size() + 1) * (tokens.size() + 1) > kMaxMatchCells) return false;
  // The libraries' patterns of a project mostly begin with their directories, which most paths
  // asked about do not: those are told apart by their first bytes.
  if (const std::size_t literal = compiled_->literalBytes; firstToken == 0 && literal > 0) {
    if (path.size() < literal) return false;
    for (std::size_t i = 0; i < literal; ++i)
      if (path[i] != tokens[i].byte) return false;
    tokens = tokens.subspan(compiled_->passedOver);
    path.remove_prefix(compiled_->passedOver);
  }
  const std::size_t cells = (path.size() + 1) * (tokens.size() + 1);
  std::array<char, 1024> small;
  std::vector<char> large;
  char* reach = small.data();
  if (cells > small.size()) {
    large.resize(cells);
    reach = large.data();
  }
  fillReach(path, tokens, reach);
  return reach[cells - 1] != 0;
}

std::optional<std::string> GlobPattern::literalPath() const {
  std::string path;
  path.reserve(compiled_->tokens.size());
  for (const Token& token : compiled_->tokens) {
    if (token.kind != Kind::Byte) return std::nullopt;
    path += token.byte;
  }
  return path;
}

std::string GlobPattern::literalDirectories() const {
  std::string path;
  std::size_t directories = 0;
  for (const Token& token : compiled_->tokens) {
    if (token.kind != Kind::Byte) break;
    if (token.byte == '/') directories = path.size();
    path += token.byte;
  }
  path.resize(directories);
  return path;
}

namespace {

// Whether a "**/" at the start of a pattern crosses every directory of `directories` (a path of
// whole components, without its last name): it crosses none that begins with a dot, nor the
// empty one before the "/" of an absolute path.
bool anyDirsCross(std::string_view directories) {
  for (std::size_t start = 0; start < directories.size();) {
    if (directories[start] == '.' || directories[start] == '/') return false;
    std::size_t slash = directories.find('/', start);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// Whether normaliseGlobPath hands `path` back as it is, as it does the paths a walk makes: no
// repeated "/" and no "./" component.
bool isNormalGlobPath(std::string_view path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    const bool componentStart = i == 0 || path[i - 1] == '/';
    if (path[i] == '/' && i > 0 && path[i - 1] == '/') return false;
    if (componentStart && path[i] == '.' && i + 1 < path.size() && path[i + 1] == '/') return false;
  }
  return true;
}

}  // namespace

// A pattern "**/NAME", NAME without "/" (the usual "**/*.vhd"), can only match a path's last name,
// once "**/" has crossed the directories before it: only that name is run through the pattern, the
// way a search walks a tree of many files.
bool GlobPattern::matches(std::string_view path) const {
  std::string normalised;
  if (!isNormalGlobPath(path)) {
    normalised = normaliseGlobPath(path);
    path = normalised;
  }
  if (compiled_->anyDirsThenOneName) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    if (!anyDirsCross(path.substr(0, nameStart))) return false;
    return reachesEnd(path.substr(nameStart), 1);
  }
  return reachesEnd(path);
}

bool GlobPattern::mayMatchBelow(std::string_view directory) const {
  if (compiled_->anyDirsThenOneName && !directory.empty()) return anyDirsCross(normaliseGlobPath(std::string(directory) + "/"));
  std::vector<char> states = reachableAtEnd(normaliseGlobPath(std::string(directory) + "/"));
  for (std::size_t t = 0; t + 1 < states.size(); ++t) {
    if (states[t]) return true;
  }
  return false;
}

std::string normaliseGlobPath(std::string_view path) {
  std::string result;
  result.reserve(path.size());
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '/') {
      if (result.empty() || result.back() != '/') result += '/';
      ++i;
      continue;
    }
    bool componentStart = result.empty() || result.back() == '/';
    if (componentStart && path[i] == '.' && i + 1 < path.size() && path[i + 1] == '/') {
      i += 2;
      while (i < path.size() && path[i] == '/') ++i;
      continue;
    }
    result += path[i++];
  }
  return result;
}

}  // namespace corvane::services
