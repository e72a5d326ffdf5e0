#pragma once

// The place of a request's cursor, read once per request: its line, the word it touches and the
// selected prefix before it, its byte offset in the parse, and what the tree says about the name there (a
// named formal or an element after a call, the instantiation that holds it, the construct around
// it). Every step of the denotation and its views reads this one site.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "parser/parse_result.h"
#include "services/cursor/cursor_context.h"
#include "services/cursor/cursor_words.h"
#include "services/denotation/site/instantiation_at_cursor.h"
#include "services/denotation/tree/name_at_offset.h"
#include "services/editor/editor_records.h"

namespace corvane::services {

struct CursorSite {
  const RequestLocation* request = nullptr;
  std::string_view line;     // the cursor's line of the request's text
  std::size_t lineOffset = 0;  // the cursor's byte offset in it
  std::size_t wordStart = 0;   // where the word the cursor touches begins in it
  std::size_t textOffset = 0;  // the cursor's byte offset in the request's text
  std::optional<std::size_t> offset;  // the cursor's byte offset in the parse's text, of a parse
  std::string word;          // the identifier the cursor touches, as written
  std::string key;           // its name key
  NameParts parts;           // the dotted name that ends at the cursor
  bool attribute = false;    // the word follows an apostrophe
  bool extended = false;     // the word is an extended identifier's text, between its backslashes
  // Of a parse that succeeded, from one walk down the tree: the construct around the cursor, the
  // instantiation whose part holds it and the name the tree has there.
  FileContext context;
  const syntax::Spanned<syntax::Top>* item = nullptr;  // the file's item that holds the cursor
  std::optional<InstantiationAt> instantiation;
  DeclarativeParts declarativeParts;  // of the architecture, its blocks and generates around the cursor
  NameAtOffset tree;
  // Of a parse of the request's own text: where the text around the cursor can be read from, no
  // comment or literal being open there (`contextAt`'s).
  std::optional<std::size_t> codeFrom;
};

// The site of the request's cursor in `parse` (null or failed: the text alone); none where the
// request's line lies outside its text. The request's column is turned into a byte offset here
// once, unless the request knows its offset.
std::optional<CursorSite> cursorSiteAt(const RequestLocation& request, const parser::ParseResult* parse);

// The request with its cursor's byte offset in its text found once, which every step after reads
// instead of turning the column into an offset again; as it is where it knows its offset already,
// where its line lies outside its text or where its column lies before or past its line.
RequestLocation withCursorOffset(RequestLocation request);

// Where the request's cursor stands in `line`, its line of the request's text: the request's own
// offset where it knows one, else its column turned into a byte offset.
LineCursor requestCursorIn(const RequestLocation& request, std::string_view line);

// The site at `cursor` of the request's line `line`, and what `parse` (null or failed: the text
// alone) says there: every part of the site is read from its byte offset.
CursorSite cursorSiteFrom(const RequestLocation& request, std::string_view line, const LineCursor& cursor,
                          const parser::ParseResult* parse);

}  // namespace corvane::services
