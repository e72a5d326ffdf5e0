#include "parser/kernel/error.h"

#include <algorithm>

#include "text/utf8.h"

namespace corvane::parser {
namespace {

std::string_view slice(const Unexpected& u, std::string_view text) {
  return text.substr(u.off, text::bytesOfCodePoints(text, u.off, u.ncp));
}

int kindRank(const Unexpected& u) {
  switch (u.kind) {
    case Unexpected::Chunk: return 0;
    case Unexpected::Label:
    case Unexpected::ReservedWord: return 1;
    default: return 2;
  }
}

std::string unexpectedText(const Unexpected& u, std::string_view text) {
  switch (u.kind) {
    case Unexpected::Chunk: return std::string(slice(u, text));
    case Unexpected::Label: return itemInfo(u.label).text;
    case Unexpected::ReservedWord: return reservedWordLabelText(slice(u, text));
    default: return {};
  }
}

// The column where a reserved word begins on the error's line. The error may stand right after the
// word, at it, or before the white space ahead of it; a stretch with a tab or a line break between
// the two leaves the error's own column (0).
uint32_t columnOfWord(const Err& e, std::string_view text) {
  const uint32_t from = std::min(e.unexpected.off, e.at.off);
  const uint32_t to = std::max(e.unexpected.off, e.at.off);
  if (to > text.size()) return 0;
  std::string_view between = text.substr(from, to - from);
  if (between.find_first_of("\t\n\r") != std::string_view::npos) return 0;
  const uint32_t apart = text::codePointCount(between);
  if (e.unexpected.off >= e.at.off) return e.at.col + apart;
  return e.at.col > apart ? e.at.col - apart : 0;
}

}  // namespace

bool greaterUnexpected(const Unexpected& a, const Unexpected& b, std::string_view text) {
  if (b.kind == Unexpected::None) return a.kind != Unexpected::None;
  if (a.kind == Unexpected::None) return false;
  int ra = kindRank(a), rb = kindRank(b);
  if (ra != rb) return ra > rb;
  if (ra == 2) return false;
  // Two chunks from one place: the shorter is a prefix of the longer, which sorts after it.
  if (a.kind == Unexpected::Chunk && b.kind == Unexpected::Chunk && a.off == b.off) return a.ncp > b.ncp;
  // Input chunks compare as slices of the text: UTF-8 byte order is code point order.
  if (a.kind == Unexpected::Chunk && b.kind == Unexpected::Chunk) return slice(a, text) > slice(b, text);
  // The same word at one place, or the same label, has the same text: neither is greater.
  if (a.kind == b.kind && a.kind == Unexpected::ReservedWord && a.off == b.off && a.ncp == b.ncp) return false;
  if (a.kind == b.kind && a.kind == Unexpected::Label && a.label == b.label) return false;
  return unexpectedText(a, text) > unexpectedText(b, text);
}

std::string reservedWordLabelText(std::string_view word) {
  std::string out = "reserved word \"";
  bool afterEscape = false;
  for (uint32_t i = 0; i < word.size();) {
    uint32_t len;
    char32_t c = text::decodeAt(word, i, len);
    i += len;
    if (c > 0x7F) {
      out += '\\';
      out += std::to_string(static_cast<uint32_t>(c));
      afterEscape = true;
      continue;
    }
    if (afterEscape && c >= '0' && c <= '9') out += "\\&";
    out += static_cast<char>(c);
    afterEscape = false;
  }
  out += '"';
  return out;
}

ParseError materialize(const Err& e, std::string_view text) {
  ParseError out;
  out.offset = e.at.off;
  out.line = e.at.line;
  out.col = e.at.col;
  out.isMessage = e.isMessage;
  if (e.isMessage) {
    for (unsigned i = 0; i < kMaxMessages; ++i)
      if ((e.messages >> i) & 1) out.messages.push_back(messageText(static_cast<MessageId>(i)));
    std::sort(out.messages.begin(), out.messages.end());
    out.messages.erase(std::unique(out.messages.begin(), out.messages.end()), out.messages.end());
    return out;
  }
  switch (e.unexpected.kind) {
    case Unexpected::None: break;
    case Unexpected::Chunk:
      out.unexpected = ErrorItem{ItemKind::Token, unexpectedText(e.unexpected, text)};
      out.unexpectedCodePoints = e.unexpected.ncp;
      break;
    case Unexpected::ReservedWord:
      out.unexpected = ErrorItem{ItemKind::Label, unexpectedText(e.unexpected, text)};
      out.unexpectedCol = columnOfWord(e, text);
      // The parser places the error right after the word, so that it outweighs the failures at
      // its start; it is shown at the word.
      if (e.at.off > e.unexpected.off && out.unexpectedCol != 0) {
        out.offset = e.unexpected.off;
        out.col = out.unexpectedCol;
        out.unexpectedCol = 0;
      }
      out.unexpectedCodePoints = e.unexpected.ncp;
      break;
    case Unexpected::Label:
      out.unexpected = ErrorItem{ItemKind::Label, unexpectedText(e.unexpected, text)};
      break;
    case Unexpected::EndOfInput: out.unexpected = ErrorItem{ItemKind::EndOfInput, ""}; break;
  }
  std::vector<ItemId> ids;
  e.expected.forEach([&](ItemId id) { ids.push_back(id); });
  std::sort(ids.begin(), ids.end(), [](ItemId a, ItemId b) { return compareItems(a, b) < 0; });
  for (ItemId id : ids) out.expected.push_back(ErrorItem{itemInfo(id).kind, itemInfo(id).text});
  if (e.expectedName.bytes != 0)
    out.expected.push_back(
        ErrorItem{ItemKind::Token, std::string(text.substr(e.expectedName.off, e.expectedName.bytes))});
  return out;
}

}  // namespace corvane::parser
