#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parser/kernel/items.h"
#include "parser/kernel/state.h"

namespace corvane::parser {

// The unexpected item of an error, kept as a reference into the input until the error is shown.
struct Unexpected {
  enum Kind : uint8_t { None, Chunk, Label, ReservedWord, EndOfInput };
  Kind kind = None;
  ItemId label = 0;   // Label
  uint32_t off = 0;   // Chunk, ReservedWord: byte offset of the first character
  uint32_t ncp = 0;   // Chunk, ReservedWord: length in code points
};

// A stretch of the input, by its first byte and its length in bytes.
struct InputRun {
  uint32_t off = 0;
  uint32_t bytes = 0;
};

// A parse error as the parser carries it. Message errors hold a bitset of message ids.
struct Err {
  State at;
  bool isMessage = false;
  Unexpected unexpected;
  ExpSet expected;
  uint64_t messages = 0;
  // A name of the input expected where another stands (the name a closing name should repeat);
  // empty for every other error. No failure sets it, so merges never meet it.
  InputRun expectedName;
};

// Whether `a` is the greater of two unexpected items at one place (a present item beats an
// absent one; chunks before labels before the end of input; then by text).
bool greaterUnexpected(const Unexpected& a, const Unexpected& b, std::string_view text);

// Merges the earlier error `b` into the newer error `a`, in place: the farther one wins; at the
// same place two plain errors unite their expected items and keep the greater unexpected item,
// a message error beats a plain one, and two message errors unite their messages. Alternatives
// merge on every failure, so the common cases stay inline and copy nothing.
inline void mergeErrorInto(Err& a, const Err& b, std::string_view text) {
  if (a.at.off != b.at.off) {
    if (b.at.off > a.at.off) a = b;
    return;
  }
  if (a.isMessage != b.isMessage) {
    if (b.isMessage) a = b;
    return;
  }
  if (a.isMessage) {
    a.messages |= b.messages;
    return;
  }
  a.expected |= b.expected;
  const Unexpected& u = b.unexpected;
  const Unexpected& v = a.unexpected;
  if (u.kind == Unexpected::None) return;
  // Two chunks from one place: the shorter is a prefix of the longer, which sorts after it.
  const bool sameChunkStart = u.kind == Unexpected::Chunk && v.kind == Unexpected::Chunk && u.off == v.off;
  if (v.kind == Unexpected::None || (sameChunkStart ? u.ncp > v.ncp : greaterUnexpected(u, v, text))) a.unexpected = u;
}

inline Err mergeErrors(const Err& a, const Err& b, std::string_view text) {
  Err out = a;
  mergeErrorInto(out, b, text);
  return out;
}

// An item of a shown error.
struct ErrorItem {
  ItemKind kind = ItemKind::Token;
  std::string text;  // token characters or label text
  bool operator==(const ErrorItem&) const = default;
};

// A parse error as the rest of the program sees it: self-contained, no reference into the input.
struct ParseError {
  uint32_t offset = 0;
  uint32_t line = 1;
  uint32_t col = 1;
  bool isMessage = false;
  std::optional<ErrorItem> unexpected;
  // The unexpected text in the input: the column on the error's line where it begins (0: the
  // error's column) and its length in code points (0 for the end of input, a label, a message).
  uint32_t unexpectedCol = 0;
  uint32_t unexpectedCodePoints = 0;
  std::vector<ErrorItem> expected;     // ascending item order, no repeats
  std::vector<std::string> messages;   // ascending, no repeats
};

ParseError materialize(const Err& e, std::string_view text);

// The text of an unexpected reserved word, with characters above U+007F escaped.
std::string reservedWordLabelText(std::string_view word);

}  // namespace corvane::parser
