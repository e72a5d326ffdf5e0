#include "app/ctags/fatal_error_text.h"

#include "app/common/quoted_text.h"
#include "parser/kernel/utf8.h"

namespace corvane::app {

namespace {

// A non-empty text: its first character as a character literal, the rest as a string literal.
std::string nonEmptyText(const std::string& text) {
  uint32_t length = 0;
  char32_t first = parser::decodeAt(text, 0, length);
  return "(" + quotedCharacter(first) + " :| " + quotedText(std::string_view(text).substr(length)) + ")";
}

std::string itemText(const parser::ErrorItem& item) {
  if (item.kind == parser::ItemKind::EndOfInput || item.text.empty()) return "EndOfInput";
  return (item.kind == parser::ItemKind::Token ? "Tokens " : "Label ") + nonEmptyText(item.text);
}

std::string positionText(const std::string& sourceName, const parser::ParseError& error) {
  return "(SourcePos {sourceName = " + quotedText(sourceName) + ", sourceLine = Pos " + std::to_string(error.line) +
         ", sourceColumn = Pos " + std::to_string(error.col) + "} :| [])";
}

}  // namespace

std::string parseErrorText(const std::string& sourceName, const parser::ParseError& error) {
  std::string items;
  if (error.isMessage) {
    for (const std::string& message : error.messages)
      items += (items.empty() ? "" : ",") + ("ErrorFail " + quotedText(message));
    return "FancyError " + positionText(sourceName, error) + " (fromList [" + items + "])";
  }
  for (const parser::ErrorItem& item : error.expected) items += (items.empty() ? "" : ",") + itemText(item);
  std::string unexpected = "Nothing";
  if (error.unexpected) {
    std::string item = itemText(*error.unexpected);
    unexpected = item == "EndOfInput" ? "(Just EndOfInput)" : "(Just (" + item + "))";
  }
  return "TrivialError " + positionText(sourceName, error) + " " + unexpected + " (fromList [" + items + "])";
}

}  // namespace corvane::app
