/*
 * Finds what a word means when its declaration is told by the file's own structure: a record
 * element on the cursor line, the name of the unit around the cursor, a label in an architecture,
 * or an element named as a choice before `=>`. `localNameAt` tries these in that order and the
 * first hit answers. Names are compared by key, so letter case does not matter. Elements are
 * placed by where their name views point in the source text, so the parses behind the symbols must
 * stay alive during the search.
 */
#include "services/queries/local_names.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "services/cursor/location_texts.h"
#include "services/queries/instantiation_at_cursor.h"
#include "services/queries/located_at_line.h"
#include "services/queries/record_members.h"
#include "services/queries/text_lines.h"
#include "services/rendering/declaration_docs.h"
#include "syntax/printer/layout.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

using namespace syntax;

std::string labelled(std::string_view label, std::string_view name) { return std::string(label) + std::string(name); }

// The labels of concurrent statements at any depth, with the texts their own places show.
std::optional<LocalName> statementLabel(std::string_view file, const List<Spanned<ArchConcurrentStatement>>& statements,
                                        const std::string& key) {
  // Statements are searched in text order, and each one's own label comes before the labels nested
  // in it. The first match ends the search at every level.
  for (const Spanned<ArchConcurrentStatement>& item : statements) {
    const ArchConcurrentStatement& statement = item.value;
    std::optional<std::string> text;
    // Sets `text` only on a match, so the branches below can call it without a test of their own.
    auto named = [&](std::string_view label, std::string_view name) {
      if (parser::nameKey(name) == key) text = labelled(label, name);
    };
    auto inner = [&](const Spanned<GenerateBody>& body) -> std::optional<LocalName> {
      return statementLabel(file, body.value.bodyStatements.value, key);
    };
    std::optional<LocalName> deeper;
    if (const auto* process = std::get_if<ArchProcess>(&statement)) {
      // A process may stand without a label, so this one is tested before it is read.
      if (process->labelled.label.value) named(labels::processLabel, *process->labelled.label.value);
    } else if (const auto* inst = std::get_if<ArchInstantiation>(&statement)) {
      named(labels::instantiationLabel, inst->labelled.label.value);
    } else if (const auto* inst = std::get_if<ArchEntityInstantiation>(&statement)) {
      named(labels::instantiationLabel, inst->labelled.label.value);
    } else if (const auto* block = std::get_if<ArchBlock>(&statement)) {
      named(labels::blockLabel, block->labelled.label.value);
      deeper = statementLabel(file, block->labelled.statement.blockStatements.value, key);
    } else if (const auto* generate = std::get_if<ArchGenerate>(&statement)) {
      named(labels::forGenerateLabel, generate->labelled.label.value);
      deeper = inner(generate->labelled.statement.generateBody);
    } else if (const auto* ifGenerate = std::get_if<ArchIfGenerate>(&statement)) {
      named(labels::ifGenerateLabel, ifGenerate->labelled.label.value);
      deeper = inner(ifGenerate->labelled.statement.ifBody);
      // Once a branch has given an answer the later ones are not searched, so of equal labels in
      // several branches the first in the text is taken.
      for (const auto& elsif : ifGenerate->labelled.statement.elsifBodies)
        if (!deeper) deeper = inner(elsif);
      if (!deeper && ifGenerate->labelled.statement.elseBody) deeper = inner(*ifGenerate->labelled.statement.elseBody);
    } else if (const auto* caseGenerate = std::get_if<ArchCaseGenerate>(&statement)) {
      for (const WhenGenerate& alternative : caseGenerate->labelled.statement.caseAlternatives)
        if (!deeper) deeper = inner(alternative.whenBody);
    }
    // The line is where the whole statement starts.
    if (text) return LocalName{Loc{std::string(file), item.start.line}, std::move(*text)};
    if (deeper) return deeper;
  }
  return std::nullopt;
}

