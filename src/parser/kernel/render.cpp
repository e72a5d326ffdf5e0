/*
 * Turns parse errors into message text. A message error prints its own texts, while any other
 * prints what was met and what was expected, each item worded by the same function. Alternatives
 * are sorted and stripped of duplicates, so the output does not depend on the order in which they
 * were gathered.
 */
#include "parser/kernel/render.h"

#include <algorithm>
#include <string_view>

#include "text/control_characters.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

// Needs at least one text. Three give "a, b, or c", two give "a or b" without a comma.
std::string orList(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  if (texts.size() == 1) return texts[0];
  if (texts.size() == 2) return texts[0] + " or " + texts[1];
  std::string out;
  for (size_t i = 0; i + 1 < texts.size(); ++i) out += texts[i] + ", ";
  return out + "or " + texts.back();
}

// A run of characters between double quotes, each character that would garble the line as "<name>".
std::string quotedRun(std::string_view run) { return "\"" + text::withControlCharactersNamed(run) + "\""; }

}  // namespace

std::string errorItemText(const ErrorItem& item) {
  switch (item.kind) {
    case ItemKind::Label: return item.text;
    case ItemKind::EndOfInput: return "end of input";
    case ItemKind::Token: break;
  }
  const std::string& t = item.text;
  uint32_t len = 0;
  char32_t first = t.empty() ? 0 : text::decodeAt(t, 0, len);
  // The first code point spans the whole text, so this is a single character, named if it is a
  // control character and otherwise put in single quotes.
  if (!t.empty() && len == t.size()) {
    if (const char* name = text::controlCharacterName(first)) return name;
    return "'" + t + "'";
  }
  // Two code points, so the single-character case above does not catch it.
  if (t == "\r\n") return "crlf newline";
  return quotedRun(t);
}

std::string parseErrorText(const ParseError& e) {
  if (e.isMessage) {
    if (e.messages.empty()) return "unknown fancy parse error\n";
    std::vector<std::string> msgs = e.messages;
    std::sort(msgs.begin(), msgs.end());
    msgs.erase(std::unique(msgs.begin(), msgs.end()), msgs.end());
    std::string out;
    for (const std::string& m : msgs) out += m + "\n";
    return out;
  }
  if (!e.unexpected && e.expected.empty()) return "unknown parse error\n";
  std::string out;
  if (e.unexpected) out += "unexpected " + errorItemText(*e.unexpected) + "\n";
  if (!e.expected.empty()) {
    std::vector<std::string> texts;
    for (const ErrorItem& item : e.expected) texts.push_back(errorItemText(item));
    out += "expecting " + orList(std::move(texts)) + "\n";
  }
  return out;
}

// Since the text ends in a line feed, the result ends in a space.
std::string parseErrorLine(const ParseError& e) {
  std::string t = parseErrorText(e);
  std::replace(t.begin(), t.end(), '\n', ' ');
  return t;
}

}  // namespace corvane::parser
