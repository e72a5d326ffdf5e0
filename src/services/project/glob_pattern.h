#pragma once

// Glob patterns over file paths.
//
// Features: "*" (any run within one path component), "?" (one character),
// "**/" (any number of whole directory levels, none included), bracket
// expressions ("[a-z]", "[!x]" or "[^x]", "[[:digit:]]"; "]" first is a
// member) and number ranges ("<1-20>", "<5->", "<-9>", "<->": a run of
// decimal digits whose value lies in the range). A malformed bracket
// expression or number range stands for its own characters.
//
// Matching: case-sensitive over the whole path; no wildcard, bracket
// expression included, matches "/" or a "." that starts a path component;
// "./" components and repeated "/" count for nothing, in the path and in
// the pattern alike.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

namespace corvane::services {

class GlobPattern {
 public:
  // Never fails: what cannot be read as a wildcard is literal text.
  static GlobPattern compile(std::string_view text);

  bool matches(std::string_view path) const;

  // Whether some path that begins with `directory` + "/" can match; used to
  // prune directory walks. `directory` is relative to the search directory.
  bool mayMatchBelow(std::string_view directory) const;

  const std::string& text() const { return compiled_->text; }

  // The one path the pattern matches when it holds no wildcard (after
  // normalisation); absent otherwise.
  std::optional<std::string> literalPath() const;
  // The directories the pattern names before its first wildcard, without a wildcard ("rtl/ip" of
  // "rtl/ip/*.vhd", after normalisation); empty when it begins with one.
  std::string literalDirectories() const;

  struct CharRange {
    char32_t first;
    char32_t last;
  };
  struct CharClass {
    bool negated = false;
    std::uint16_t namedClasses = 0;  // bit set of the named classes
    std::vector<CharRange> ranges;
  };
  struct NumberRange {
    std::string low, high;  // digit strings, empty when open
  };
  // One token per pattern character at most, so kept small: a pattern costs a few bytes per
  // character however long it is. Classes and number ranges live beside the tokens.
  struct Token {
    enum class Kind : std::uint8_t { Byte, AnyChar, AnyRun, AnyDirs, Class, NumberRange };
    Kind kind;
    char byte = 0;         // Byte
    std::uint32_t at = 0;  // Class, NumberRange: its index among the classes or the number ranges
  };

 private:
  // Runs the pattern's tokens from `firstToken` on over `path`; returns the reachable token
  // positions at its end.
  std::vector<char> reachableAtEnd(std::string_view path, std::size_t firstToken = 0) const;
  // Whether the last of those positions, the pattern's end, is reachable.
  bool reachesEnd(std::string_view path, std::size_t firstToken = 0) const;
  // Fills `reach` (a row of tokens + 1 cells for each position of `path` and its end) with the
  // positions reachable at each place.
  void fillReach(std::string_view path, std::span<const Token> tokens, char* reach) const;

  // What the pattern is compiled to, shared by its copies: the configuration's patterns are
  // handed to the index, the watcher and the queries alike, and one of megabytes is held once.
  struct Compiled {
    std::string text;
    std::vector<Token> tokens;
    std::vector<CharClass> classes;
    std::vector<NumberRange> numberRanges;
    bool anyDirsThenOneName = false;  // "**/" and then tokens that never match "/"
    // How many bytes the pattern begins with before its first wildcard (its first tokens): a path
    // that does not begin with them is not matched. Those up to their last "/" are passed over
    // before the matcher runs. Read from the tokens, as a pattern may be megabytes long.
    std::size_t literalBytes = 0;
    std::size_t passedOver = 0;
  };
  static const std::shared_ptr<const Compiled>& empty();

  std::shared_ptr<const Compiled> compiled_ = empty();
};

// Collapses repeated "/" and drops "./" components.
std::string normaliseGlobPath(std::string_view path);

}  // namespace corvane::services
