#include "services/queries/reference_query.h"

#include "parser/lexical/name_key.h"
#include "services/cursor/text_pieces.h"
#include "services/queries/definition_query.h"
#include "services/queries/request_parses.h"
#include "services/queries/scope_locations.h"
#include "services/rendering/cursor_words.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

bool samePlace(const Loc& a, const Loc& b) { return a.locFName == b.locFName && a.locLine == b.locLine; }

// Whether `word`, a word of the text, is written with the name whose key is `key`. Most words are
// plain ASCII, compared without making their key.
bool spells(std::string_view word, const std::string& key) {
  bool ascii = true;
  for (char c : word) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) return parser::nameKey(word) == key;
  if (word.size() != key.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != key[i]) return false;
  }
  return true;
}

// Whether other files name the declaration where the scope tables record its uses: it is a design
// unit or a package's declaration, which the tables record too (the editor's text's rows from it).
bool seenByName(const ScopeTables& scopes, const std::string& key, const ParseResultPtr& parse,
                const Loc& declaration) {
  for (const Loc& row : openTextLocations(scopes.declarationTable, key, parse, &ScopeFileRows::declarations))
    if (samePlace(row, declaration)) return true;
  return false;
}

// The places of the request's text where a word spelled with `key` resolves to `declaration`,
// each at its name, in text order, named as the text's parse names its file; the declaration's
// own line is not among them.
std::vector<Loc> usesInText(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                            const RequestLocation& request, const std::string& file, const std::string& key,
                            const Loc& declaration, ReferenceWork& work) {
  std::vector<Loc> uses;
  const std::string_view text = request.contents;
  const text::LineIndex& lines = request.contents.lines();
  forEachTextPiece(text, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    if (piece != TextPiece::Word || !spells(text.substr(begin, end - begin), key)) return true;
    ++work.spelled;
    const std::size_t line = lines.lineIndexOf(begin);
    const std::string_view before = text.substr(lines.lineStart(line), begin - lines.lineStart(line));
    const auto lineNumber = static_cast<int64_t>(line) + 1;
    if (file == declaration.locFName && lineNumber == declaration.locLine) return true;
    RequestLocation at{request.file, request.contents, static_cast<int64_t>(line), text::codePointCount(before)};
    ++work.resolved;
    auto found = definitionAt(ide, scopes, index, at);
    if (found && samePlace(*found, declaration)) {
      const NamePlace name{static_cast<uint32_t>(lineNumber), text::utf16Length(before),
                           text::utf16Length(text.substr(begin, end - begin))};
      uses.push_back(Loc{file, lineNumber, name});
    }
    return true;
  });
  return uses;
}

}  // namespace

std::vector<Loc> referencesAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                              const RequestLocation& request, ReferenceWork* work) {
  auto line = request.contents.line(request.line);
  if (!line) return {};
  const std::string key = parser::nameKey(identifierAt(*line, request.column));
  if (key.empty()) return {};
  ParseResultPtr parse = ide.parses->parsedFileForRequest(request.file, request.contents);
  std::vector<Loc> recorded = openTextLocations(scopes.referenceTable, key, parse, &ScopeFileRows::references);
  auto declaration = definitionAt(ide, scopes, index, request);
  if (!declaration || !parse || !parse->succeeded()) return recorded;
  ReferenceWork counted;
  std::vector<Loc> inText = usesInText(ide, scopes, index, request, parse->fileName, key, *declaration, counted);
  if (work) *work = counted;
  if (!seenByName(scopes, key, parse, *declaration)) return inText;
  // Another file's recorded places stand where they were; the text's own uses where its first
  // recorded place stood, else after the others.
  std::vector<Loc> places;
  bool placed = false;
  for (Loc& place : recorded) {
    if (place.locFName != parse->fileName) {
      places.push_back(std::move(place));
    } else if (!placed) {
      placed = true;
      places.insert(places.end(), inText.begin(), inText.end());
    }
  }
  if (!placed) places.insert(places.end(), inText.begin(), inText.end());
  return places;
}

}  // namespace corvane::services
