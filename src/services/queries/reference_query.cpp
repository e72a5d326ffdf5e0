#include "services/queries/reference_query.h"

#include <cstdint>
#include <memory>
#include <set>

#include "parser/lexical/name_key.h"
#include "services/cache/parse_cache.h"
#include "services/cursor/text_pieces.h"
#include "services/cursor/word_places.h"
#include "services/editor/large_document.h"
#include "services/io/io_error.h"
#include "services/io/source_file.h"
#include "services/queries/definition_query.h"
#include "services/denotation/request_parses.h"
#include "services/denotation/scope_locations.h"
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

// The rows of `table` under `key` at the declaration's place, if any.
bool recordedAt(const ScopeTable& table, const std::string& key, const ParseResultPtr& parse, const Loc& declaration,
                ScopeRowFilter keep = nullptr) {
  for (const Loc& row : openTextLocations(table, key, parse, &ScopeFileRows::declarations, keep))
    if (samePlace(row, declaration)) return true;
  return false;
}

bool designUnit(const ScopeRow& row) { return row.designUnit; }

// A large document has its words' places kept with it, found once for every query; a smaller one
// is read through for each, which takes less than making the table.
constexpr char kWordPlaces = 0;  // tells the table apart among those kept with a text

// Reads `code` through, calling `visit(begin, end)` for each word spelled with `key`, in text
// order, until it returns false. Comments and strings are passed over.
template <class Visit>
void readWordsSpelled(std::string_view code, const std::string& key, Visit&& visit) {
  forEachTextPiece(code, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    return piece != TextPiece::Word || !spells(code.substr(begin, end - begin), key) || visit(begin, end);
  });
}

// Calls `visit(begin, end)` for each word of the text spelled with `key`, in text order.
template <class Visit>
void forEachWordSpelled(const RequestText& text, const std::string& key, ReferenceWork& work, Visit&& visit) {
  const std::string_view code = text;
  if (code.size() <= kLargeDocumentBytes || code.size() > UINT32_MAX) {
    work.read += code.size();
    readWordsSpelled(code, key, [&](std::size_t begin, std::size_t end) {
      visit(begin, end);
      return true;
    });
    return;
  }
  auto places = std::static_pointer_cast<const WordPlaces>(text.derived(&kWordPlaces, [&] {
    work.read += code.size();
    return std::make_shared<const WordPlaces>(code);
  }));
  places->forEachCandidate(key, [&](std::size_t begin) {
    std::size_t end = begin;
    while (end < code.size() && parser::isWordOrNonAsciiByte(parser::byteAt(code, end))) ++end;
    if (spells(code.substr(begin, end - begin), key)) visit(begin, end);
  });
}

// The places of `text` (of the file whose parse is `parse`, asked about as `file`) where a word
// spelled with `key` resolves to `declaration`, each at its name, in text order, named as the
// parse names its file; the declaration's own line is not among them.
std::vector<Loc> usesInText(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                            const std::string& file, const RequestText& text, const ParseResultPtr& parse,
                            const std::string& key, const Loc& declaration, ReferenceWork& work) {
  std::vector<Loc> uses;
  const std::string_view code = text;
  const text::LineIndex& lines = text.lines();
  forEachWordSpelled(text, key, work, [&](std::size_t begin, std::size_t end) {
    ++work.spelled;
    const std::size_t line = lines.lineIndexOf(begin);
    const std::string_view before = code.substr(lines.lineStart(line), begin - lines.lineStart(line));
    const auto lineNumber = static_cast<int64_t>(line) + 1;
    if (parse->fileName == declaration.locFName && lineNumber == declaration.locLine) return;
    RequestLocation at{file, text, static_cast<int64_t>(line), text::codePointCount(before)};
    ++work.resolved;
    auto found = definitionInParse(ide, scopes, index, at, parse);
    if (found && samePlace(*found, declaration)) {
      const NamePlace name{static_cast<uint32_t>(lineNumber), text::utf16Length(before),
                           text::utf16Length(code.substr(begin, end - begin))};
      uses.push_back(Loc{parse->fileName, lineNumber, name});
    }
  });
  return uses;
}

// The key of the unit of `table` whose span, in the declaration's file, holds the declaration.
template <class Table, class Span>
std::optional<UnitKey> unitHolding(const Table& table, const Loc& declaration, Span span) {
  for (const auto* row : table.rowsOfFile(declaration.locFName)) {
    const auto& unit = span(row->rowValue);
    if (unit.start.line <= declaration.locLine && declaration.locLine <= unit.end.line) return row->rowKey;
  }
  return std::nullopt;
}

