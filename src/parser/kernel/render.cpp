#include "parser/kernel/render.h"

#include <algorithm>
#include <string_view>

#include "text/utf8.h"

namespace corvane::parser {
namespace {

const char* const kControlNames[33] = {
    "null", "start of heading", "start of text", "end of text", "end of transmission", "enquiry",
    "acknowledge", "bell", "backspace", "tab", "newline", "vertical tab", "form feed", "carriage return",
    "shift out", "shift in", "data link escape", "device control one", "device control two",
    "device control three", "device control four", "negative acknowledge", "synchronous idle",
    "end of transmission block", "cancel", "end of medium", "substitute", "escape", "file separator",
    "group separator", "record separator", "unit separator", "space"};

std::string orList(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  if (texts.size() == 1) return texts[0];
  if (texts.size() == 2) return texts[0] + " or " + texts[1];
  std::string out;
  for (size_t i = 0; i + 1 < texts.size(); ++i) out += texts[i] + ", ";
  return out + "or " + texts.back();
}

// The name of a character that would garble a message line (a control character, delete or the
// non-breaking space), or null for one that shows as itself. Space is named only on its own. Of
// the controls above delete only "next line" is named: the others are no line break anywhere.
const char* controlCharacterName(char32_t c) {
  if (c < 32) return kControlNames[c];
  if (c == 127) return "delete";
  if (c == 0x85) return "next line";
  if (c == 160) return "non-breaking space";
  return nullptr;
}

// A run of characters between double quotes, each character that would garble the line as "<name>".
std::string quotedRun(std::string_view run) { return "\"" + withControlCharactersNamed(run) + "\""; }

}  // namespace

std::string withControlCharactersNamed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (uint32_t i = 0, len = 0; i < text.size(); i += len) {
    const char* name = controlCharacterName(text::decodeAt(text, i, len));
    if (name != nullptr)
      out.append("<").append(name).append(">");
    else
      out.append(text.substr(i, len));
  }
  return out;
}

std::string errorItemText(const ErrorItem& item) {
  switch (item.kind) {
    case ItemKind::Label: return item.text;
    case ItemKind::EndOfInput: return "end of input";
    case ItemKind::Token: break;
  }
  const std::string& t = item.text;
  uint32_t len = 0;
  char32_t first = t.empty() ? 0 : text::decodeAt(t, 0, len);
  if (!t.empty() && len == t.size()) {
    if (first == ' ') return kControlNames[first];
    if (const char* name = controlCharacterName(first)) return name;
    return "'" + t + "'";
  }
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

char32_t newlineToSpace(char32_t c) { return c == U'\n' ? U' ' : c; }

std::string parseErrorLine(const ParseError& e) {
  std::string t = parseErrorText(e);
  std::replace(t.begin(), t.end(), '\n', ' ');
  return t;
}

}  // namespace corvane::parser