// The name of a design unit that holds the cursor line, or a label of its statements (an architecture's).
std::optional<LocalName> unitOrLabel(const parser::ParseResult& parse, int64_t cursorLine, const std::string& key) {
  const std::string_view file = parse.fileName;
  for (const Spanned<Top>& item : parse.designFile) {
    const Spanned<DesignUnit>& unit = item.value.designUnit;
    // The cursor is tested against the whole item, while the answer gives the line of the unit
    // inside it. Context declarations are passed over.
    if (!holdsLine(item, cursorLine) || std::holds_alternative<ContextTop>(unit.value)) continue;
    std::optional<std::string> text;
    auto named = [&](std::string_view label, std::string_view name) {
      if (parser::nameKey(name) == key) text = labelled(label, name);
    };
    if (const auto* entity = std::get_if<EntityTop>(&unit.value)) {
      // An entity is described with its interface, as where it is instantiated.
      if (parser::nameKey(entity->entity.entityName.value) == key)
        text = unitDeclarationText(fromEntity(entity->entity, file, unit.start.line));
    } else if (const auto* architecture = std::get_if<ArchTop>(&unit.value)) {
      named(labels::architectureName, architecture->architecture.archName.value);
      // The architecture's own name wins over a label of the same name; labels are searched only
      // when it does not match.
      if (!text) {
        if (auto label = statementLabel(file, architecture->architecture.archStatements.value, key)) return label;
      }
    } else if (const auto* package = std::get_if<PackageTop>(&unit.value)) {
      named(labels::packageName, package->package.packageName.value);
    } else if (const auto* body = std::get_if<PackageBodyTop>(&unit.value)) {
      named(labels::packageBodyName, body->packageBody.packageBodyName.value);
    } else if (const auto* instance = std::get_if<PackageInstantiationTop>(&unit.value)) {
      named(labels::packageName, instance->packageInstantiation.instanceName);
    }
    // The last field is set for unit names only; labels and record elements leave it at its
    // default.
    if (text) return LocalName{Loc{std::string(file), unit.start.line}, std::move(*text), true};
  }
  return std::nullopt;
}

// The text shows `word` as the caller passed it, not the spelling of the declaration.
// `element.subtype` and `element.record` are followed without a test, so both must be set.
LocalName elementName(const RecordElement& element, std::string_view file, uint32_t line, const std::string& word) {
  return LocalName{Loc{std::string(file), line},
                   printer::render(renderElementHover(word, *element.subtype, element.record->symbolName),
                                   printer::widePage)};
}

// The elements of the record types among `entries`.
template <class Visit>
void forEachElement(const std::vector<VisibleEntry>& entries, Visit&& visit) {
  // Entries that are not types, and types that are not records, are passed over. A declaration
  // such as `a, b : bit` gives two visits with the same subtype. When `visit` returns true the
  // whole walk ends, not just the current record.
  for (const VisibleEntry& entry : entries) {
    const auto* type = std::get_if<TypeS>(&entry.symbol->symbolKind);
    if (!type) continue;
    const auto* record = std::get_if<Record>(type->definition);
    if (!record) continue;
    for (const ElementDeclaration& declaration : record->recordType.elements)
      for (std::string_view name : declaration.elementNames)
        if (visit(RecordElement{name, &declaration.elementSubtype, entry.symbol, entry.package})) return;
  }
}

// Each type that the regions around the cursor declare, innermost first, then the unit's own, until
// `visit` returns true.
template <class Visit>
void forEachOwnType(const VisibleSymbols& visible, Visit&& visit) {
  // Returns true once `visit` has accepted a symbol, which tells the loop below to stop before it
  // reaches an outer region.
  auto types = [&](const PackageSymbols& names) {
    for (const auto& [key, symbols] : names)
      for (const Symbol& symbol : symbols)
        if (std::holds_alternative<TypeS>(symbol.symbolKind) && visit(symbol)) return true;
    return false;
  };
  // Regions are stored outermost first, so walking them backwards lets an inner type come before
  // an outer one of the same name.
  for (auto region = visible.regions.rbegin(); region != visible.regions.rend(); ++region) {
    if (types(region->own)) return;
    if (region->declared && types(*region->declared)) return;
  }
  visible.forEachLocal([&](const std::string&, const Symbol& symbol) {
    return std::holds_alternative<TypeS>(symbol.symbolKind) && visit(symbol);
  });
}

// A record element named `key` of the records of the unit or of the regions around the cursor whose
// declaration stands on the cursor line.
std::optional<LocalName> elementDeclaredOn(const ResolvedRequest& resolved, std::string_view cursorLine,
                                           const std::string& key, const std::string& word) {
  std::optional<LocalName> found;
  forEachOwnType(resolved.visibleSymbols, [&](const Symbol& symbol) {
    // Wraps the single symbol as an entry of this unit, so that the walk over record elements can
    // be shared with the search through packages.
    std::vector<VisibleEntry> entries{VisibleEntry{ThisUnit{}, &symbol, {}}};
    forEachElement(entries, [&](const RecordElement& element) {
      const char* at = element.name.data();
      // Compares addresses: the element counts only if its name lies inside the very bytes of the
      // cursor line. For a line of 20 bytes that starts at address 100, names starting at 100 to
      // 119 pass. The same name declared on another line is therefore not taken.
      if (at < cursorLine.data() || at >= cursorLine.data() + cursorLine.size()) return false;
      // Several elements can stand on one line, as in `a, b : bit`, so the name is checked as well
      // as the place.
      if (parser::nameKey(element.name) != key) return false;
      auto line = lineOfView(*resolved.parse, element.name);
      if (line) found = elementName(element, resolved.parse->fileName, *line, word);
      return line.has_value();
    });
    return found.has_value();
  });
  return found;
}

