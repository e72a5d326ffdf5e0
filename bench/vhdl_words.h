#pragma once

// The words of a VHDL text as a reader of names sees them, read here on their own rather than by
// the parser, so that a benchmark of the editor's answers does not lean on what it measures:
// identifiers and punctuation, with comments, string and bit-string literals, character literals
// and abstract (decimal and based) literals left out. Extended identifiers are left out too.

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::bench {

struct Word {
  bool identifier = false;  // else one character of punctuation
  std::string key;          // lower case
  std::int64_t line = 0;    // from 0
  std::size_t column = 0;   // byte offset in the line
  std::size_t offset = 0;   // byte offset in the text
};

inline bool isWordByte(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Whether `word` is a bit-string literal's base (`x`, `ub`, `12sx`...), when a quote follows it.
inline bool isBitStringBase(std::string_view word) {
  std::size_t at = 0;
  while (at < word.size() && std::isdigit(static_cast<unsigned char>(word[at]))) ++at;
  std::string base;
  for (; at < word.size(); ++at) base += static_cast<char>(std::tolower(static_cast<unsigned char>(word[at])));
  for (std::string_view known : {"b", "o", "x", "d", "ub", "uo", "ux", "sb", "so", "sx"})
    if (base == known) return true;
  return false;
}

inline bool isReservedWord(std::string_view key) {
  static const std::string_view reserved[] = {
      "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert", "assume",
      "assume_guarantee", "attribute", "begin", "block", "body", "buffer", "bus", "case", "component",
      "configuration", "constant", "context", "cover", "default", "disconnect", "downto", "else", "elsif", "end",
      "entity", "exit", "fairness", "file", "for", "force", "function", "generate", "generic", "group", "guarded",
      "if", "impure", "in", "inertial", "inout", "is", "label", "library", "linkage", "literal", "loop", "map",
      "mod", "nand", "new", "next", "nor", "not", "null", "of", "on", "open", "or", "others", "out", "package",
      "parameter", "port", "postponed", "procedure", "process", "property", "protected", "private", "pure",
      "range", "record", "register", "reject", "release", "rem", "report", "restrict", "restrict_guarantee",
      "return", "rol", "ror", "select", "sequence", "severity", "shared", "signal", "sla", "sll", "sra", "srl",
      "strong", "subtype", "then", "to", "transport", "type", "unaffected", "units", "until", "use", "variable",
      "view", "vmode", "vprop", "vunit", "wait", "when", "while", "with", "xnor", "xor"};
  for (std::string_view word : reserved)
    if (word == key) return true;
  return false;
}

inline std::vector<Word> vhdlWords(std::string_view text) {
  std::vector<Word> words;
  std::int64_t line = 0;
  std::size_t lineStart = 0;
  auto newline = [&](std::size_t at) {
    ++line;
    lineStart = at + 1;
  };
  auto word = [&](bool identifier, std::size_t from, std::size_t to) {
    Word w{identifier, std::string(text.substr(from, to - from)), line, from - lineStart, from};
    for (char& c : w.key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    words.push_back(std::move(w));
  };
  // Skips to the closing `mark` of a quoted text, counting lines.
  auto skipQuoted = [&](std::size_t& at, char mark) {
    ++at;
    while (at < text.size() && text[at] != mark) {
      if (text[at] == '\n') newline(at);
      ++at;
    }
    if (at < text.size()) ++at;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c == '\n') {
      newline(at);
      ++at;
    } else if (text.substr(at, 2) == "--") {
      while (at < text.size() && text[at] != '\n') ++at;
    } else if (text.substr(at, 2) == "/*") {
      at += 2;
      while (at < text.size() && text.substr(at, 2) != "*/") {
        if (text[at] == '\n') newline(at);
        ++at;
      }
      at = std::min(text.size(), at + 2);
    } else if (c == '"') {
      skipQuoted(at, '"');
    } else if (c == '\\') {
      skipQuoted(at, '\\');
    } else if (c == '\'') {
      // A character literal, unless the tick follows a name or a closing bracket (an attribute).
      const bool afterName = !words.empty() && ((words.back().identifier && !isReservedWord(words.back().key)) ||
                                                words.back().key == ")" || words.back().key == "]");
      if (!afterName && at + 2 < text.size() && text[at + 2] == '\'') {
        at += 3;
      } else {
        word(false, at, at + 1);
        ++at;
      }
    } else if (std::isdigit(c)) {
      // An abstract literal: digits, underscores, a point, a based part and an exponent.
      while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '_' ||
                                  text[at] == '.'))
        ++at;
      if (at < text.size() && (text[at] == '#' || text[at] == ':')) {
        const char mark = text[at];
        std::size_t close = at + 1;
        while (close < text.size() && (isWordByte(static_cast<unsigned char>(text[close])) || text[close] == '.'))
          ++close;
        if (close < text.size() && text[close] == mark) at = close + 1;
      }
      if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
          at = exponent;
          while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
        }
      }
      // A bit-string literal with a width (`12ux"F"`): its base and its text.
      std::size_t end = at;
      while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
      if (end < text.size() && text[end] == '"' && end > at) {
        at = end;
        skipQuoted(at, '"');
      }
    } else if (isWordByte(c)) {
      std::size_t end = at;
      while (end < text.size() && isWordByte(static_cast<unsigned char>(text[end]))) ++end;
      if (end < text.size() && text[end] == '"' && isBitStringBase(text.substr(at, end - at))) {
        at = end;
        skipQuoted(at, '"');
      } else {
        word(true, at, end);
        at = end;
      }
    } else {
      if (!std::isspace(c)) word(false, at, at + 1);
      ++at;
    }
  }
  return words;
}

}  // namespace corvane::bench
