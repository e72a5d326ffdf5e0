#include "services/rendering/reserved_word_case.h"

#include <cctype>

#include "parser/lexical/reserved_words.h"

namespace corvane::services {
namespace {

bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The end of the literal or extended identifier closed by `quote` that begins at `start`; a doubled
// quote stands for itself.
std::size_t closedAt(const std::string& text, std::size_t start, char quote) {
  std::size_t i = start + 1;
  while (i < text.size()) {
    if (text[i] == quote) {
      if (i + 1 < text.size() && text[i + 1] == quote) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return text.size();
}

}  // namespace

void upperCaseReservedWords(std::string& text) {
  // Whether the last token could end a name, so that an apostrophe after it begins an attribute.
  bool afterName = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"' || c == '\\') {
      i = closedAt(text, i, c);
      afterName = c == '\\';
    } else if (c == '\'') {
      if (afterName) {
        // An attribute designator (`r'range`) is a name as written.
        ++i;
        while (i < text.size() && wordChar(text[i])) ++i;
        afterName = true;
      } else {
        i = i + 2 < text.size() && text[i + 2] == '\'' ? i + 3 : i + 1;  // a character literal
        afterName = false;
      }
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // A number, based ones with their digits and exponent letters.
      while (i < text.size() && (wordChar(text[i]) || text[i] == '#' || text[i] == '.')) ++i;
      afterName = false;
    } else if (letter(c)) {
      const std::size_t start = i;
      while (i < text.size() && wordChar(text[i])) ++i;
      std::string lower = text.substr(start, i - start);
      for (char& l : lower) l = static_cast<char>(std::tolower(static_cast<unsigned char>(l)));
      const bool reserved = parser::isReservedWord(lower);
      if (reserved)
        for (std::size_t j = start; j < i; ++j) text[j] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[j])));
      afterName = !reserved;
    } else {
      afterName = c == ')' || c == ']';
      ++i;
    }
  }
}

}  // namespace corvane::services
