/*
 * Names characters by table lookup up to space and by single tests above it, then uses those names
 * to rewrite a text one decoded character at a time. Characters without a name are copied as their
 * original bytes, so nothing is encoded again.
 */
#include "text/control_characters.h"

#include "text/utf8.h"

namespace corvane::text {
namespace {

// Indexed by code point from 0 to 32, so the order of entries matters: 27 gives "escape".
const char* const kControlNames[33] = {
    "null", "start of heading", "start of text", "end of text", "end of transmission", "enquiry",
    "acknowledge", "bell", "backspace", "tab", "newline", "vertical tab", "form feed", "carriage return",
    "shift out", "shift in", "data link escape", "device control one", "device control two",
    "device control three", "device control four", "negative acknowledge", "synchronous idle",
    "end of transmission block", "cancel", "end of medium", "substitute", "escape", "file separator",
    "group separator", "record separator", "unit separator", "space"};

}  // namespace

// Of the controls above delete only "next line" is named: the others are no line break anywhere.
const char* controlCharacterName(char32_t c) {
  if (c <= 32) return kControlNames[c];
  if (c == 127) return "delete";
  if (c == 0x85) return "next line";
  if (c == 160) return "non-breaking space";
  return nullptr;
}

std::string withControlCharactersNamed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (uint32_t i = 0, len = 0; i < text.size(); i += len) {
    // The loop advances by `len`, which starts at 0, so each decode must set it to at least 1.
    const char32_t c = decodeAt(text, i, len);
    const char* name = c == ' ' ? nullptr : controlCharacterName(c);
    if (name != nullptr)
      out.append("<").append(name).append(">");
    else
      out.append(text.substr(i, len));
  }
  return out;
}

}  // namespace corvane::text
