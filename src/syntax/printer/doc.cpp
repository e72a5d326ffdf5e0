/*
 * Builds documents as a flat token list over one shared character buffer. Every operation writes
 * through DocBuilder, apart from withCharsChanged, which edits a copy's characters; combining
 * documents therefore replays their tokens, which recomputes offsets and group distances for the
 * new buffer.
 */
#include "syntax/printer/doc.h"

#include <utility>

#include "text/utf8.h"

namespace corvane::syntax::printer {

void DocBuilder::text(std::string_view text) {
  if (text.empty()) return;
  std::string& chars = doc_.chars_;
  // Taken before the separating space is added, so that space belongs to the new token: "-b" after
  // "a-" is stored as " -b", with offset 2 and length 3.
  auto offset = static_cast<uint32_t>(chars.size());
  if (text.front() == '-' && !chars.empty() && chars.back() == '-') chars += ' ';
  chars.append(text);
  auto length = static_cast<uint32_t>(chars.size()) - offset;
  std::string_view written(chars.data() + offset, length);
  doc_.tokens_.push_back({Doc::Kind::Text, offset, length, text::codePointCount(written)});
}

void DocBuilder::character(char32_t c) {
  std::string encoded;
  text::appendUtf8(encoded, c);
  text(encoded);
}

void DocBuilder::softBreak() { doc_.tokens_.push_back({Doc::Kind::SoftBreak, 0, 0, 0}); }

void DocBuilder::openGroup() {
  openGroups_.push_back(static_cast<uint32_t>(doc_.tokens_.size()));
  doc_.tokens_.push_back({Doc::Kind::OpenGroup, 0, 0, 0});
}

void DocBuilder::closeGroup() {
  // A close without an open group is ignored.
  if (openGroups_.empty()) return;
  uint32_t open = openGroups_.back();
  openGroups_.pop_back();
  auto close = static_cast<uint32_t>(doc_.tokens_.size());
  // The distance is relative: a group opened at token 2 and closed at token 5 stores 3.
  doc_.tokens_[open].offset = close - open;
  doc_.tokens_.push_back({Doc::Kind::CloseGroup, 0, 0, 0});
}

void DocBuilder::append(const Doc& doc) {
  for (const Doc::Token& token : doc.tokens_) {
    switch (token.kind) {
      case Doc::Kind::Text:
        // Going through text() applies the hyphen rule at the seam between the two documents as
        // well.
        text(std::string_view(doc.chars_).substr(token.offset, token.length));
        break;
      case Doc::Kind::SoftBreak:
        softBreak();
        break;
      case Doc::Kind::OpenGroup:
        openGroup();
        break;
      case Doc::Kind::CloseGroup:
        closeGroup();
        break;
    }
  }
}

Doc withCharsChanged(const Doc& doc, void (*change)(std::string& chars)) {
  // The tokens are copied unchanged, so their offsets and widths hold only if `change` keeps the
  // byte and code point counts.
  Doc changed = doc;
  change(changed.chars_);
  return changed;
}

// Closes groups still open, so the tokens are balanced, and leaves the builder empty for reuse.
Doc DocBuilder::finish() {
  while (!openGroups_.empty()) closeGroup();
  return std::exchange(doc_, Doc{});
}

Doc text(std::string_view value) {
  DocBuilder out;
  out.text(value);
  return out.finish();
}

Doc character(char32_t c) {
  DocBuilder out;
  out.character(c);
  return out.finish();
}

Doc concat(const Doc& a, const Doc& b) {
  DocBuilder out;
  out.append(a);
  out.append(b);
  return out.finish();
}

Doc spacedConcat(const Doc& a, const Doc& b) {
  DocBuilder out;
  out.append(a);
  out.text(" ");
  out.append(b);
  return out.finish();
}

Doc enclose(const Doc& open, const Doc& inner, const Doc& close) { return concat(open, inner, close); }

Doc softBreak() {
  DocBuilder out;
  out.softBreak();
  return out.finish();
}

Doc group(const Doc& inner) {
  DocBuilder out;
  out.openGroup();
  out.append(inner);
  out.closeGroup();
  return out.finish();
}

std::vector<Doc> punctuate(const Doc& separator, std::vector<Doc> elements) {
  // Written as i + 1 < size() because size() - 1 would wrap around for an empty list.
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) elements[i] = concat(elements[i], separator);
  return elements;
}

Doc verticalList(const std::vector<Doc>& elements) {
  DocBuilder out;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) out.softBreak();
    out.append(elements[i]);
  }
  return out.finish();
}

// An empty list still yields an open and a close token, so the result is not empty() in the sense
// of Doc.
Doc groupedList(const Doc& separator, const std::vector<Doc>& elements) {
  return group(verticalList(punctuate(separator, elements)));
}

}  // namespace corvane::syntax::printer