// Whether the text holds a word spelled with `key`: most files that may see a declaration never
// name it, and are not parsed for it.
bool mentions(std::string_view text, const std::string& key) {
  bool found = false;
  readWordsSpelled(text, key, [&](std::size_t, std::size_t) {
    found = true;
    return false;
  });
  return found;
}

// The uses of the declaration in `files`, other files than the requested one, in their order, each
// read from its file as the project reads it (a file that cannot be read, or does not parse, has
// none).
std::vector<Loc> usesInOtherFiles(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                  const std::set<std::string>& files, const std::string& key,
                                  const Loc& declaration, ReferenceWork& work) {
  std::vector<Loc> uses;
  for (const std::string& file : files) {
    const std::string path = ide.parses->keys().fileSystemPath(file);
    std::string text;
    try {
      auto opened = openSourceFile(path, file);
      auto* source = std::get_if<SourceFile>(&opened);
      if (!source || source->size() > static_cast<std::int64_t>(kRequestedFileLimit)) continue;
      text = source->readAll();
    } catch (const IoError&) {
      continue;
    }
    if (!mentions(text, key)) continue;
    ParseResultPtr parse = parseCached(ide.parses->parseCache(), path, text);
    if (!parse || !parse->succeeded()) continue;
    std::vector<Loc> found =
        usesInText(ide, scopes, index, path, RequestText(std::move(text)), parse, key, declaration, work);
    uses.insert(uses.end(), found.begin(), found.end());
  }
  return uses;
}

// The files that may see a package's declarations: those that the scope tables record using the
// package, and the package's and its body's.
std::set<std::string> filesSeeingPackage(const ScopeTables& scopes, const std::string& package) {
  std::set<std::string> files;
  for (const Loc& row : scopeLocations(scopes.referenceTable, package)) files.insert(row.locFName);
  for (const Loc& row : scopeLocations(scopes.declarationTable, package)) files.insert(row.locFName);
  return files;
}

// The files that may see an entity's generics, ports and declarations: the entity's own, those of
// its architectures, and those that the scope tables record instantiating a unit of its name,
// whose maps name its generics and ports as formals.
std::set<std::string> filesSeeingEntity(const ScopeTables& scopes, const Database& index, const UnitKey& entity) {
  std::set<std::string> files;
  for (const auto* row : index.entityTable.rowsWithKey(entity)) files.insert(row->rowFile);
  for (const auto* row : index.architectureTable.rowsWithKey(entity)) files.insert(row->rowFile);
  for (const Loc& row : scopeLocations(scopes.referenceTable, entity.unit)) files.insert(row.locFName);
  return files;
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
  auto declaration = definitionInParse(ide, scopes, index, request, parse);
  if (!declaration || !parse || !parse->succeeded()) return recorded;
  ReferenceWork counted;
  std::vector<Loc> places =
      usesInText(ide, scopes, index, request.file, request.contents, parse, key, *declaration, counted);
  // Other files name a design unit or a package's declaration: a unit where the scope tables record
  // its instantiations and use clauses, a package's declaration wherever the package is used.
  if (recordedAt(scopes.declarationTable, key, parse, *declaration, &designUnit)) {
    // Another file's recorded places stand where they were; the text's own uses where its first
    // recorded place stood, else after the others.
    std::vector<Loc> inText = std::move(places);
    places.clear();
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
  } else {
    // A package's declaration is seen where the package is used, an entity's generics, ports and
    // declarations in its architectures and as the formals of its instantiations.
    std::set<std::string> files;
    if (recordedAt(scopes.declarationTable, key, parse, *declaration)) {
      auto package = unitHolding(index.packageTable, *declaration,
                                 [](const PackageEntry& entry) -> auto& { return entry.importer.packageUnit; });
      if (package) files = filesSeeingPackage(scopes, package->unit);
    } else if (auto entity = unitHolding(index.entityTable, *declaration,
                                         [](const EntityEntry& entry) -> auto& { return entry.importer; })) {
      files = filesSeeingEntity(scopes, index, *entity);
    }
    files.erase(parse->fileName);
    std::vector<Loc> others = usesInOtherFiles(ide, scopes, index, files, key, *declaration, counted);
    places.insert(places.end(), others.begin(), others.end());
  }
  if (work) *work = counted;
  return places;
}

}  // namespace corvane::services