// The first element named `key` of the records visible at the cursor, those of the regions around it
// and the unit's own first.
std::optional<LocalName> visibleElementNamed(const Database& index, const ResolvedRequest& resolved,
                                             const std::string& key, const std::string& word) {
  std::optional<LocalName> found;
  auto tryEntries = [&](const std::vector<VisibleEntry>& entries) {
    forEachElement(entries, [&](const RecordElement& element) {
      if (parser::nameKey(element.name) != key) return false;
      // The record may have been declared in another file, so the line is counted in the parse its
      // text came from. Where that parse or the line is not found, the element is skipped and the
      // search goes on.
      const auto* source = recordSourceParse(index, *resolved.parse, element);
      auto line = source ? lineOfView(*source, element.name) : std::nullopt;
      if (line) found = elementName(element, element.record->symbolPosition.file, *line, word);
      return line.has_value();
    });
    return found.has_value();
  };
  forEachOwnType(resolved.visibleSymbols,
                 [&](const Symbol& symbol) { return tryEntries({VisibleEntry{ThisUnit{}, &symbol, {}}}); });
  // Types around the cursor and in the unit go first; packages are looked at only when those gave
  // nothing.
  if (found) return found;
  for (const PackageScope& scope : resolved.visibleSymbols.packages) {
    bool done = false;
    scope.forEach({}, [&](const std::string&, const std::vector<Symbol>& symbols) {
      // The walk over the scope is not cut short from here, so after a hit the remaining names are
      // turned away at this test. Without it a later element could overwrite `found`.
      if (done) return;
      std::vector<VisibleEntry> entries;
      scope.appendEntries(symbols, entries);
      done = tryEntries(entries);
    });
    if (done) return found;
  }
  return std::nullopt;
}

// Whether "=>" follows the word that touches the column, blanks between.
bool choiceAt(std::string_view line, int64_t column) {
  // The column counts code points, while the loops below go by bytes. Bytes from 0x80 up belong to
  // non-ASCII letters and count as part of the word. In `  re => '0'` with column 3, the start is
  // the `e`, the word ends at 4, the blank is passed and `=>` is found at 5.
  std::size_t at = text::offsetAfterCodePoints(line, 0, column);
  while (at < line.size() && (std::isalnum(static_cast<unsigned char>(line[at])) || line[at] == '_' ||
                              static_cast<unsigned char>(line[at]) >= 0x80))
    ++at;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  // At the end of the line the view is empty and the answer is no.
  return line.substr(at, 2) == "=>";
}

}  // namespace

// The order of the three searches matters: an element declared on the cursor line is the most
// exact match, since its place is checked, while the search by name alone comes last and only
// before `=>`.
std::optional<LocalName> localNameAt(const Database& index, const ResolvedRequest& resolved,
                                     const RequestLocation& request, std::string_view line, const std::string& word) {
  const std::string key = parser::nameKey(word);
  if (key.empty()) return std::nullopt;
  // The line is taken from the parse and not from the parameter `line`, because
  // `elementDeclaredOn` compares addresses and needs a view into the text that the element names
  // point into.
  if (auto text = resolved.parse->lines().line(request.line)) {
    if (auto element = elementDeclaredOn(resolved, *text, key, word)) return element;
  }
  // The architecture named in an instantiation is the instantiated entity's, not this file's.
  auto at = instantiationAtRequest(*resolved.parse, request);
  // Names of units and labels are searched when the cursor is in no instantiation, or in a part of
  // one that is classed as `Other`.
  if (!at || at->part != InstantiationPart::Other) {
    if (auto named = unitOrLabel(*resolved.parse, request.line, key)) return named;
  }
  if (choiceAt(line, request.column)) return visibleElementNamed(index, resolved, key, word);
  return std::nullopt;
}

}  // namespace corvane::services
